#include "scripts/nodes/control_nodes.h"

#include "engine/device/screen.h"
#include "engine/ui/controls/text_input.h"
#include "framework/ui/values/dynamic_range.h"
#include "framework/ui/values/key_points_editor.h"
#include "framework/ui/wrappers/control_wrappers.h"
#include "scripts/nodes/control_events.h"
#include "support/graph_fixture.h"

namespace Zarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlNodesTest : public GraphTest {
protected:
    template <class EventNode>
    static EventNode& EventsOf(const std::string& path) {
        return ObjectAt(path).GetOrAddComponent<EventNode>();
    }
};

TEST_F(ControlNodesTest, AToggleReportsTheUserButNotAGraphAndNothingWhileDisabled) {
    LoadCanvas(R"([{"name": "Choice", "template": "templates/ui/choice.tovra", "with": {"group": "."},
                    "components": {"ToggleGroup": {"allowSwitchOff": true}}}])");
    auto& events = EventsOf<Nodra_QuilToggleButtonEvents>("Choice");
    Record(events.ToggleCallback, "toggled");
    Record(events.ToggleOnCallback, "on");
    Record(events.ToggleOffCallback, "off");

    Attached<NodraAct_QuilSetToggleState>().True(ObjectAt("Choice"));
    EXPECT_EQ(NodraAct_QuilToggleGroupActiveCount().Get(ObjectAt("Choice")).count, 1);
    Tap("Choice");
    events.SetEnabled(false);
    Tap("Choice");
    Tap("Choice");
    events.SetEnabled(true);
    Tap("Choice");
    EXPECT_THAT(heard, ElementsAre("toggled", "off", "toggled", "on"));
}

TEST_F(ControlNodesTest, AListIsFilledPickedFromAndEmptied) {
    LoadCanvas(R"([{"name": "List", "components": {"ListViewImpl": {}, "VerticalLayout": {}}},
        {"name": "Item", "active": false, "components": {"UiRect": {"size": [200, 50]}, "Image": {}, "ListItemImpl": {}},
         "children": [{"name": "Label", "components": {"Text": {}}}]}])");
    SceneObject& list = ObjectAt("List");
    Record(EventsOf<Nodra_QuilListItemSelected>("List").ItemSelected, "picked");
    Record(EventsOf<Nodra_QuilListViewEvents>("List").OnSelectionChanged, "changed");
    for (const char* name : {"Twin", "Other", "Twin"}) {
        NodraAct_QuilSetText().SetText(NodraAct_QuilListItemAdd().Add(list, ObjectAt("Item"), name), "Label",
                                       name);
    }
    Step();
    EXPECT_EQ(ComponentAt<Text>("Other/Label").GetText(), "Other");
    Tap("Other");
    EXPECT_THAT(heard, testing::UnorderedElementsAre("changed", "picked Other"));

    EXPECT_TRUE(NodraAct_QuilListItemRemove().Remove(list, "Twin"));
    EXPECT_FALSE(NodraAct_QuilListItemRemove().Remove(list, "twin"));
    EXPECT_EQ(list.Child(0).Name() + list.Child(1).Name(), "OtherTwin");
    NodraAct_QuilListClear().Remove(list);
    Step();
    EXPECT_EQ(list.ChildCount(), 0);
}

TEST_F(ControlNodesTest, ValuesArePassedOnUnlessAGraphSetThem) {
    LoadCanvas(R"([
        {"name": "Range", "template": "templates/ui/slider.tovra", "components": {"DynamicRangeSlider": {}}},
        {"name": "Bar", "components": {"Scrollbar": {}}},
        {"name": "Input", "template": "templates/ui/text_input.tovra"},
        {"name": "Number", "template": "templates/ui/text_input.tovra", "components": {"FloatInputField": {}}}])");
    auto& range = EventsOf<Nodra_QuilDynamicRangeSliderValueChangedEvent>("Range");
    Record(range.ValueChanged, "range");
    Record(range.ValueChangedByUser, "by user");
    Record(EventsOf<Nodra_QuilScrollbarValueChangedEvent>("Bar").ValueChanged, "bar");
    Record(EventsOf<Nodra_QuilInputFieldEvents>("Input").OnValueChanged, "text");
    Record(EventsOf<Nodra_QuilInputFieldEvents>("Input").OnSubmit, "submit");
    Record(EventsOf<Nodra_QuilFloatInputFieldEvents>("Number").ValueChanged, "number");

    ComponentAt<Slider>("Range").SetValue(0.5f);
    ComponentAt<DynamicRangeSlider>("Range").SetValue(0.25f);
    ComponentAt<Scrollbar>("Bar").SetValue(1);
    ComponentAt<TextInput>("Input").BeginEditing();
    TypeText("a");
    Press(KeyCode::Return);
    Attached<NodraAct_QuilFloatInputFieldSetValue>().SetValue(ObjectAt("Number"), 0.5f);
    EXPECT_EQ(ComponentAt<FloatInputField>("Number").Value(), 0.5f);
    ComponentAt<FloatInputField>("Number").RaiseValue();
    EXPECT_THAT(heard, ElementsAre("by user 0.5", "range 0.5", "range 0.25", "bar 1", "text a", "submit a",
                                   "number 1.5"));
}

TEST_F(ControlNodesTest, APositionInPixelsIsScaledIntoTheCanvas) {
    Screen::SetSize(2560, 1440);
    LoadCanvas(R"([{"name": "Pin", "components": {"UiRect": {"size": [10, 10]}}}])");
    NodraAct_RectTransformSetAnchoredPosition().SetAnchoredPosition(ObjectAt("Pin"), {1280, 360});
    EXPECT_EQ(RectAt("Pin").AnchoredPosition(), Vec2(640, 180));
    Screen::SetSize(1280, 720);
}

TEST_F(ControlNodesTest, EveryNodeReportsAMissingObjectOrControlOnce) {
    SceneObject& bare = SceneObject::Create("Bare");
    for (const Ref<SceneObject>& object : {Ref<SceneObject>(), Ref<SceneObject>(bare)}) {
        Attached<NodraAcr_QuilComboBoxSetSelectedIndex>().SetValue(object, 0);
        Attached<NodraAct_QuilColorSelectControlSetColor>().SetColor(object, {});
        Attached<NodraAct_QuilFloatInputFieldSetValue>().SetValue(object, 0);
        Attached<NodraAct_QuilSetToggleState>().False(object);
        NodraAct_QuilSetText().SetText(object, "", "");
        EXPECT_EQ(NodraAct_QuilToggleGroupActiveCount().Get(object).count, -1);
        NodraAct_QuilListClear().Remove(object);
        EXPECT_FALSE(NodraAct_QuilListItemAdd().Add(object, object, ""));
        EXPECT_FALSE(NodraAct_QuilListItemRemove().Remove(object, ""));
        NodraAct_KeyPointsEditorSetKey().SetKey(object, 0, 0, true);
        NodraAct_SetSpiteFromTexture().In(object, nullptr);
        NodraAct_RectTransformSetAnchoredPosition().SetAnchoredPosition(object, {0, 0});
        EXPECT_EQ(log.Take(object ? "Bare" : " object"), 12);
    }

    int controlEvents = 0;
    for (const Type* type : TypeOf<GraphEventComponent>().Descendants()) {
        if (!type->Name().starts_with("Nodra_Quil") && !type->Name().starts_with("Nodra_KeyPoints")) continue;
        ++controlEvents;
        bare.AddComponent(*type);
        EXPECT_EQ(log.Take("Bare"), type != &TypeOf<Nodra_QuilTouchButtonEvents>()) << type->Name();
    }
    EXPECT_EQ(controlEvents, 15);
}

}  // namespace
}  // namespace Zarn
