#pragma once

#include "engine/ui/controls/text_input.h"
#include "framework/input/input_system.h"
#include "framework/ui/helpers.h"
#include "framework/ui/lists/list_view_impl.h"
#include "framework/ui/trees/tree_view_impl.h"

namespace Halvane {

class RenamingContainer;

/// An entry whose caption is a text input, which is enabled only while the entry is being renamed.
class RenamingItem final : public UiBehaviour {
public:
    static void Describe(Class<RenamingItem>& c);

    /// Null when it has none.
    RenamingContainer* Container() const;

    /// False when it has no input that could take the focus.
    bool BeginRename(const std::string& name);
    void AcceptRename();
    /// Brings the old text back.
    void AbortRename();

    /// The first active one at or below its object unless the scene sets one.
    Ref<TextInput> inputField;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEndEdit(const std::string& newName);

    std::string originalName;
    /// Disabling the input ends its edit, which must not count as the user's.
    bool closingField = false;
};

/// Renames the selected entry in place on F2, while the focus is inside it or nowhere. It stores no names:
/// its handlers do.
class RenamingContainer : public UIBehaviourInject, public Keyboard::EventTarget {
public:
    static constexpr KeyCode RenameHotKey = KeyCode::F2;

    static void Describe(Class<RenamingContainer>& c);

    bool BeginRename() { return BeginRename(GetSelectedItem()); }
    bool BeginRename(RenamingItem* selected);
    void AbortRename();

    // For its entries.
    bool HandleEndEdit(RenamingItem& item, const std::string& newName);
    void HandleItemDelete(RenamingItem& item);

    void HandleEvent(Keyboard::Event& ev) override;

    /// The text to start from.
    Hook<std::optional<std::string>(RenamingItem&)> OnGetItemName;
    /// All are called, and the last one decides. Without any, every new name is refused.
    Hook<bool(RenamingItem&, const std::string&)> OnSetItemName;
    Hook<bool(RenamingItem&)> OnCanStartRename;

protected:
    virtual RenamingItem* GetSelectedItem() = 0;
    virtual std::string GetItemName(RenamingItem& item) {
        return OnGetItemName.FirstAnswer(item).value_or("");
    }
    virtual bool IsCanRename(RenamingItem& item) { return OnCanStartRename.Allows(item); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RenamingItem> renamingItem;
    std::shared_ptr<InputSystem> inputSystem;
};

class ListViewRenamingContainer : public RenamingContainer {
public:
    static void Describe(Class<ListViewRenamingContainer>& c);

protected:
    RenamingItem* GetSelectedItem() override;
    /// The item's own name when no handler gives one.
    std::string GetItemName(RenamingItem& item) override;
    void OnStart() override;

private:
    Ref<ListViewImpl> listView;
};

/// Also gives the focus to a clicked node, so that the key is heard.
class TreeViewRenamingContainer : public RenamingContainer {
public:
    static void Describe(Class<TreeViewRenamingContainer>& c);

protected:
    RenamingItem* GetSelectedItem() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SceneObject* SelectedObject() const;
    void FocusSelection();

    Ref<TreeViewImpl> treeView;
};

}  // namespace Halvane
