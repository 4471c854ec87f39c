#include "framework/ui/lists/selection_updaters.h"

#include "engine/core/unicode.h"
#include "framework/ui/arranging.h"
#include "framework/ui/helpers.h"

namespace Halvane {
namespace {

SceneObject* SelectedIn(const ComboBox* comboBox) {
    return comboBox ? comboBox->SelectedItemObject() : nullptr;
}

Ref<ListItem> FirstSelectedIn(ListViewImpl& list) {
    return list.Selection().empty() ? nullptr : list.Selection().front();
}

}  // namespace

void UpdateImageFromSelection::Describe(Class<UpdateImageFromSelection>& c) {
    using Self = UpdateImageFromSelection;
    c.Method<static_cast<void (Self::*)(ComboBox*)>(&Self::UpdateImage)>("UpdateImage");
    c.Method<static_cast<void (Self::*)(ComboBox*, const std::string&)>(&Self::UpdateImage)>("UpdateImage");
    c.Method<static_cast<void (Self::*)(ListViewImpl*)>(&Self::UpdateImage)>("UpdateImage");
    c.Method<static_cast<void (Self::*)(ComboBox*)>(&Self::UpdateImageFromItemSetup)>(
        "UpdateImageFromItemSetup");
    c.Method<static_cast<void (Self::*)(ListViewImpl*)>(&Self::UpdateImageFromItemSetup)>(
        "UpdateImageFromItemSetup");
}

void UpdateImageFromSelection::UpdateImage(ComboBox* comboBox) { UpdateImage(SelectedIn(comboBox)); }

void UpdateImageFromSelection::UpdateImage(ComboBox* comboBox, const std::string& localPath) {
    UpdateImageAt(SelectedIn(comboBox), localPath);
}

void UpdateImageFromSelection::UpdateImage(ListViewImpl* selList) {
    if (selList) UpdateImage(ObjectOf(FirstSelectedIn(*selList)));
}

void UpdateImageFromSelection::UpdateImageFromItemSetup(ComboBox* comboBox) {
    if (comboBox) ShowSetupOf(comboBox->SelectedItem());
}

void UpdateImageFromSelection::UpdateImageFromItemSetup(ListViewImpl* selList) {
    if (selList) ShowSetupOf(FirstSelectedIn(*selList).As<ListItemImpl>());
}

void UpdateImageFromSelection::ShowSetupOf(const ListItemImpl* item) {
    UpdateImageFromSprite(!item                   ? nullptr
                          : item->UnSelectedImage ? item->UnSelectedImage
                                                  : item->SelectedImage);
}

void UpdateTextFromSelection::Describe(Class<UpdateTextFromSelection>& c) {
    using Self = UpdateTextFromSelection;
    c.Method<static_cast<void (Self::*)(ComboBox*)>(&Self::UpdateText)>("UpdateText");
    c.Method<static_cast<void (Self::*)(ListViewImpl*)>(&Self::UpdateText)>("UpdateText");
}

void UpdateTextFromSelection::UpdateText(ComboBox* comboBox) { UpdateText(SelectedIn(comboBox)); }

void UpdateTextFromSelection::UpdateText(ListViewImpl* selList) {
    if (selList) UpdateText(ObjectOf(FirstSelectedIn(*selList)));
}

void UpdateInputFieldFromSelection::Describe(Class<UpdateInputFieldFromSelection>& c) {
    c.Field<&UpdateInputFieldFromSelection::TextField>("TextField");
    c.Method<&UpdateInputFieldFromSelection::UpdateText>("UpdateText");
}

void UpdateInputFieldFromSelection::UpdateText(ComboBox* comboBox) {
    if (!TextField) TextField = Object().GetComponent<TextInput>();
    if (!comboBox || !TextField) return;
    const SceneObject* item = SelectedIn(comboBox);
    const Text* source = item ? item->GetComponentInChildren<Text>(Inactive::Include) : nullptr;
    TextField->SetText(source ? source->GetText() : "");
}

void UpdateComboListFromInputField::Describe(Class<UpdateComboListFromInputField>& c) {
    c.Method<&UpdateComboListFromInputField::UpdateFromInputField>("UpdateFromInputField");
    c.Method<&UpdateComboListFromInputField::UpdateFromInputFieldByMask>("UpdateFromInputFieldByMask");
}

void UpdateComboListFromInputField::UpdateFromInputFieldByMask(const std::string& textMask) {
    const ComboBox* comboBox = Object().GetComponent<ComboBox>();
    if (!comboBox || !comboBox->ListView) return HelpersExtensions::ReportMissing(*this, "ComboBox");
    const std::string mask = FoldCase(textMask);
    for (const Ref<ListItem>& item : ListItems(comboBox->ListView->KnownItems())) {
        if (SceneObject* object = ObjectOf(item))
            object->SetActive(FoldCase(item->Name()).find(mask) != mask.npos);
    }
}

}  // namespace Halvane
