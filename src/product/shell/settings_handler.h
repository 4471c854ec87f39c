#pragma once

#include "product/shell/back_key.h"
#include "product/shell/ui_settings.h"
#include "product/widgets/clickable.h"

namespace Zarn {

/// Opens the settings screen over its scene, which is locked meanwhile.
class SettingsHandler final : public PimoBehaviourInject {
public:
    static constexpr char MenuLevelName[] = "Settings";

    static void Describe(Class<SettingsHandler>& c);

    static inline Ref<SettingsHandler> Instance;

    void LoadSettings();
    void UnLoadSettings();
    void SwitchSettings() { isLoaded ? UnLoadSettings() : LoadSettings(); }

private:
    void OnCreate() override;
    void OnDestroy() override { UnLoadSettings(); }

    std::shared_ptr<UISettings> settings;
    bool isLoaded = false;
};

class ShowSettingsOnClick final : public Clickable {
public:
    static void Describe(Class<ShowSettingsOnClick>& c);

    void OnClick() override;
    void LoadMenu();
};

class HideSettingsOnClick final : public Clickable {
public:
    void OnClick() override;
};

/// Closes the settings screen, before the scene behind it can take the key for a wish to leave.
class HideSettingsOnBackButton final : public BackKeyTarget {
    bool OnBackKey() override;
};

}  // namespace Zarn
