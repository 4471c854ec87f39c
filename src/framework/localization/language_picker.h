#pragma once

#include "engine/ui/graphics/image.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/localization/localization.h"

namespace Halvane {

class UserSettingsManager;

/// On a toggle of the language list.
class LocalizationItem final : public Behaviour {
public:
    static void Describe(Class<LocalizationItem>& c);

    void OnValueChanged(bool val) { onChangeEvent.Raise(*this, val); }

    std::string languageName;
    Ref<Image> flag;
    Event<LocalizationItem&, bool> onChangeEvent;

private:
    void OnStart() override;
};

/// The language picker. While one lives, every change of language is saved.
class GUILocalizationScript final : public PimoBehaviourInject {
public:
    static void Describe(Class<GUILocalizationScript>& c);

    /// Does nothing when no item stands for that language.
    void SetLanguageInGUI(const std::string& langName);
    void OnValueChanged(LocalizationItem& item, bool value);
    void SaveLanguageSettings();

private:
    void OnStart() override;

    std::shared_ptr<Localization> localization;
    std::shared_ptr<UserSettingsManager> userSettingsManager;
    Ref<Image> buttonFlag;  ///< Optional: shows the chosen item's flag.
    Ref<SceneObject> panelLangs;
    std::vector<Ref<LocalizationItem>> items;
};

}  // namespace Halvane
