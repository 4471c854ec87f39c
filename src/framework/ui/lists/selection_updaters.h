#pragma once

#include "engine/ui/controls/text_input.h"
#include "framework/ui/lists/combo_box.h"
#include "framework/ui/widgets/simple_widgets.h"

// These show a combo box's selected item, or the first of a list's, somewhere else. Scenes bind them to the
// control's selection events, with the control as the argument.
namespace Halvane {

class UpdateImageFromSelection final : public UpdateImageFromObject {
public:
    static void Describe(Class<UpdateImageFromSelection>& c);

    using UpdateImageFromObject::UpdateImage;
    void UpdateImage(ComboBox* comboBox);
    void UpdateImage(ComboBox* comboBox, const std::string& localPath);
    void UpdateImage(ListViewImpl* selList);
    /// Shows the item's sprite for the unselected state, or else the one for the selected.
    void UpdateImageFromItemSetup(ComboBox* comboBox);
    void UpdateImageFromItemSetup(ListViewImpl* selList);

private:
    void ShowSetupOf(const ListItemImpl* item);
};

class UpdateTextFromSelection final : public UpdateTextFromObject {
public:
    static void Describe(Class<UpdateTextFromSelection>& c);

    using UpdateTextFromObject::UpdateText;
    void UpdateText(ComboBox* comboBox);
    void UpdateText(ListViewImpl* selList);
};

class UpdateInputFieldFromSelection final : public Behaviour {
public:
    static void Describe(Class<UpdateInputFieldFromSelection>& c);

    void UpdateText(ComboBox* comboBox);

private:
    /// That of its own object, unless the scene names another.
    Ref<TextInput> TextField;
};

/// Shows only those items of the combo box on its own object whose names contain a text, in any case.
class UpdateComboListFromInputField final : public Behaviour {
public:
    static void Describe(Class<UpdateComboListFromInputField>& c);

    void UpdateFromInputField(TextInput& field) { UpdateFromInputFieldByMask(field.GetText()); }
    void UpdateFromInputFieldByMask(const std::string& textMask);
};

}  // namespace Halvane
