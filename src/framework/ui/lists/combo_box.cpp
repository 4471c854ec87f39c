/*
 * Keeps one selected item in step between a combo box, the list in its popup window and the
 * listeners to its events. Changes of selection made in code go through SetSelectedItem, which
 * stores the item, writes it to the list under a lock and then raises the events; picks in the
 * list come in through PullSelection. The toggle and the window drive each other through
 * ShowWindow and OnPopupStateChanged. A variant adds two stepping buttons, and a display component
 * copies the selected item's picture and text into the closed box.
 */
#include "framework/ui/lists/combo_box.h"

#include "engine/core/scoped_value.h"
#include "framework/ui/helpers.h"
#include "framework/ui/pending_layout_manager.h"

namespace Halvane {

void ComboBox::Describe(Class<ComboBox>& c) {
    c.Field<&ComboBox::DropDownButton>("DropDownButton");
    c.Field<&ComboBox::ListView>("ListView");
    c.Field<&ComboBox::Window>("Window");
    // A value that arrives through this field bypasses SetSelectedItem, so it raises no event and
    // reaches the list only with the next PushSelection, for example when the window opens.
    c.Field<&ComboBox::selectedItem>("selectedItem");
    c.Field<&ComboBox::interactable>("interactable");
    c.Field<&ComboBox::SelectionChanged>("SelectionChanged");
    c.Field<&ComboBox::SelectionIndexChanged>("SelectionIndexChanged");
    c.Method<&ComboBox::SetSelectedItemIndex>("SetSelectedItemIndex");
    c.Method<&ComboBox::SetInteractable>("SetInteractable");
    c.Method<&ComboBox::Clear>("Clear");
    // AddItem is overloaded, so the cast is needed to pick the version that takes a scene object.
    c.Method<static_cast<void (ComboBox::*)(SceneObject&)>(&ComboBox::AddItem)>("AddItem");
    c.Method<&ComboBox::SelectNextItem>("SelectNextItem");
    c.Method<&ComboBox::SelectPreviousItem>("SelectPreviousItem");
    c.Method<&ComboBox::SelectFirst>("SelectFirst");
}

// Setting the present item again does nothing, which also ends the loop between this method and
// PullSelection. Both the field and the list hold the new item before a listener hears of it.
void ComboBox::SetSelectedItem(ListItemImpl* value) {
    if (value == selectedItem.Get()) return;
    selectedItem = value;
    PushSelection();
    SelectionChanged.Raise();
    // The index is looked up after the SelectionChanged listeners have run, so it reflects a
    // selection that one of them has made.
    SelectionIndexChanged.Raise(SelectedItemIndex());
}

int ComboBox::SelectedItemIndex() {
    const ListItems& items = KnownItems();
    const auto found = std::ranges::find(items, Ref<ListItem>(selectedItem));
    return found == items.end() ? NothingSelected : static_cast<int>(found - items.begin());
}

// With three items, 0 to 2 select one, while -1 and 3 both end in a null item and so deselect.
void ComboBox::SetSelectedItemIndex(int index) {
    const ListItems& items = KnownItems();
    SetSelectedItem(index >= 0 && index < std::ssize(items) ? items[index].As<ListItemImpl>() : nullptr);
}

void ComboBox::SetInteractable(bool value) {
    // The exchange yields the old value, so the controls are touched only on a real change. The
    // call is virtual and reaches the buttons of a derived class too.
    if (std::exchange(interactable, value) != value) UpdateInteractableState();
}

void ComboBox::Clear() {
    FindPieces();
    if (!ListView) Log::Warning("can't clear items in combobox [{0}]. list view is null", Object().Path());
    ListViewExtension::Clear(ListView);
    // An item that was never shown does not report its end to the list.
    SetSelectedItem(nullptr);
}

void ComboBox::AddItem(ListItem& listItem) {
    FindPieces();
    if (ListView) {
        ListViewExtension::AddItem(*ListView, listItem);
    } else {
        Log::Warning("can't add item to combobox [{0}]. list view is null", Object().Path());
    }
}

void ComboBox::AddItem(SceneObject& listItem) {
    if (ListItem* item = listItem.GetComponent<ListItem>()) {
        AddItem(*item);
    } else {
        Log::Warning("Can't add list item [{0}] to [{1}], interface [ListItem] not found", listItem.Name(),
                     Type::Of(*this).Name());
    }
}

void ComboBox::SelectFirst() {
    // An empty list leaves the selection as it is; without this check index 0 would clear it.
    if (!KnownItems().empty()) SetSelectedItemIndex(0);
}

void ComboBox::UpdateInteractableState() {
    if (DropDownButton) DropDownButton->SetInteractable(interactable);
}

void ComboBox::OnCreate() {
    FindPieces();
    if (ListView) {
        ListView->SetAllowMultyplySelection(false);
        // A pick by the user also closes the window, while other changes in the list are only
        // pulled. If one pick raises both events, the second pull finds the same item and raises
        // nothing more.
        ListView->OnSelectionSetByUser.Subscribe(this, [this](bool) { OnPicked(); });
        ListView->OnSelectionChanged.Subscribe(this, &ComboBox::PullSelection);
    }
    if (DropDownButton) DropDownButton->onValueChanged.Subscribe(this, &ComboBox::ShowWindow);
    if (Window) Window->OnChangePopupState.Subscribe(this, &ComboBox::OnPopupStateChanged);
}

void ComboBox::OnDestroy() {
    if (ListView) {
        ListView->OnSelectionSetByUser.Unsubscribe(this);
        ListView->OnSelectionChanged.Unsubscribe(this);
    }
    if (DropDownButton) DropDownButton->onValueChanged.Unsubscribe(this);
    if (Window) Window->OnChangePopupState.Unsubscribe(this);
}

const ListItems& ComboBox::KnownItems() {
    // The result is a reference, so the empty case needs a container that outlives the call.
    static const ListItems none;
    FindPieces();
    return ListView ? ListView->KnownItems() : none;
}

void ComboBox::FindPieces() {
    // Not only on creation: code may set up a combo box on a panel that has not been shown yet.
    if (std::exchange(piecesFound, true)) return;
    HelpersExtensions::UpdateComponentReference(*this, DropDownButton, "DropDownButton");
    HelpersExtensions::UpdateComponentReference(*this, Window, "PopUpWindow");
    HelpersExtensions::UpdateComponentReference(*this, ListView, "ListView");
    // Items attach themselves once they are created, so on a panel that has not been shown the
    // list may know none of them before this call.
    if (ListView) ListView->ReCollectItems();
}

void ComboBox::Step(int step) {
    const Ref<ListItem> next = ListViewExtension::StepFrom(KnownItems(), selectedItem, step);
    SetSelectedItem(next.As<ListItemImpl>());
}

void ComboBox::PushSelection() {
    if (!ListView) return;
    // While the list takes the new selection, its own change event leads back to PullSelection.
    // Without the lock, that could replace selectedItem with whatever the list holds at that
    // moment.
    const ScopedValue lock(lockSelectionChangedEvent, true);
    ListView->SetSelection(selectedItem ? ListItems{selectedItem} : ListItems());
}

void ComboBox::PullSelection() {
    if (lockSelectionChangedEvent) return;
    // This has to be a copy: SetSelectedItem below may rewrite the list's selection, and the size
    // is read again afterwards for the warning.
    const ListItems selection = ListView->Selection();
    // None or several selected items both count as nothing selected. With two, a combo box that
    // had an item drops it and pushes an empty selection back to the list.
    SetSelectedItem(selection.size() == 1 ? selection.front().As<ListItemImpl>() : nullptr);
    if (selection.size() > 1) {
        Log::Warning("{0} : Should be one element selection. Scene Path [{1}]", Type::Of(*this).Name(),
                     Object().Path());
    }
}

void ComboBox::OnPicked() {
    // The pull comes before the closing, because a closing window leads to PushSelection, which
    // would put the former item back over a pick not yet taken.
    PullSelection();
    if (DropDownButton) DropDownButton->SetIsOn(false);
}

void ComboBox::ShowWindow(bool isOn) {
    if (Window) Window->Object().SetActive(isOn);
}

void ComboBox::OnPopupStateChanged(bool isOn) {
    // Keeps the toggle right when the window was opened or closed by something other than the
    // toggle.
    if (DropDownButton) DropDownButton->SetIsOn(isOn);
    if (isOn) {
        // The window's content is not all awake yet.
        PendingLayoutManager::AddRequest({this, &ComboBox::PushSelection});
    } else {
        // On closing, the combo box's own item wins over whatever the list has selected by then.
        PushSelection();
    }
}

void DynamicContainer::Describe(Class<DynamicContainer>& c) {
    c.Field<&DynamicContainer::SelectNextButton>("SelectNextButton");
    c.Field<&DynamicContainer::SelectPreviousButton>("SelectPreviousButton");
}

void DynamicContainer::UpdateInteractableState() {
    ComboBox::UpdateInteractableState();
    for (const Ref<Button>& button : {SelectNextButton, SelectPreviousButton}) {
        if (button) button->SetInteractable(Interactable());
    }
}

void DynamicContainer::OnCreate() {
    ComboBox::OnCreate();
    if (SelectNextButton) {
        // With nothing selected a plain step forward would land on the last item, so the first is
        // chosen here. A step back already gives the first item and needs no such case.
        SelectNextButton->onClick.Subscribe(
            this, [this] { SelectedItemIndex() == NothingSelected ? SelectFirst() : SelectNextItem(); });
    }
    if (SelectPreviousButton) SelectPreviousButton->onClick.Subscribe(this, &ComboBox::SelectPreviousItem);
}

void DynamicContainer::OnDestroy() {
    for (const Ref<Button>& button : {SelectNextButton, SelectPreviousButton}) {
        if (button) button->onClick.Unsubscribe(this);
    }
    // The base goes last, in the reverse of the order in OnCreate.
    ComboBox::OnDestroy();
}

void ComboBoxUpdateContentFromSelection::Describe(Class<ComboBoxUpdateContentFromSelection>& c) {
    using Self = ComboBoxUpdateContentFromSelection;
    c.Field<&Self::TargetImage>("TargetImage");
    c.Field<&Self::ImageLocalPath>("ImageLocalPath");
    c.Field<&Self::NoSelectionImage>("NoSelectionImage");
    c.Field<&Self::TargetText>("TargetText");
    c.Field<&Self::TextLocalPath>("TextLocalPath");
}

void ComboBoxUpdateContentFromSelection::OnEnable() {
    HelpersExtensions::UpdateComponentReference(*this, comboBox, "ComboBox");
    if (!comboBox) return;
    comboBox->SelectionChanged.Subscribe(this, &ComboBoxUpdateContentFromSelection::Show);
    // Catches up with changes made while this component was disabled and not subscribed.
    Show();
}

void ComboBoxUpdateContentFromSelection::OnDisable() {
    if (comboBox) comboBox->SelectionChanged.Unsubscribe(this);
}

// Needs comboBox to be set: it is reached from OnEnable after the null check there, or through the
// subscription made after it.
void ComboBoxUpdateContentFromSelection::Show() {
    using HelpersExtensions::Report;
    SceneObject* item = comboBox->SelectedItemObject();
    if (TargetImage) {
        const Image* source =
            item ? HelpersExtensions::GetComponent<Image>(*item, ImageLocalPath, Report::AsError) : nullptr;
        // The fallback serves two cases: no item is selected, or the item has no image at the
        // given path. The text below falls back to an empty string in the same way.
        TargetImage->SetSprite(source ? source->GetSprite() : NoSelectionImage);
    }
    if (TargetText) {
        const Text* source =
            item ? HelpersExtensions::GetComponent<Text>(*item, TextLocalPath, Report::AsError) : nullptr;
        TargetText->SetText(source ? source->GetText() : "");
    }
}

}  // namespace Halvane
