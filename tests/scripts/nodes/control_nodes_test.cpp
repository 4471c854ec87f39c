/*
 * Checks the nodes that set, read or fill UI controls and the event components that report what a
 * control does. The common pattern is to record the events, change a control once through a node
 * or method and once as a user would, and compare the ordered list of what was heard. It shows
 * which changes are passed on and which stay silent, so that a graph doesn't react to its own
 * settings. The last test gives these nodes and event components an object without a control and
 * counts their messages.
 */
#include "scripts/nodes/control_nodes.h"

#include "engine/device/screen.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/graphics/image.h"
#include "framework/ui/values/dynamic_range.h"
#include "framework/ui/values/key_points_editor.h"
#include "framework/ui/wrappers/control_wrappers.h"
#include "scripts/nodes/control_events.h"
#include "support/graph_fixture.h"

namespace Zarn {
namespace {

using testing::ElementsAre;

class ControlNodesTest : public GraphTest {
protected:
    // The scenes needn't name the event components, since a missing one is added here. A second
    // call for the same object gives the same component, so several events can be recorded from
    // it.
    template <class EventNode>
    static EventNode& EventsOf(const std::string& path) {
        return ObjectAt(path).GetOrAddComponent<EventNode>();
    }
};

TEST_F(ControlNodesTest, AToggleReportsTheUserButNotAGraphAndNothingWhileDisabled) {
    // The toggle is in a group of its own, and allowSwitchOff lets a tap turn it off although no
    // other toggle is on.
    LoadCanvas(R"([{"name": "Choice", "template": "templates/ui/choice.tovra", "with": {"group": "."},
                    "components": {"ToggleGroup": {"allowSwitchOff": true}}}])");
    auto& events = EventsOf<Nodra_QuilToggleButtonEvents>("Choice");
    Record(events.ToggleCallback, "toggled");
    Record(events.ToggleOnCallback, "on");
    Record(events.ToggleOffCallback, "off");

    // Switches the toggle on without a report, so the first tap turns it off and gives "toggled"
    // and "off".
    Attached<NodraAct_QuilSetToggleState>().True(ObjectAt("Choice"));
    Tap("Choice");
    // The two taps while disabled turn the toggle on and off again unheard. The last tap therefore
    // finds it off and reports "on".
    events.SetEnabled(false);
    Tap("Choice");
    Tap("Choice");
    events.SetEnabled(true);
    Tap("Choice");
    EXPECT_THAT(heard, ElementsAre("toggled", "off", "toggled", "on"));
}

TEST_F(ControlNodesTest, TheTogglesThatAreOnInAGroupAreCounted) {
    // The group is disabled, so that A and B can be on together; an enabled group would keep one
    // of them.
    LoadCanvas(R"([{"name": "Group", "components": {"ToggleGroup": {"enabled": false}}},
        {"$each": ["A", "B", "C"], "$as": "name", "name": "$name", "components": {"Toggle": {"group": "Group"}}},
        {"name": "Alone", "components": {"Toggle": {"isOn": true}}}])");
    for (const char* name : {"A", "B"}) Attached<NodraAct_QuilSetToggleState>().True(ObjectAt(name));
    // C is off itself but shares the group, so it gives the group's count of 2. Alone is on
    // without a group and gives -1, which can't be mistaken for a group with nothing on.
    for (const char* name : {"C", "Alone"}) {
        const auto result = NodraAct_QuilToggleGroupActiveCount().Get(ObjectAt(name));
        heard.push_back(Format("{0} {1} {2}", result.count, result.InGroup, result.NotInGroup));
    }
    EXPECT_THAT(heard, ElementsAre("2 True False", "-1 False True"));
}

TEST_F(ControlNodesTest, AListIsFilledPickedFromAndEmptied) {
    LoadCanvas(R"([{"name": "List", "components": {"ListViewImpl": {}, "VerticalLayout": {}}},
        {"name": "Item", "active": false, "components": {"UiRect": {"size": [200, 50]}, "Image": {}, "ListItemImpl": {}},
         "children": [{"name": "Label", "components": {"Text": {}}}]}])");
    SceneObject& list = ObjectAt("List");
    Record(EventsOf<Nodra_QuilListItemSelected>("List").ItemSelected, "picked");
    Record(EventsOf<Nodra_QuilListViewEvents>("List").OnSelectionChanged, "changed");
    // Twin is added twice on purpose, once before and once after Other, so that the order left
    // after a removal tells which of the two went.
    for (const char* name : {"Twin", "Other", "Twin"}) {
        NodraAct_QuilSetText().SetText(NodraAct_QuilListItemAdd().Add(list, ObjectAt("Item"), name), "Label",
                                       name);
    }
    // The frame lets the layout put the items in their places, so that the tap below hits Other.
    Step();
    EXPECT_EQ(ComponentAt<Text>("Other/Label").GetText(), "Other");
    Tap("Other");
    // One tap causes both events, and their order is left open.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("changed", "picked Other"));

    // Takes out the first Twin alone, which leaves Other before Twin; without the last one it
    // would be the other way round. Names are compared with their case, so "twin" finds nothing.
    EXPECT_TRUE(NodraAct_QuilListItemRemove().Remove(list, "Twin"));
    EXPECT_FALSE(NodraAct_QuilListItemRemove().Remove(list, "twin"));
    EXPECT_EQ(list.Child(0).Name() + list.Child(1).Name(), "OtherTwin");
    NodraAct_QuilListClear().Remove(list);
    // The list is counted after a frame, so the cleared items may leave as late as its end.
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

    // A change of the slider underneath counts as the user's and is heard twice, first as "by
    // user" and then as "range". The next line sets the range itself and is heard as "range"
    // alone.
    ComponentAt<Slider>("Range").SetValue(0.5f);
    ComponentAt<DynamicRangeSlider>("Range").SetValue(0.25f);
    ComponentAt<Scrollbar>("Bar").SetValue(1);
    ComponentAt<TextInput>("Input").BeginEditing();
    TypeText("a");
    Press(KeyCode::Return);
    // The field takes the 0.5 without an event. RaiseValue then steps it by one and does report,
    // so the list ends with 1.5 and has no "number 0.5".
    Attached<NodraAct_QuilFloatInputFieldSetValue>().SetValue(ObjectAt("Number"), 0.5f);
    EXPECT_EQ(ComponentAt<FloatInputField>("Number").Value(), 0.5f);
    ComponentAt<FloatInputField>("Number").RaiseValue();
    EXPECT_THAT(heard, ElementsAre("by user 0.5", "range 0.5", "range 0.25", "bar 1", "text a", "submit a",
                                   "number 1.5"));
}

TEST_F(ControlNodesTest, AComboBoxReportsAPickButNotTheIndexThatAGraphSet) {
    LoadCanvas(
        R"([{"name": "Box", "components": {"ComboBox": {}, "UiRect": {"size": [200, 50]}}, "children": [
        {"name": "Opener", "components": {"Image": {}, "Toggle": {}}},
        {"name": "Popup", "active": false, "components": {"PopupWindowImpl": {}, "ListViewImpl": {},
            "UiRect": {"position": [0, -50], "anchor": "top", "size": [200, 150]}, "VerticalLayout": {"expand": true}},
         "children": [{"$each": ["Ant", "Bee", "Cat"], "$as": "name", "name": "$name",
                       "components": {"Image": {}, "ListItemImpl": {}}}]}]}])");
    Record(EventsOf<Nodra_QuilComboBoxEvents>("Box").SelectedIndexChanged, "picked");
    // Indexes count from 0, so 2 is Cat. It is selected without an event, and the later pick of
    // Bee is a real change, reported as 1.
    Attached<NodraAcr_QuilComboBoxSetSelectedIndex>().SetValue(ObjectAt("Box"), 2);
    EXPECT_EQ(ComponentAt<ComboBox>("Box").SelectedItemObject()->Name(), "Cat");
    // The items lie in a popup that starts inactive, so it has to be opened and given its frames
    // before Bee can be tapped.
    Tap("Opener");
    Step(2);
    Tap("Bee");
    EXPECT_THAT(heard, ElementsAre("picked 1"));
}

TEST_F(ControlNodesTest, AColourReportsAPickButNotWhatAGraphSet) {
    LoadCanvas(R"([
        {"name": "Control", "components": {"ColorSelectControl": {"ColorPalette": "Palette", "AlphaScrollbar": "Alpha"}}},
        {"name": "Alpha", "components": {"ExtendedScrollbar": {}}},
        {"name": "Palette", "components": {"UiRect": {"size": [100, 100]}, "Image": {}, "ColorPalette": {}}}])");
    // With a single red pixel as its picture, the palette gives red wherever it is tapped, so the
    // test doesn't depend on the exact point.
    Bitmap red(1, 1);
    red.SetPixel(0, 0, {1, 0, 0});
    NodraAct_SetSpiteFromTexture().In(ObjectAt("Palette"), std::make_shared<Texture>(red));
    for (const auto& [event, name] :
         {std::pair{&EventsOf<Nodra_QuilColorSelectControlEvents>("Control").ColorChanged, "control"},
          {&EventsOf<Nodra_QuilColorPaletteEvent>("Palette").ColorChanged, "palette"}}) {
        // The name is captured by value because the handler runs after the loop has ended. Red,
        // green and alpha are written down; blue is 0 in both colours used here.
        event->Subscribe(&listener, [this, name](Color color) {
            heard.push_back(Format("{0} {1} {2} {3}", name, color.r, color.g, color.a));
        });
    }

    // Green with half alpha is set unheard. The tap then replaces the colour with the palette's
    // red but keeps the alpha, so both events carry 0.5.
    Attached<NodraAct_QuilColorSelectControlSetColor>().SetColor(ObjectAt("Control"), {0, 1, 0, 0.5f});
    EXPECT_EQ(ComponentAt<ColorSelectControl>("Control").CurrentColor().g, 1);
    Tap("Palette");
    EXPECT_THAT(heard, ElementsAre("control 1 0 0.5", "palette 1 0 0.5"));
}

TEST_F(ControlNodesTest, AKeyIsReportedOnlyWhenTheCallbackIsAllowed) {
    LoadCanvas(
        R"([{"name": "Keys", "components": {"KeyPointsEditor": {"m_Keys": [{"handle": "K0"}, {"handle": "K1"}]}},
        "children": [{"$each": ["K0", "K1"], "$as": "name", "name": "$name", "components": {"UiRect": {}}}]}])");
    Record(EventsOf<Nodra_KeyPointsEditorEvent>("Keys").ValueChanged, "key");
    NodraAct_KeyPointsEditorSetKey setKey;
    // Key 1 goes to 0.5 unheard, but the next call shows that it moved: key 0 is sent to 0.75 and
    // stops at 0.5, because it can't pass its neighbour. The 7 is cut to 1, the end of the range.
    setKey.SetKey(ObjectAt("Keys"), 1, 0.5f, false);
    setKey.SetKey(ObjectAt("Keys"), 0, 0.75f, true);
    setKey.SetKey(ObjectAt("Keys"), 1, 7, true);
    EXPECT_THAT(heard, ElementsAre("key 0 0.5", "key 1 1"));
}

TEST_F(ControlNodesTest, AHeldButtonAndARangeScrollbarPassOnEachOfTheirEvents) {
    // The button is anchored to the top, away from the bar, so that the press and the tap each
    // reach their own control.
    LoadCanvas(R"([
        {"name": "Button", "components": {"UiRect": {"anchor": "top", "size": [50, 50]}, "Image": {}, "ExtraEventsButton": {}}},
        {"name": "Bar", "components": {"UiRect": {"size": [200, 20]}, "Image": {}, "Scrollbar": {"size": 0},
                                       "DynamicRangeScrollbar": {"minValue": 10, "maxValue": 20}}}])");
    auto& button = EventsOf<Nodra_QuilExtraEventsButtonEvents>("Button");
    Record(button.ClickDown, "down");
    Record(button.ClickHold, "hold");
    Record(button.ClickUp, "up");
    auto& bar = EventsOf<Nodra_QuilDynamicRangeScrollbarValueChangedEvent>("Bar");
    Record(bar.ValueChanged, "bar");
    Record(bar.ValueChangedByUser, "by user");

    DragTo(PointOf("Button"), PointOf("Button"), 1);
    Lift();
    // The tap in the middle of the bar is half of the range from 10 to 20, so 10 + 0.5 * 10 = 15,
    // heard as the user's change and as a general one. Setting 20 in code is heard as the general
    // one alone.
    Tap("Bar");
    ComponentAt<DynamicRangeScrollbar>("Bar").SetValue(20);
    EXPECT_THAT(heard, ElementsAre("down", "hold", "hold", "up", "by user 15", "bar 15", "bar 20"));
}

TEST_F(ControlNodesTest, APositionInPixelsIsScaledIntoTheCanvas) {
    // The screen has twice the pixels of the size restored below, and the canvas keeps its units,
    // so (1280, 360) in pixels becomes (640, 180).
    Screen::SetSize(2560, 1440);
    LoadCanvas(R"([{"name": "Pin", "components": {"UiRect": {"size": [10, 10]}}}])");
    NodraAct_RectTransformSetAnchoredPosition().SetAnchoredPosition(ObjectAt("Pin"), {1280, 360});
    EXPECT_EQ(RectAt("Pin").AnchoredPosition(), Vec2(640, 180));
    // The screen size isn't part of the scene, so it is put back for the tests that follow.
    Screen::SetSize(1280, 720);
}

TEST_F(ControlNodesTest, EveryNodeReportsAMissingObjectOrControlOnce) {
    SceneObject& bare = SceneObject::Create("Bare");
    // First no object at all, then one that has none of the controls.
    for (const Ref<SceneObject>& object : {Ref<SceneObject>(), Ref<SceneObject>(bare)}) {
        Attached<NodraAcr_QuilComboBoxSetSelectedIndex>().SetValue(object, 0);
        Attached<NodraAct_QuilColorSelectControlSetColor>().SetColor(object, {});
        Attached<NodraAct_QuilFloatInputFieldSetValue>().SetValue(object, 0);
        Attached<NodraAct_QuilSetToggleState>().False(object);
        NodraAct_QuilSetText().SetText(object, "", "");
        // The count is -1 here as well, as for a toggle without a group.
        EXPECT_EQ(NodraAct_QuilToggleGroupActiveCount().Get(object).count, -1);
        NodraAct_QuilListClear().Remove(object);
        EXPECT_FALSE(NodraAct_QuilListItemAdd().Add(object, object, ""));
        EXPECT_FALSE(NodraAct_QuilListItemRemove().Remove(object, ""));
        NodraAct_KeyPointsEditorSetKey().SetKey(object, 0, 0, true);
        NodraAct_SetSpiteFromTexture().In(object, nullptr);
        NodraAct_RectTransformSetAnchoredPosition().SetAnchoredPosition(object, {0, 0});
        // Twelve nodes were called, and each has to log once. With an object the message names it;
        // without one it says that the object is missing.
        EXPECT_EQ(log.Take(object ? "Bare" : " object"), 12);
    }

    int controlEvents = 0;
    // Finds the event classes by type, so a new one with a matching name is tested without being
    // listed here.
    for (const Type* type : TypeOf<GraphEventComponent>().Descendants()) {
        if (!type->Name().starts_with("Nodra_Quil") && !type->Name().starts_with("Nodra_KeyPoints")) continue;
        ++controlEvents;
        bare.AddComponent(*type);
        // The bool is compared as a number: one message is expected, and none from
        // Nodra_QuilTouchButtonEvents, which has to accept an object without a control.
        EXPECT_EQ(log.Take("Bare"), type != &TypeOf<Nodra_QuilTouchButtonEvents>()) << type->Name();
    }
    // Guards the loop itself, which would pass if it found no classes. A new event class with one
    // of the two prefixes has to raise this number.
    EXPECT_EQ(controlEvents, 15);
}

}  // namespace
}  // namespace Zarn
