#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/services/audio_settings.h"
#include "product/services/quality.h"
#include "product/shell/ui_settings.h"

namespace Zarn {

/// The volume sliders of the settings screen. It holds the interface lock while it lives.
class SettingsUI final : public PimoBehaviourInject {
public:
    static void Describe(Class<SettingsUI>& c);

    void ChangeAudioValue();
    void ChangeMusicValue();

private:
    void OnStart() override;
    void OnDestroy() override { uiSettings->SetUiLocked(false); }

    std::shared_ptr<UISettings> uiSettings;
    std::shared_ptr<GameAudioSettings> settings;
    Ref<Slider> AudioSlider, MusicSlider;
};

/// A switch with any number of states. Each is a button, shown in that state only, that leads to the next.
class AnyWayToggle final : public Behaviour {
public:
    static void Describe(Class<AnyWayToggle>& c);

    int StateCount() const { return static_cast<int>(states.size()); }
    void SetState(int mode);
    void OnClick();

    Event<int> onChangeState;

private:
    void OnStart() override;

    std::vector<Ref<Button>> states;
};

/// Drives the sound by the AnyWayToggle of its object. It sets both volumes whenever it starts, so it does
/// not go together with SettingsUI.
class GUISoundSwitcher final : public PimoBehaviourInject {
public:
    static void Describe(Class<GUISoundSwitcher>& c);

    void OnValueChanged(int mode);

private:
    void OnStart() override;

    std::shared_ptr<SoundSettings> record;
};

/// On a toggle whose object is named after a quality preset.
class GUIQualityItem final : public Behaviour {
public:
    Event<GUIQualityItem&, bool> onChangeEvent;

private:
    void OnStart() override;
};

/// The list of the quality items below it.
class GUIQualitySettings final : public PimoBehaviourInject {
public:
    static void Describe(Class<GUIQualitySettings>& c);

    void OnChangeValue(GUIQualityItem& item, bool on);

private:
    void OnStart() override;

    std::shared_ptr<QualitySettingsManager> qualitySettingsManager;
};

}  // namespace Zarn
