/*
 * Drives lists, drag containers, renaming and combo boxes through taps, keys and direct calls.
 * Most tests load a canvas, collect the announced events as text through Watch or the heard list,
 * and compare them in order. Items, known items and the selection are separate lists, and much of
 * what is checked is how they differ once items are disabled, moved or destroyed. The combo box
 * tests add the popup manager, which takes over an open drop-down as its child and gives it back
 * on closing.
 */
#include "framework/ui/dragging/draggable.h"
#include "framework/ui/lists/list_helpers.h"
#include "framework/ui/lists/selection_updaters.h"
#include "framework/ui/popups/popup_manager.h"
#include "framework/ui/renaming/renaming.h"
#include "toolkit_fixture.h"

namespace Halvane {
namespace {

using namespace ListViewExtension;

std::string NamesOf(const ListItems& items) {
    std::string names;
    for (const Ref<ListItem>& item : items) names += (names.empty() ? "" : " ") + item->Name();
    return names;
}

// Each call makes a new sprite. The tests compare the pointers, so the equal pictures do not
// matter.
std::shared_ptr<Sprite> PlainSprite() {
    const auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(Bitmap(1, 1));
    return sprite;
}

class ListTest : public ToolkitTest {
protected:
    // The first argument goes inside the braces of ListViewImpl and has no leading comma. The
    // second goes among the components and needs one. The rows are 50 high and stacked from the
    // top, which leaves free space below them for drops.
    void LoadList(const std::string& fields = "", const std::string& moreComponents = "") {
        LoadCanvas(R"([{"name": "List", "components": {"UiRect": {"anchor": "top-left", "size": [200, 400]},
            "VerticalLayout": {}, "ListViewImpl": {)" +
                   fields + "}" + moreComponents + R"(},
            "children": [{"$each": ["A", "B", "C"], "$as": "name", "name": "$name", "components": {
                "UiRect": {"size": [0, 50]}, "Image": {}, "ListItemImpl": {}, "DraggableListViewItem": {}, "RenamingItem": {}},
                "children": [{"name": "Caption", "components": {"TextInput": {"enabled": false}}}]}]}])");
        list = ComponentAt<ListViewImpl>("List");
        Watch(list->OnSelectionChanged, "changed");
        Watch(list->OnSelectionSetByUser, "user {0}");
    }

    static Ref<ListItem> Item(const std::string& name) { return ComponentAt<ListItemImpl>(name); }

    Ref<ListViewImpl> list;
};

TEST_F(ListTest, ClicksAreReportedUnlessTheFirstVetoStopsThem) {
    LoadList();
    Tap("B");
    Tap("B");
    // The second tap on B is still reported as made by the user, but with False and without
    // "changed", because the selection stays the same.
    EXPECT_THAT(Heard(), ElementsAre("changed", "user True", "user False"));

    // This handler refuses any request that begins with A. The one after it returns true, and that
    // must not overrule the refusal.
    list->OnSelectionChangeRequestByUser.Subscribe(
        &listener, [](ListItems& request) { return request[0] != Item("A"); });
    list->OnSelectionChangeRequestByUser.Subscribe(&listener, [](ListItems& request) {
        request.push_back(Item("A"));
        return true;
    });
    Tap("A");
    EXPECT_THAT(Heard(), IsEmpty());
    Tap("C");
    // The request is passed by reference, so the A that the second handler appended becomes part
    // of the selection.
    EXPECT_EQ(NamesOf(list->Selection()), "C A");
    EXPECT_FALSE(Item("B")->Selected());
}

TEST_F(ListTest, DisabledItemsStayKnownAndDestroyedOnesLeave) {
    LoadList();
    list->SetSelection({Item("A"), Item("B")});
    ObjectAt("A").SetActive(false);
    // Items leaves out the disabled A, while KnownItems and, by default, the selection keep it.
    EXPECT_EQ(NamesOf(list->Items()) + "/" + NamesOf(list->KnownItems()), "B C/A B C");
    EXPECT_EQ(NamesOf(list->Selection()), "A B");
    Clear(list);
    // Destroyed items leave the lists only after a step.
    Step();
    EXPECT_THAT(list->KnownItems(), IsEmpty());
    EXPECT_THAT(list->Selection(), IsEmpty());

    LoadList(R"("keepDisabledItemsInSelection": false)");
    list->SetSelection({Item("A"), Item("B")});
    ObjectAt("A").SetActive(false);
    EXPECT_EQ(NamesOf(list->Selection()), "B");
}

TEST_F(ListTest, ItemsMoveAndLeaveWithoutDisturbingTheOthers) {
    for (const char* order : {R"("itemsOrder": "Transform")", R"("itemsOrder": "Uncontrolled")"}) {
        LoadList(order);
        list->SetSelection({Item("A"), Item("C")});
        // All three calls have nothing to do: A is first, C is last and B is already in the list.
        // They must return false and leave the order alone.
        EXPECT_FALSE(MoveItemUp(*list, Item("A")) || MoveItemDown(*list, Item("C")) ||
                     AddItem(*list, Item("B")));
        EXPECT_TRUE(MoveItemUp(*list, Item("C")));
        Step();
        EXPECT_EQ(NamesOf(list->Items()), "A C B");
        // Screen y grows upwards, so the greater value means that C has also moved above B on the
        // screen and not only in the list.
        EXPECT_GT(PointOf("C").y, PointOf("B").y);

        EXPECT_TRUE(RemoveItem(*list, Item("A")));
        // Removing an item detaches its object but does not destroy it, so it can be added again
        // below. It then comes last and unselected.
        EXPECT_EQ(ObjectAt("A").Parent(), nullptr);
        EXPECT_FALSE(Item("A")->Selected());
        EXPECT_TRUE(AddItem(*list, Item("A")));
        EXPECT_EQ(NamesOf(list->Items()) + "/" + NamesOf(list->Selection()), "C B A/C");
    }
}

TEST_F(ListTest, SteppingWrapsAndStartsFromTheFarEnd) {
    LoadList();
    std::string visited;
    for (auto* step : {SelectNextItem, SelectNextItem, SelectPreviousItem, SelectPreviousItem}) {
        step(*list);
        visited += NamesOf(list->Selection());
    }
    list->SetSelection({Item("B"), Item("C")});
    SelectPreviousItem(*list);
    // Without a selection the first step forward takes the far end, C, and the next wraps to A.
    // Two steps back give C and B. With B and C selected, the step back counts from B and gives A.
    EXPECT_EQ(visited + NamesOf(list->Selection()), "CACBA");
}

TEST_F(ListTest, TheSortProviderOrdersLikeADictionaryAndItsOrderOutlastsIt) {
    LoadList(R"("itemsOrder": "CustomSort")", R"(, "FrameletsAlphaSortProvider": {})");
    ObjectAt("A").SetName("item2");
    ObjectAt("B").SetName("Item10");
    ObjectAt("C").SetName("Äther");
    // Ä is sorted with A and case is ignored, so "Item10" comes before "item2" because 1 is less
    // than 2. A comparison of bytes would put "Äther" last.
    EXPECT_EQ(NamesOf(list->Items()), "Äther Item10 item2");
    ComponentAt<FrameletsAlphaSortProvider>("List").Destroy();
    Step();
    ObjectAt("Äther").SetName("Zinn");
    ObjectAt("Item10").SetActive(false);
    // With the provider gone, the renamed item keeps the first place it had as "Äther", although
    // "Zinn" would sort last.
    EXPECT_EQ(NamesOf(list->Items()), "Zinn item2");
}

TEST_F(ListTest, BoundButtonsStepThroughItAndAHolderTakesTheStepsBack) {
    LoadList("", R"(, "ListViewChangeSelection": {}, "ListViewSelectionHolder": {})");
    ObjectAt("B").SetActive(false);
    list->SetSelection({Item("A")});
    auto& holder = ComponentAt<ListViewSelectionHolder>("List");
    // The holder remembers A here. Whatever is selected before OnDeactivateList gives way to it
    // again.
    holder.OnActivateList();

    auto& stepper = ComponentAt<ListViewChangeSelection>("List");
    const Argument arguments[] = {list};
    std::string visited;
    for (const char* method : {"SelectNextItem", "SelectPreviousKnownItem", "SelectNextKnownItem",
                               "SelectNextKnownItem", "SelectPreviousItem"}) {
        // The methods are found by name and argument, as the event bindings in a canvas name them,
        // so renaming one would break such bindings without an error from the compiler.
        Type::Of(stepper).FindMethod(method, arguments)->Invoke(stepper, arguments);
        visited += NamesOf(list->Selection());
    }
    holder.OnDeactivateList();
    // From A the plain step skips the disabled B and gives C. The steps over known items then give
    // B, C and A, the last plain step back wraps to C, and the holder restores A.
    EXPECT_EQ(visited + NamesOf(list->Selection()), "CBCACA");
}

TEST_F(ToolkitTest, UpdatersShowTheSelectedItemElsewhereAndNothingWithoutOne) {
    // A binding names the target object, the method and the argument, where ".:ComboBox" is the
    // component on the same object. The box feeds OfBox and Field, and the list inside it feeds
    // OfList.
    LoadCanvas(R"([{"name": "Box", "components": {"Toggle": {}, "ComboBox": {"SelectionChanged": [
            {"target": "OfBox", "method": "UpdateImage", "object": ".:ComboBox"},
            {"target": "Field", "method": "UpdateText", "object": ".:ComboBox"}]}},
        "children": [{"name": "List", "components": {"Window": {}, "ListViewImpl": {"OnSelectionChanged":
                {"target": "OfList", "method": "UpdateImageFromItemSetup", "object": ".:ListViewImpl"}}},
            "children": [{"name": "Item", "components": {"Image": {}, "ListItemImpl": {}}, "children": [
                {"name": "Icon", "components": {"Image": {}}}, {"components": {"Text": {"text": "Ant"}}}]}]}]},
        {"$each": ["OfBox", "OfList"], "$as": "name", "name": "$name",
         "components": {"Image": {}, "UpdateImageFromSelection": {}}},
        {"name": "Field", "components": {"TextInput": {}, "UpdateInputFieldFromSelection": {}}}])");
    const auto ground = PlainSprite(), icon = PlainSprite(), whenSelected = PlainSprite();
    ComponentAt<Image>("Item").SetSprite(ground);
    ComponentAt<Image>("Icon").SetSprite(icon);
    ComponentAt<ListItemImpl>("Item").SelectedImage = whenSelected;
    const auto shown = [] {
        return std::tuple(ComponentAt<Image>("OfBox").GetSprite(), ComponentAt<Image>("OfList").GetSprite(),
                          ComponentAt<TextInput>("Field").GetText());
    };

    ComboBox& box = ComponentAt<ComboBox>("Box");
    box.SelectFirst();
    // UpdateImage takes the item's own picture, while UpdateImageFromItemSetup takes the one set
    // as SelectedImage. The text comes from a Text below the item.
    EXPECT_THAT(shown(), testing::FieldsAre(ground, whenSelected, "Ant"));
    // The second argument names a child of the item whose picture is shown instead.
    ComponentAt<UpdateImageFromSelection>("OfBox").UpdateImage(&box, "Icon");
    ComponentAt<UpdateImageFromSelection>("OfList").UpdateImage(box.ListView.Get());
    EXPECT_THAT(shown(), testing::FieldsAre(icon, ground, "Ant"));
    box.SetSelectedItem(nullptr);
    // Clearing the selection has to empty all three, or they would go on showing an item that is
    // no longer selected.
    EXPECT_THAT(shown(), testing::FieldsAre(nullptr, nullptr, ""));
}

TEST_F(ListTest, ADropOverNothingOffersTheLastTargetAndIsNoClick) {
    LoadList("", R"(, "DraggableListViewContainer": {})");
    DraggableContainer& container = ComponentAt<DraggableContainer>("List");
    container.DragAccept.Subscribe(
        &listener, [this](auto&, const DraggableItems& items, auto*, DraggableItem* target, int) {
            heard.push_back(items[0]->Object().Name() + ">" + target->Object().Name());
        });
    // The pointer crosses C and ends 100 below it, where there is no item, so C as the last target
    // is offered. The second drag ends on A itself.
    Drag(PointOf("List/A"), PointOf("List/C") - Vec2(0, 100));
    Drag(PointOf("List/A"), PointOf("List/A") + Vec2(50, 0));
    // The list's own events are collected in the same place, so the absence of "changed" and
    // "user" shows that neither drag counted as a click.
    EXPECT_THAT(Heard(), ElementsAre("A>C", "A>A"));

    // Refusing the drop keeps DragAccept silent. Refusing the start, below, prevents the drag
    // altogether.
    container.DragAcceptCheck.Subscribe(&listener, [](auto&&...) { return false; });
    Drag(PointOf("List/A"), PointOf("List/B"));
    EXPECT_THAT(Heard(), IsEmpty());
    container.DragStartCheck.Subscribe(&listener, [](auto&&...) { return false; });
    DragTo(PointOf("List/A"), PointOf("List/B"));
    EXPECT_FALSE(container.DraggingInProgress());
}

TEST_F(ListTest, LosingTheDraggedItemEndsTheDrag) {
    LoadList("", R"(, "DraggableListViewContainer": {})");
    for (const std::string path : {"List/A", "List/B"}) {
        DragTo(PointOf(path), {400, 400});
        EXPECT_EQ(ObjectAt("DragPreview").ChildCount(), 1);
        // Destroying an item and disabling it are different ways to lose it, and both have to end
        // the drag and empty the preview while the finger is still down.
        path == "List/A" ? ObjectAt(path).Destroy() : ObjectAt(path).SetActive(false);
        Step(2);
        EXPECT_FALSE(ComponentAt<DraggableContainer>("List").DraggingInProgress());
        EXPECT_EQ(ObjectAt("DragPreview").ChildCount(), 0);
        // The finger has to come up before the next round can press on another item.
        Lift();
    }
}

TEST_F(ListTest, TheLastHandlerDecidesOnANewName) {
    LoadList("", R"(, "ListViewRenamingContainer": {})");
    RenamingContainer& container = ComponentAt<RenamingContainer>("List");
    // Returns what the caption shows afterwards, which is the old name if the new one was refused.
    const auto rename = [this](const char* name) {
        Press(KeyCode::F2);
        TypeText(name);
        Press(KeyCode::Return);
        return ComponentAt<TextInput>("A/Caption").GetText();
    };
    Tap("A");
    // Without a handler nobody accepts the name, so the old one stays.
    EXPECT_EQ(rename("unheard"), "A");
    container.OnSetItemName.Subscribe(&listener, [](auto&, auto&) { return false; });
    // The first handler refuses all names, yet "good" gets through: the last answer counts here,
    // unlike in the selection request, where one refusal is enough.
    container.OnSetItemName.Subscribe(&listener,
                                      [](auto&, const std::string& name) { return name == "good"; });
    EXPECT_EQ(rename("bad"), "A");
    EXPECT_EQ(rename("good"), "good");

    list->SetSelection({Item("A"), Item("B")});
    // With two items selected it is not clear which one to rename, so nothing begins.
    EXPECT_FALSE(container.BeginRename());
}

TEST_F(ListTest, AnInterruptedRenameRestoresTheTextAndAsksNobody) {
    LoadList("", R"(, "ListViewRenamingContainer": {})");
    RenamingContainer& container = ComponentAt<RenamingContainer>("List");
    // The comma expression records a failure if the handler is called at all, and still returns
    // the bool that the event needs.
    container.OnSetItemName.Subscribe(&listener, [](auto&, auto&) { return ADD_FAILURE(), true; });
    ASSERT_TRUE(container.BeginRename(&ComponentAt<RenamingItem>("A")));
    TypeText("half");
    // Starting on B interrupts the rename of A, so the half-typed text must go without a handler
    // being asked.
    ASSERT_TRUE(container.BeginRename(&ComponentAt<RenamingItem>("B")));
    EXPECT_EQ(ComponentAt<TextInput>("A/Caption").GetText(), "A");

    // The item disappears in the middle of its rename. F2 on C shows that the container does not
    // go on waiting for it.
    ObjectAt("B").Destroy();
    Step(2);
    Tap("C");
    Press(KeyCode::F2);
    EXPECT_TRUE(ComponentAt<TextInput>("C/Caption").IsEditing());
}

class ComboBoxTest : public ToolkitTest {
protected:
    ComboBoxTest() {
        // One template makes both kinds of box, at the top left and the top right since $kindIndex
        // is 0 and 1. Their popups start inactive, and both boxes write their selected text to
        // Echo.
        LoadCanvas(R"([{"$each": ["ComboBox", "DynamicContainer"], "$as": "kind", "name": "$kind",
            "components": {"${kind}": {"SelectionChanged": {"target": "Echo", "method": "UpdateText", "object": ".:${kind}"}},
                           "UiRect": {"anchor": ["$kindIndex", 1], "size": [200, 50]}, "UpdateComboListFromInputField": {}},
            "children": [{"name": "Opener", "components": {"Image": {}, "Toggle": {}}},
                {"name": "${kind}Popup", "active": false, "components": {"PopupWindowImpl": {}, "ListViewImpl": {},
                    "UiRect": {"position": [0, -50], "anchor": "top", "size": [200, 150]}, "VerticalLayout": {"expand": true}},
                 "children": [{"$each": ["Ant", "Bee", "Cat"], "$as": "name", "name": "$name",
                               "components": {"Text": {"text": "$name", "raycastTarget": true}, "ListItemImpl": {}}}]}]},
            {"name": "Echo", "components": {"Text": {}, "UpdateTextFromSelection": {}}}])");
    }

    void Open(const std::string& name) {
        Tap(name + "/Opener");
        // The steps let the popup move to the manager and be laid out before a test taps on it.
        Step(2);
    }

    static size_t OpenCount() {
        return ComponentAt<PopupWindowManager>("PopupWindowManagerImpl").OpendPopUps().size();
    }
};

TEST_F(ComboBoxTest, APickIsReportedOnceAndClosesTheDropDown) {
    ComboBox& box = ComponentAt<ComboBox>("ComboBox");
    const auto wrapper = Resolve<QuilWrappers>()->Get<ComboBoxWrapper>(box);
    Watch(box.SelectionIndexChanged, "box {0}");
    Watch(wrapper->SelectedItemIndexChanged, "wrapper {0}");
    wrapper->SetSelectedItemIndex(2);
    // The wrapper does not announce a change that was made through itself, so only the box is
    // heard.
    EXPECT_THAT(Heard(), ElementsAre("box 2"));
    EXPECT_EQ(ComponentAt<Text>("Echo").GetText(), "Cat");

    for (int pick = 0; pick < 2; ++pick) {
        Open("ComboBox");
        // An open popup hangs under the manager. After the pick it is found below its box again,
        // closed and at its old position.
        EXPECT_EQ(ObjectAt("ComboBoxPopup").Parent()->Name(), "PopupWindowManagerImpl");
        Tap("ComboBoxPopup/Bee");
        Step(2);
        EXPECT_FALSE(ObjectAt("ComboBox/ComboBoxPopup").ActiveSelf());
    }
    // Bee is picked twice, but the second pick changes nothing and is not announced. It still
    // closes the drop-down.
    EXPECT_THAT(Heard(), ElementsAre("wrapper 1", "box 1"));
    EXPECT_EQ(RectAt("ComboBoxPopup").AnchoredPosition(), Vec2(0, -50));

    box.SetSelectedItemIndex(3);
    box.SetSelectedItemIndex(-1);
    box.SelectNextItem();
    // There are three items, so index 3 is out of range. The first two calls together announce a
    // single change to -1. From no selection SelectNextItem takes the far end, which is index 2.
    EXPECT_THAT(Heard(), ElementsAre("wrapper -1", "box -1", "wrapper 2", "box 2"));
    EXPECT_TRUE(Resolve<QuilWrappers>()->Get<ComboBoxWrapper>(ComponentAt<ComboBox>("DynamicContainer")));
}

TEST_F(ComboBoxTest, ItemsOfABoxThatWasNeverOpenedCanBeFilteredReplacedAndCounted) {
    ComboBox& box = ComponentAt<ComboBox>("ComboBox");
    // The mask "A" keeps Cat, so it ignores case and matches anywhere in the text. The popup has
    // not been open yet, and its items must be found all the same.
    ComponentAt<UpdateComboListFromInputField>("ComboBox").UpdateFromInputFieldByMask("A");
    EXPECT_FALSE(ObjectAt("ComboBoxPopup/Bee").ActiveSelf());
    EXPECT_TRUE(ObjectAt("ComboBoxPopup/Cat").ActiveSelf());

    box.SelectFirst();
    box.Clear();
    Step();
    EXPECT_THAT(box.ListView->KnownItems(), IsEmpty());
    ComboBox& other = ComponentAt<ComboBox>("DynamicContainer");
    other.SetSelectedItemIndex(1);
    // Adding Bee to this box takes it out of the other one, where it was selected, so that
    // selection becomes empty.
    box.AddItem(ObjectAt("DynamicContainerPopup/Bee"));
    EXPECT_EQ(NamesOf(other.ListView->KnownItems()), "Ant Cat");
    EXPECT_EQ(other.SelectedItem(), nullptr);
    box.SelectFirst();
    EXPECT_EQ(ComponentAt<Text>("Echo").GetText(), "Bee");
}

TEST_F(ComboBoxTest, OnePopupReplacesAnotherAndAQuickReopeningKeepsItRecorded) {
    Open("ComboBox");
    PopupWindow& second = ComponentAt<PopupWindow>("DynamicContainerPopup");
    // Opening, closing and opening again happen within one frame, while the first popup is still
    // open. One popup must be recorded in the end, and the button of the first box must be off.
    second.Open();
    second.Close();
    second.Open();
    Step(3);
    EXPECT_FALSE(ComponentAt<Toggle>("ComboBox/Opener").IsOn());
    EXPECT_EQ(OpenCount(), 1u);

    // The same without another popup in the way: a close that is still pending must not remove the
    // record of the reopened popup.
    second.Close();
    second.Open();
    Step(3);
    EXPECT_EQ(OpenCount(), 1u);
    EXPECT_TRUE(ObjectAt("PopupWindowManagerImpl/DynamicContainerPopup").ActiveSelf());
}

TEST_F(ComboBoxTest, APickThatHidesTheCanvasLeavesItUsable) {
    Open("ComboBox");
    ComponentAt<ListItemImpl>("ComboBoxPopup/Bee").OnClick.Subscribe(&listener, [] {
        // The canvas is switched off in the middle of the click that also closes the drop-down.
        // Whatever the closing leaves undone must not prevent the box from opening later.
        ObjectAt("Canvas").SetActive(false);
    });
    Tap("ComboBoxPopup/Bee");
    ObjectAt("Canvas").SetActive(true);
    Step(2);
    Open("ComboBox");
    EXPECT_TRUE(ObjectAt("ComboBoxPopup").ActiveSelf());
}

TEST_F(ComboBoxTest, NothingIsLeftOfAnOpenPopupOrOfItsFormerParentOnceDestroyed) {
    // The first round destroys the box while its popup hangs under the manager, out of reach of
    // the box's own children. The second destroys the popup itself. Either way the record, the
    // popup's object and the active Catcher have to go.
    for (const auto& [name, victim] :
         {std::pair("ComboBox", "ComboBox"), {"DynamicContainer", "DynamicContainerPopup"}}) {
        Open(name);
        ObjectAt(victim).Destroy();
        Step(3);
        EXPECT_EQ(OpenCount(), 0u);
        EXPECT_EQ(ObjectAt("PopupWindowManagerImpl").ChildCount(), 1);
        EXPECT_FALSE(ObjectAt("Catcher").ActiveSelf());
    }
}

}  // namespace
}  // namespace Halvane
