/*
 * Runs the product's own widgets on a canvas next to the engine controls that they extend, and
 * checks the result on the engine side: a font size, a tint, an active flag, a scroll position.
 * Input reaches them as values set on a control, as pointer presses or as time that passes without
 * any. Two tests depend on state beyond one widget: texts that share a group id settle on one
 * size, and a panel hidden once stays known as such when its scene is loaded again.
 */
#include "engine/device/screen.h"
#include "framework/input/modules.h"
#include "product/classes.h"
#include "product/widgets/animated_widgets.h"
#include "product/widgets/multi_target_button.h"
#include "product/widgets/normalized_slider.h"
#include "product/widgets/small_widgets.h"
#include "product/widgets/text_widgets.h"
#include "product/widgets/toggle_widgets.h"
#include "support/framework_fixture.h"
#include "support/ui_fixture.h"

namespace Zarn {
namespace {

class ProductWidgets : public WithUi<FrameworkTest<TovraTouchesModule, FaderModule>> {
protected:
    // The scenes name product components by their class names, so the classes have to be
    // registered before a test body loads its canvas.
    ProductWidgets() { RegisterProductClasses(); }
};

TEST_F(ProductWidgets, ASliderRunsThroughItsTableAndStopsAtTheEnds) {
    LoadCanvas(
        R"([{"name": "Speed", "components": {"Slider": {"minValue": -5, "maxValue": 20}, "NormalizedSlider": {}}}])");
    float heard = 0;
    ComponentAt<NormalizedSlider>("Speed").onValueChangedEvent.Subscribe(&listener,
                                                                         [&](float value) { heard = value; });
    // The output falls from 500 at the low end to 1, which it has reached by 9 and still gives at
    // 20. The place -5 stands between these two, so the second 1 can't be left over from the
    // first.
    for (const auto& [place, value] : {std::pair(2.25f, 108.75f), {9, 1}, {-5, 500}, {20, 1}}) {
        ComponentAt<Slider>("Speed").SetValue(place);
        EXPECT_EQ(heard, value) << place;
    }
}

TEST_F(ProductWidgets, AGroupOfTextsTakesItsSmallestBestFit) {
    LoadCanvas(R"([{"name": "Row", "components": {"SetMinFontSize": {}}, "children": [
        {"$each": [["wide", 600, 0], ["narrow", 120, 0], ["other", 600, 1]], "$as": "row", "name": "$row.0",
         "components": {"UiRect": {"size": ["$row.1", 60]}, "SetMinFontSizeTarget": {"groupId": "$row.2"},
                        "Text": {"text": "Disassembly", "fontSize": 40, "bestFit": true}}}]}])");
    // "other" is as large as "wide" and differs from it just in its group, so its 40 is what
    // "wide" would get if "narrow" didn't pull it down.
    EXPECT_LT(ComponentAt<Text>("wide").FontSize(), 30);
    EXPECT_EQ(ComponentAt<Text>("wide").FittedFontSize(), ComponentAt<Text>("narrow").FittedFontSize());
    EXPECT_EQ(ComponentAt<Text>("other").FittedFontSize(), 40);
}

TEST_F(ProductWidgets, AButtonTintsItsChildrenAndCanFlipAToggleThatSwitchesObjects) {
    LoadCanvas(R"([{"name": "On"}, {"name": "Off"},
        {"name": "Switch", "components": {"Toggle": {}, "ToggleObject": {"objectOn": "On", "objectOff": "Off"}}},
        {"name": "Button", "components": {"Image": {}, "ToggledObject": {}, "MultiTargetButtonOptions": {"AltPressed": "#FF0000"},
            "MultiTargetButton": {"onClick": {"target": ".", "method": "InvertToggle", "object": "Switch:Toggle"}}},
         "children": [{"name": "Icon", "components": {"Image": {}}}]}])");
    EXPECT_FALSE(ObjectAt("On").ActiveSelf());
    // A drag from a point to itself is a press that stays down. The tint has to be seen on the
    // child during the press, while the click that flips the toggle comes with the release.
    DragTo(PointOf("Button"), PointOf("Button"), 20);
    EXPECT_EQ(ComponentAt<Image>("Icon").Tint(), (Color{1, 0, 0, 1}));
    Lift();
    EXPECT_TRUE(ObjectAt("On").ActiveSelf());
    EXPECT_FALSE(ObjectAt("Off").ActiveSelf());
}

TEST_F(ProductWidgets, OnceMeansOnceInTheRunAndZeroSettingsGiveNoNaN) {
    for (const bool isFirstLoad : {true, false}) {
        LoadCanvas(R"([{"name": "Intro"},
            {"name": "Hider", "components": {"SetActiveOnActivityChange": {"objectToDeactivate": "Intro", "deactivateOnce": true},
                                             "ResetDragThreshold": {"eventSystem": "Events", "referenceDPI": 0}}},
            {"name": "Text", "components": {"Text": {}, "FadeableUIElementPimoBehavior": {},
                                            "FadebleElementFadedStart": {"fadeTime": 0}}}])");
        // The first load hides Intro. The second makes a new, active Intro, which has to stay,
        // because deactivateOnce counts for the run and not for the scene.
        EXPECT_EQ(ObjectAt("Intro").ActiveSelf(), !isFirstLoad);
    }
    // A reference of 0 DPI can't scale anything, so the threshold has to be that of a newly made
    // EventSystem. Likewise a fade time of 0 has to end at full alpha; a NaN would fail both
    // lines, since it equals nothing.
    EXPECT_EQ(EventSystem::Current()->dragThreshold, EventSystem().dragThreshold);
    EXPECT_EQ(ComponentAt<FadeableUIElementPimoBehavior>("Text").externalAlpha, 1);
}

TEST_F(ProductWidgets, AnIdleListScrollsUntilThePointerStirs) {
    LoadCanvas(R"([{"name": "Bar", "components": {"Scrollbar": {"value": 1},
                                                   "ScrollAnimation": {"scrollbar": ".", "scrollSpeed": 0.1}}}])");
    // The bar moves by 0.1 in these six seconds, which a speed of 0.1 a second covers in one; the
    // others pass as the idle wait. The tap starts that wait again, so four more seconds change
    // nothing.
    StepSeconds(6);
    EXPECT_NEAR(ComponentAt<Scrollbar>("Bar").GetValue(), 0.9, 0.01);
    TapAt({5, 5});
    StepSeconds(4);
    EXPECT_NEAR(ComponentAt<Scrollbar>("Bar").GetValue(), 0.9, 0.01);
}

}  // namespace
}  // namespace Zarn
