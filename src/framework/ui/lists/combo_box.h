#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "framework/ui/lists/list_item_impl.h"
#include "framework/ui/lists/list_view_impl.h"
#include "framework/ui/popups/popup_window.h"

namespace Halvane {

/// A drop-down with one selected item: a toggle that opens a window with a list in it.
class ComboBox : public Behaviour {
public:
    static constexpr int NothingSelected = -1;

    static void Describe(Class<ComboBox>& c);

    ListItemImpl* SelectedItem() const { return selectedItem.Get(); }
    void SetSelectedItem(ListItemImpl* value);
    SceneObject* SelectedItemObject() const { return selectedItem ? &selectedItem->Object() : nullptr; }
    /// Among all items, enabled or not. An index that no item has clears the selection.
    int SelectedItemIndex();
    void SetSelectedItemIndex(int index);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    void Clear();
    void AddItem(ListItem& listItem);
    void AddItem(SceneObject& listItem);
    /// With nothing selected, the last item.
    void SelectNextItem() { Step(1); }
    /// With nothing selected, the first item.
    void SelectPreviousItem() { Step(-1); }
    void SelectFirst();

    // Found among its descendants unless the scene sets them.
    Ref<Toggle> DropDownButton;
    Ref<ListViewImpl> ListView;
    Ref<Halvane::Window> Window;

    SceneEvent<> SelectionChanged;
    SceneEvent<int> SelectionIndexChanged;

protected:
    virtual void UpdateInteractableState();
    void OnCreate() override;
    void OnEnable() override { UpdateInteractableState(); }
    void OnDisable() override { ShowWindow(false); }
    void OnDestroy() override;

    /// Empty without a list.
    const ListItems& KnownItems();

private:
    void FindPieces();
    void Step(int step);
    void PushSelection();
    void PullSelection();
    void OnPicked();
    void ShowWindow(bool isOn);
    void OnPopupStateChanged(bool isOn);

    Ref<ListItemImpl> selectedItem;
    bool interactable = true;
    bool lockSelectionChangedEvent = false;
    bool piecesFound = false;
};

/// A combo box with two buttons that step through the items without opening it.
class DynamicContainer : public ComboBox {
public:
    static void Describe(Class<DynamicContainer>& c);

    Ref<Button> SelectNextButton;
    Ref<Button> SelectPreviousButton;

protected:
    void UpdateInteractableState() override;
    void OnCreate() override;
    void OnDestroy() override;
};

/// Shows the selected item's picture and caption in the closed combo box on its own object.
class ComboBoxUpdateContentFromSelection final : public Behaviour {
public:
    static void Describe(Class<ComboBoxUpdateContentFromSelection>& c);

    Ref<Image> TargetImage;
    /// Below the item; empty for the item's own object.
    std::string ImageLocalPath;
    std::shared_ptr<Sprite> NoSelectionImage;
    Ref<Text> TargetText;
    std::string TextLocalPath;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show();

    Ref<ComboBox> comboBox;
};

}  // namespace Halvane
