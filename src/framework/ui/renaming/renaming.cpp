/*
 * Lets the user rename the selected entry of a list or tree in place. The hot key makes the
 * container find that entry, ask its hooks whether to start and from which text, and open the
 * entry's input. When the edit ends, the entry reports the new text to its container, whose
 * handlers accept or refuse it; a refusal brings the old text back. The container remembers the
 * one entry under edit, and clears that record before the entry is closed.
 */
#include "framework/ui/renaming/renaming.h"

#include "engine/core/scoped_value.h"
#include "engine/ui/events/event_system.h"
#include "framework/ui/arranging.h"

namespace Halvane {
namespace {

// No object gives null without a word; only an object that lacks a RenamingItem is logged.
RenamingItem* EntryOn(const SceneObject* object, const char* warning) {
    RenamingItem* entry = object ? object->GetComponent<RenamingItem>() : nullptr;
    if (object && !entry) Log::Warning(warning, object->Path());
    return entry;
}

}  // namespace

void RenamingItem::Describe(Class<RenamingItem>& c) { c.Field<&RenamingItem::inputField>("inputField"); }

RenamingContainer* RenamingItem::Container() const {
    // Inactive parents count too, because OnDisable asks for the container while the hierarchy may
    // already be switched off.
    return Object().GetComponentInParent<RenamingContainer>(Inactive::Include);
}

bool RenamingItem::BeginRename(const std::string& name) {
    if (!inputField || !IsLive()) return false;
    originalName = name;
    inputField->SetText(name);
    inputField->SetEnabled(true);
    inputField->BeginEditing();
    // An input that did not start editing is disabled again, and the result is then false.
    if (!inputField->IsEditing()) AcceptRename();
    return inputField->IsEditing();
}

void RenamingItem::AcceptRename() {
    // Holds only for the length of this call; OnEndEdit returns at once while it is set.
    const ScopedValue closing(closingField, true);
    if (inputField) inputField->SetEnabled(false);
}

void RenamingItem::AbortRename() {
    if (inputField) inputField->SetText(originalName);
    AcceptRename();
}

void RenamingItem::OnEnable() {
    if (!inputField) inputField = Object().GetComponentInChildren<TextInput>();
    if (!inputField) return HelpersExtensions::ReportMissing(*this, "inputField");
    inputField->onEndEdit.Subscribe(this, &RenamingItem::OnEndEdit);
}

void RenamingItem::OnDisable() {
    if (inputField) inputField->onEndEdit.Unsubscribe(this);
    // Hidden or destroyed, it would never hear the end of its edit.
    if (RenamingContainer* container = Container()) container->HandleItemDelete(*this);
}

void RenamingItem::OnEndEdit(const std::string& newName) {
    if (closingField) return;
    RenamingContainer* container = Container();
    // An entry without a container has nobody to take the new name, so its edit is aborted as
    // well.
    if (container && container->HandleEndEdit(*this, newName)) {
        AcceptRename();
    } else {
        AbortRename();
    }
}

void RenamingContainer::Describe(Class<RenamingContainer>& c) {
    c.Inject<&RenamingContainer::inputSystem>("inputSystem");
    // The cast picks the overload without a parameter, which works on the selection.
    c.Method<static_cast<bool (RenamingContainer::*)()>(&RenamingContainer::BeginRename)>("BeginRename");
    c.Method<&RenamingContainer::AbortRename>("AbortRename");
}

bool RenamingContainer::BeginRename(RenamingItem* selected) {
    if (!selected) return false;
    // Comes after the null check, so a call with nothing selected leaves a running rename alone.
    AbortRename();
    if (!IsCanRename(*selected) || !selected->BeginRename(GetItemName(*selected))) return false;
    renamingItem = selected;
    return true;
}

void RenamingContainer::AbortRename() {
    // The record is cleared before the entry is told, so a call that comes back here during the
    // abort finds nothing to do.
    if (const Ref<RenamingItem> item = std::exchange(renamingItem, nullptr)) item->AbortRename();
}

bool RenamingContainer::HandleEndEdit(RenamingItem& item, const std::string& newName) {
    if (renamingItem.Get() != &item) {
        Log::Warning("incorrect state");
        return false;
    }
    // Cleared before the handlers run: one that hides the entry does not abort it through
    // HandleItemDelete, and one that starts another rename keeps the new record.
    renamingItem = nullptr;
    return OnSetItemName.LastAnswer(item, newName);
}

void RenamingContainer::HandleItemDelete(RenamingItem& item) {
    if (renamingItem.Get() == &item) AbortRename();
}

void RenamingContainer::HandleEvent(Keyboard::Event& ev) {
    const EventSystem* system = EventSystem::Current();
    const SceneObject* focus = system ? system->SelectedObject() : nullptr;
    if (focus && !focus->IsInside(Object())) return;
    // BeginRename stands last because it acts: a second press during a rename must not restart it.
    // The event is marked only if a rename has begun.
    if (ev.eventType == Keyboard::EventType::KeyDown && !renamingItem && BeginRename()) ev.MarkHandled();
}

void RenamingContainer::OnEnable() {
    if (inputSystem) inputSystem->Subscribe(*this, RenameHotKey);
}

void RenamingContainer::OnDisable() {
    if (inputSystem) inputSystem->Unsubscribe(*this);
}

void ListViewRenamingContainer::Describe(Class<ListViewRenamingContainer>& c) {
    c.Name("Halvane.UI.ListViewRenamingContainer");
}

RenamingItem* ListViewRenamingContainer::GetSelectedItem() {
    // Only a single selection can be renamed. None or several give null, and BeginRename then
    // returns false.
    if (!listView || listView->Selection().size() != 1) return nullptr;
    return EntryOn(ObjectOf(listView->Selection().front()), "Can't rename item [{0}]");
}

std::string ListViewRenamingContainer::GetItemName(RenamingItem& item) {
    const ListItem* listItem = item.Object().GetComponent<ListItem>();
    return OnGetItemName.FirstAnswer(item).value_or(listItem ? listItem->Name() : "");
}

void ListViewRenamingContainer::OnStart() {
    listView = Object().GetComponent<ListViewImpl>();
    if (!listView) HelpersExtensions::ReportMissing(*this, "listView");
}

void TreeViewRenamingContainer::Describe(Class<TreeViewRenamingContainer>& c) {
    c.Name("Halvane.UI.TreeViewRenamingContainer");
}

RenamingItem* TreeViewRenamingContainer::GetSelectedItem() {
    return EntryOn(SelectedObject(), "Can't rename node [{0}]");
}

void TreeViewRenamingContainer::OnEnable() {
    RenamingContainer::OnEnable();
    treeView = Object().GetComponent<TreeViewImpl>();
    if (!treeView) return HelpersExtensions::ReportMissing(*this, "treeView");
    treeView->OnSelectionChangedByUser.Subscribe(this, &TreeViewRenamingContainer::FocusSelection);
    // A selection made before the subscription was not reported here, so it gets the focus now.
    FocusSelection();
}

void TreeViewRenamingContainer::OnDisable() {
    if (treeView) treeView->OnSelectionChangedByUser.Unsubscribe(this);
    RenamingContainer::OnDisable();
}

SceneObject* TreeViewRenamingContainer::SelectedObject() const {
    return treeView && treeView->SelectedNodes().size() == 1 ? ObjectOf(treeView->SelectedNodes().front())
                                                             : nullptr;
}

void TreeViewRenamingContainer::FocusSelection() {
    if (EventSystem* system = EventSystem::Current()) system->SetSelectedObject(SelectedObject());
}

}  // namespace Halvane
