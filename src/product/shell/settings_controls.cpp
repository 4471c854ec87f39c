/*
 * Connects the settings screen's controls to sound and quality. The sliders and switches start
 * from the stored values, and each change is applied and saved at once. AnyWayToggle knows nothing
 * of sound: it raises the number of its new state, and GUISoundSwitcher turns that into calls on
 * the MusicPlayer. Quality items likewise pass their toggle's changes up to the list.
 */
#include "product/shell/settings_controls.h"

#include "engine/ui/controls/toggle.h"
#include "product/services/analytics.h"
#include "product/services/sounds.h"

namespace Zarn {

void SettingsUI::Describe(Class<SettingsUI>& c) {
    c.Inject<&SettingsUI::uiSettings>("uiSettings");
    c.Inject<&SettingsUI::settings>("settings");
    c.Field<&SettingsUI::AudioSlider>("AudioSlider");
    c.Field<&SettingsUI::MusicSlider>("MusicSlider");
    c.Method<&SettingsUI::ChangeAudioValue>("ChangeAudioValue");
    c.Method<&SettingsUI::ChangeMusicValue>("ChangeMusicValue");
}

void SettingsUI::OnStart() {
    for (const auto& [slider, volume] :
         {std::pair(AudioSlider, settings->audioVolume()), {MusicSlider, settings->musicVolume()}}) {
        // Maps a volume from 0 to 1 onto the slider's own range: 0.4 on a slider from 0 to 10
        // gives 4. Setting it without notification keeps the start from being taken for a change
        // by the user.
        slider->SetValueWithoutNotify(std::lerp(slider->MinValue(), slider->MaxValue(), volume));
    }
    uiSettings->SetUiLocked(true);
}

void SettingsUI::ChangeAudioValue() {
    settings->SetAudioVolume(AudioSlider->NormalizedValue());
    PlayerPrefsSaver::SetAudio(settings->audioVolume());
}

void SettingsUI::ChangeMusicValue() {
    settings->SetMusicVolume(MusicSlider->NormalizedValue());
    PlayerPrefsSaver::SetMusic(settings->musicVolume());
    if (MusicPlayer::Instance) MusicPlayer::Instance->ApplyVolume();
}

void AnyWayToggle::Describe(Class<AnyWayToggle>& c) {
    c.Field<&AnyWayToggle::states>("states");
    c.Method<&AnyWayToggle::SetState>("SetState");
    c.Method<&AnyWayToggle::OnClick>("OnClick");
}

void AnyWayToggle::OnStart() {
    for (const Ref<Button>& state : states) state->onClick.Subscribe(this, &AnyWayToggle::OnClick);
}

// The one place that changes the state: it shows button number mode, hides the others and then
// tells the subscribers, even if the state is the same as before.
void AnyWayToggle::SetState(int mode) {
    if (mode < 0 || mode >= StateCount())
        throw ArgumentException(Format("The switch has no state {0}", mode));
    for (int i = 0; i < StateCount(); ++i) states[i]->Object().SetActive(i == mode);
    onChangeState.Raise(mode);
}

void AnyWayToggle::OnClick() {
    for (int i = 0; i < StateCount(); ++i) {
        // Has to return here. SetState has just shown the next button, and a loop that went on
        // would find it active and step again. With three states the clicks go 0, 1, 2 and back to
        // 0.
        if (states[i]->Object().ActiveSelf()) return SetState((i + 1) % StateCount());
    }
}

void GUISoundSwitcher::Describe(Class<GUISoundSwitcher>& c) {
    c.Inject<&GUISoundSwitcher::record>("record");
    c.Method<&GUISoundSwitcher::OnValueChanged>("OnValueChanged");
}

void GUISoundSwitcher::OnStart() {
    AnyWayToggle& toggle = Object().RequireComponent<AnyWayToggle>();
    // Subscribes before SetState, so the stored mode reaches OnValueChanged and is applied to the
    // player at the start.
    toggle.onChangeState.Subscribe(this, &GUISoundSwitcher::OnValueChanged);
    // A stored mode outside the switch's states would make SetState throw, so the record's default
    // is used instead.
    toggle.SetState(record->mode >= 0 && record->mode < toggle.StateCount() ? record->mode
                                                                            : SoundSettings().mode);
}

void GUISoundSwitcher::OnValueChanged(int mode) {
    MusicPlayer& player = *MusicPlayer::Instance;
    // Silent stops both music and sounds, SoundsAndMusic plays both, and any other mode stops the
    // music but keeps the sounds.
    if (mode != SoundSettings::SoundsAndMusic) {
        player.StopMusic();
        TaSendEvent::SendEvent("MusicOff", {});
    }
    if (mode == SoundSettings::Silent) {
        TaSendEvent::SendEvent("SoundOff", {});
        player.StopAudio();
    } else {
        player.PlayAudioAgain();
        TaSendEvent::SendEvent("SoundOn", {});
    }
    if (mode == SoundSettings::SoundsAndMusic) player.PlayMusicAgain();
    record->mode = mode;
    record->Save();
}

void GUIQualityItem::OnStart() {
    Object().RequireComponent<Toggle>().onValueChanged.Subscribe(
        this, [this](bool on) { onChangeEvent.Raise(*this, on); });
}

void GUIQualitySettings::Describe(Class<GUIQualitySettings>& c) {
    c.Inject<&GUIQualitySettings::qualitySettingsManager>("qualitySettingsManager");
}

void GUIQualitySettings::OnStart() {
    for (GUIQualityItem* item : Object().GetComponentsInChildren<GUIQualityItem>()) {
        item->onChangeEvent.Subscribe(this, &GUIQualitySettings::OnChangeValue);
        if (item->Object().Name() == qualitySettingsManager->CurrentPresetName()) {
            item->Object().RequireComponent<Toggle>().SetIsOn(true);
        }
    }
}

void GUIQualitySettings::OnChangeValue(GUIQualityItem& item, bool on) {
    // The item switched off is ignored; the one switched on names the preset by its object's name.
    if (on) qualitySettingsManager->SetQuality(item.Object().Name());
}

}  // namespace Zarn
