/*
 * Connects the language toggles with the localization and the saved settings. A toggle's change
 * travels from its LocalizationItem through `onChangeEvent` to GUILocalizationScript, which shows
 * the flag and sets the language; LanguageChanged then leads to SaveLanguageSettings.
 */
#include "framework/localization/language_picker.h"

#include "engine/ui/controls/toggle.h"
#include "framework/localization/localization_settings.h"

namespace Halvane {

void LocalizationSettings::Describe(Class<LocalizationSettings>& c) {
    c.Field<&LocalizationSettings::lang>("lang");
}

void LocalizationItem::Describe(Class<LocalizationItem>& c) {
    c.Field<&LocalizationItem::languageName>("languageName");
    c.Field<&LocalizationItem::flag>("flag");
}

void LocalizationItem::OnStart() {
    Object().RequireComponent<Toggle>().onValueChanged.Subscribe(this, &LocalizationItem::OnValueChanged);
}

void GUILocalizationScript::Describe(Class<GUILocalizationScript>& c) {
    c.Inject<&GUILocalizationScript::localization>("localization");
    c.Inject<&GUILocalizationScript::userSettingsManager>("userSettingsManager");
    c.Field<&GUILocalizationScript::buttonFlag>("buttonFlag");
    c.Field<&GUILocalizationScript::panelLangs>("panelLangs");
    c.Method<&GUILocalizationScript::SetLanguageInGUI>("SetLanguageInGUI");
}

void GUILocalizationScript::OnStart() {
    localization->LanguageChanged.Subscribe(this, &GUILocalizationScript::SaveLanguageSettings);
    // Items on inactive objects are included, so a list that is closed at the start is still found
    // whole.
    for (LocalizationItem* item : panelLangs->GetComponentsInChildren<LocalizationItem>(Inactive::Include)) {
        items.push_back(item);
        item->onChangeEvent.Subscribe(this, &GUILocalizationScript::OnValueChanged);
    }
    if (const Ref<Language> current = localization->CurrentLanguage()) SetLanguageInGUI(current->name);
}

void GUILocalizationScript::SetLanguageInGUI(const std::string& langName) {
    for (const Ref<LocalizationItem>& item : items) {
        if (!item || item->languageName != langName) continue;
        item->Object().RequireComponent<Toggle>().SetIsOn(true);
        // Called directly, because an item that has not started yet is not subscribed to its
        // toggle and would not pass the change on. If the toggle reports it too,
        // SetCurrentLanguage just returns false for a language that is current already.
        return OnValueChanged(*item, false);
    }
}

void GUILocalizationScript::OnValueChanged(LocalizationItem& item, bool) {
    // When either image is absent the button keeps its picture, and the language is set all the
    // same.
    if (buttonFlag && item.flag) buttonFlag->SetSprite(item.flag->GetSprite());
    localization->SetCurrentLanguage(item.languageName);
}

void GUILocalizationScript::SaveLanguageSettings() {
    const auto settings = userSettingsManager->GetSettings<LocalizationSettings>();
    // Needs a current language, so it may run only after one has been set.
    settings->lang = localization->CurrentLanguage()->name;
    settings->Save();
}

}  // namespace Halvane
