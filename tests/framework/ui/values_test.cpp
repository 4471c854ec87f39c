/*
 * Checks number fields, ranges, a held button, colour picking, key points and toggle wrappers by
 * comparing what each reports with what the user or the code did. Most tests load a small canvas,
 * subscribe to events, act through taps, drags, keys or setters, and compare the reports in order.
 * Reports from several events share one list, so their relative order is checked too. Reading that
 * list empties it, and messages in the log are matched by text and count.
 */
#include "framework/ui/values/dynamic_range.h"
#include "framework/ui/values/key_points_editor.h"
#include "toolkit_fixture.h"

namespace Halvane {
namespace {

class ValuesTest : public ToolkitTest {
protected:
    /// Gives the text that the field is left with.
    std::string Enter(const std::string& path, const char* text) {
        // The tap gives the field focus and Return commits the text, so the result is what the
        // field made of the input and not the raw typing.
        Tap(path);
        TypeText(text);
        Press(KeyCode::Return);
        return ComponentAt<TextInput>(path).GetText();
    }

    void LoadField(const std::string& component) {
        LoadCanvas(R"([{"name": "Field", "template": "templates/ui/text_input.tovra", "components": {)" +
                   component + "}}]");
    }
};

TEST_F(ValuesTest, AnIntegerFieldStepsFromWhatIsTypedAndSaturates) {
    LoadField(R"("IntegerInputFieldImpl": {"value": 5, "formatString": "D3"})");
    auto& field = ComponentAt<IntegerInputFieldImpl>("Field");
    Watch(field.ValueChanged, "{0}");
    // 1.5 is no integer, so the field goes back to 5, which D3 pads to three digits.
    EXPECT_EQ(Enter("Field", "1.5"), "005");
    Tap("Field");
    // This text is not committed with Return. The step reads it as it stands, blank and plus sign
    // included, and gives 12 + 1 = 13.
    TypeText(" +12");
    field.RaiseValue();
    field.SetValue(INT32_MAX);
    field.RaiseValue();
    // INT32_MIN has no positive counterpart in 32 bits, and 2147483647 - (-2147483648) overflows.
    // The result has to stay at the maximum instead of wrapping round.
    field.StepUpDown = INT32_MIN;
    field.ReduceValue();
    EXPECT_THAT(Heard(), ElementsAre("13", "2147483647", "2147483647"));
}

TEST_F(ValuesTest, AFloatFieldReadsBackWhatItWroteInEveryLanguage) {
    // The comma groups digits in English, so "1,250" is 1250, but it is the decimal sign in
    // German, where it gives 1.25. The field itself writes a point in both.
    for (const auto& [language, withComma] : {std::pair("English", "1250.00"), {"German", "1.25"}}) {
        device.systemLanguage = language;
        Restart();
        LoadField(R"("FloatInputField": {})");
        auto& field = ComponentAt<FloatInputField>("Field");
        field.SetValue(1.5f);
        field.RaiseValue();
        // The step must read the field's own "1.50" as 1.5 in German too, and not take the point
        // for a grouping sign.
        EXPECT_EQ(field.Value(), 2.5f);
        EXPECT_EQ(Enter("Field", "1,250"), withComma);
        EXPECT_EQ(Enter("Field", "nan"), withComma);

        // The first step gives about 3e38. The second would reach 6e38, beyond the largest float
        // of about 3.4e38, so it stops at that limit and the third stays there.
        field.StepUpDown = 3e38f;
        for (int i = 0; i < 3; ++i) field.RaiseValue();
        EXPECT_EQ(field.Value(), std::numeric_limits<float>::max());
        EXPECT_TRUE(field.IsValidInput());
    }
}

TEST_F(ValuesTest, ARangeTellsTheUserFromCodeAndComplainsOfItsLimits) {
    LoadCanvas(
        R"([{"name": "Bar", "components": {"Scrollbar": {}, "DynamicRangeScrollbar": {"minValue": 10, "maxValue": 20}}},
        {"name": "Slider", "active": false, "template": "templates/ui/slider.tovra",
         "components": {"DynamicRangeSlider": {"maxValue": 100}}}])");
    DynamicRange &bar = ComponentAt<DynamicRange>("Bar"), &slider = ComponentAt<DynamicRange>("Slider");
    for (DynamicRange* range : {&bar, &slider}) {
        Watch(range->OnValueChanged, "{0}");
        Watch(range->OnValueChangedByUser, "user {0}");
    }
    bar.SetValue(25);
    EXPECT_EQ(log.Take("Value [25] truncated with max limit [20], object [DynamicRangeScrollbar:Canvas/Bar]"),
              1);
    // The limits are now both 10, which leaves a range of 0 to divide by. One complaint and one
    // report of 10 are expected from the two calls together.
    bar.SetMaxValue(10);
    bar.SetValue(10);
    EXPECT_EQ(log.Take("set to 0 because of near to zero dynamic range [0]"), 1);

    // The slider is still inactive and finds no control to set. The value is kept nevertheless and
    // shows once the object is activated.
    slider.SetValue(7);
    EXPECT_EQ(log.Take("no slider in [Canvas/Slider] object"), 1);
    ObjectAt("Slider").SetActive(true);
    EXPECT_FLOAT_EQ(slider.Value(), 7);
    Tap("Slider");
    // Values set by code appear without the "user" entry. The tap in the middle of 0 to 100 gives
    // 50 and is told to the user event first.
    EXPECT_THAT(Heard(), ElementsAre("20", "10", "user 50", "50"));
}

TEST_F(ValuesTest, AHeldButtonReportsEveryFrameUntilItIsReleasedOrHidden) {
    LoadCanvas(R"([{"name": "Button", "components": {"Image": {}, "ExtraEventsButton": {}}}])");
    auto& button = ComponentAt<ExtraEventsButton>("Button");
    Watch(button.OnDown, "down");
    Watch(button.OnHold, "hold");
    Watch(button.OnUp, "up");
    // The last argument decides how long the press is held: 1 gives one "hold" more than the 0
    // used below.
    DragTo({9, 9}, {9, 9}, 1);
    Lift();
    DragTo({9, 9}, {9, 9}, 0);
    // Hiding ends the press silently: there is no "up", neither now nor at the lift, and no
    // further "hold" when the button is shown again.
    button.Object().SetActive(false);
    Lift();
    button.Object().SetActive(true);
    Step();
    EXPECT_THAT(Heard(), ElementsAre("down", "hold", "hold", "up", "down", "hold"));
}

TEST_F(ValuesTest, AColourIsPickedFromThePictureAndItsOpacityReportedOnRelease) {
    LoadCanvas(
        R"([{"name": "Control", "components": {"ColorSelectControl": {"ColorPalette": "Palette", "AlphaScrollbar": "Alpha"}}},
        {"name": "Palette", "components": {"UiRect": {"anchor": "top-left", "size": [100, 100]}, "Image": {}, "ColorPalette": {},
                                           "ColorPaletteHighlight": {"higthLihthImage": "Marker"}},
         "children": [{"name": "Marker", "components": {"UiRect": {"anchor": "top-left", "pivot": [0, 0.5]}, "Image": {}}}]},
        {"name": "Alpha", "template": "templates/ui/surface.tovra",
         "components": {"UiRect": {"anchor": "bottom-left", "size": [100, 20]}, "ExtendedScrollbar": {"size": 0}}}])");
    Bitmap pixels(10, 10);
    // The palette shows 10 by 10 pixels on 100 by 100 units, so this pixel covers x from 30 to 40
    // and y from 710 to 720, where the first tap lands.
    pixels.SetPixel(3, 0, {1, 0, 0, 1});
    const auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(pixels);
    ComponentAt<Image>("Palette").SetSprite(sprite);
    ComponentAt<ColorSelectControl>("Control").ColorChanged.Subscribe(&listener, [this](Color color) {
        heard.push_back(Format("{0} {1} {2}", color.r, color.g, color.a));
    });

    TapAt({35, 715});
    // Adding both distances demands that the marker is on the tapped point and has the size of one
    // pixel, 100 / 10 = 10.
    EXPECT_LT(glm::distance(PointOf("Marker"), {35, 715}) + glm::distance(RectAt("Marker").Size(), {10, 10}),
              0.01f);
    // This is column 3, row (720 - 650) / 10 = 7, which was never painted; the tap must not report
    // a colour.
    TapAt({35, 650});
    // The press starts just inside the right end of the bar, where opacity is 1. Only the release
    // at 25 of 100 is reported, as 0.25.
    Drag({99.99999f, 10}, {25, 10});
    EXPECT_THAT(Heard(), ElementsAre("1 0 1", "1 0 0.25"));
    EXPECT_TRUE(ComponentAt<ColorPalette>("Palette").IsColorDefined());
}

TEST_F(ValuesTest, KeysKeepTheirOrderForTheUserAndIgnoreBadIndices) {
    LoadCanvas(
        R"([{"name": "Keys", "components": {"UiRect": {"anchor": "bottom-left", "size": [500, 40]}, "Image": {},
        "KeyPointsEditor": {"m_Keys": [{"handle": "K0"}, {"value": 0.75, "handle": "K1"}]}},
        "children": [{"name": "K0", "components": {"UiRect": {}}}, {"name": "K1", "components": {"UiRect": {}}}]}])");
    auto& keys = ComponentAt<KeyPointsEditor>("Keys");
    EXPECT_NEAR(PointOf("K1").x, 375, 0.01f);
    Drag(PointOf("K1"), {250, 20});
    EXPECT_NEAR(keys.GetValue(1), 1 / 3.0f, 1e-5f);

    Watch(keys.onValueChanged, "{0} {1:F2}");
    // Key 0 may not pass key 1 and stops at its 0.33. The repeated call changes nothing and is not
    // reported.
    keys.Set(0, 0.9f);
    keys.Set(0, 0.9f);
    // The arrow moves key 1, the one dragged last, from 0.33 to 0.43.
    Press(KeyCode::RightArrow);
    keys.SetValue(0, 0.625f, false);
    for (int index : {-1, 2}) {
        keys.Set(index, 1);
        EXPECT_EQ(keys.GetValue(index), 0);
    }
    EXPECT_THAT(Heard(), ElementsAre("0 0.33", "1 0.43"));
    keys.SetNumberOfSteps(5);
    // 0.5 lies on a grid of five positions a quarter apart, but not on one of fifths.
    EXPECT_EQ(keys.GetValue(0), 0.5f);

    keys.Set(0, 0);
    keys.SetAxis(KeyPointsEditor::Axis::Vertical, true);
    // Without the flag the size must not be swapped a second time, or it would be back at 500 by
    // 40.
    keys.SetAxis(KeyPointsEditor::Axis::Vertical);
    EXPECT_EQ(RectAt("Keys").Size(), Vec2(40, 500));
    Drag(PointOf("K1"), {20, 420});
    EXPECT_NEAR(PointOf("K1").y, 420, 0.01f);
}

TEST_F(ValuesTest, AToggleHasOneWrapperThatDoesNotEchoAndIsNeverHandedOn) {
    const char* scene =
        R"([{"name": "Toggle", "components": {"Image": {}, "ToggleGroup": {}, "Toggle": {"isOn": true, "group": "."}}}])";
    LoadCanvas(scene);
    const auto wrappers = Resolve<QuilWrappers>();
    Toggle& toggle = ComponentAt<Toggle>("Toggle");
    const auto wrapper = wrappers->Get<ToggleWrapper>(toggle);
    EXPECT_EQ(wrappers->Get<ToggleWrapper>(toggle), wrapper);
    EXPECT_EQ(wrappers->Get<ComboBoxWrapper>(toggle), nullptr);
    Watch(wrapper->Toggled, "toggled");
    Watch(wrapper->ToggleOn, "on");

    // The group has allowSwitchOff unset, yet the wrapper can switch its only toggle off. The
    // setting must read false afterwards, and the change raises no event on the wrapper.
    wrapper->SetIsOn(false);
    EXPECT_FALSE(toggle.IsOn() || toggle.Group()->allowSwitchOff);
    Tap("Toggle");
    // The first tap switches the toggle on. The second would switch it off, which the group
    // forbids, so it reports nothing.
    Tap("Toggle");
    EXPECT_THAT(Heard(), ElementsAre("toggled", "on"));

    LoadCanvas(scene);
    EXPECT_NE(wrappers->Get<ToggleWrapper>(ComponentAt<Toggle>("Toggle")), wrapper);
    // The old wrapper belongs to the toggle that was replaced and must not reach the new one.
    wrapper->SetIsOn(false);
    EXPECT_TRUE(ComponentAt<Toggle>("Toggle").IsOn());
}

TEST_F(ValuesTest, AControlWithoutItsPartnerSaysSoAndStaysIdle) {
    for (const std::string kind :
         {"ComboBox", "DynamicContainer", "ComboBoxUpdateContentFromSelection", "ListViewSelectionHolder",
          "ListItemImpl", "RenamingItem", "ListViewRenamingContainer", "TreeViewRenamingContainer",
          "TreeViewNodeExpandCollapceControl", "PopupWindowMissclickHook", "ScrollRectExtended",
          "ColorSelectControl", "ColorPaletteHighlight", "DynamicRangeScrollbar", "DynamicRangeSlider",
          "IntegerInputFieldImpl", "FloatInputField"}) {
        LoadCanvas(R"([{"name": "Lonely", "components": {"Image": {}, ")" + kind + R"(": {}}}])");
        // Each kind has to name its object in the log; the input that follows then only has to
        // pass without failing.
        EXPECT_GT(log.Take("Canvas/Lonely"), 0) << kind;
        Drag({100, 100}, {200, 200});
        Press(KeyCode::F2);
        log.Take("Can't handle Click");
    }
}

}  // namespace
}  // namespace Halvane
