/*
 * Runs the music and the sound effects. The first MusicPlayer claims Instance, and SwitchMusic
 * hands it the clip of a scene. A volume change goes to the injected settings and to the saved
 * preferences; for music it also reaches the source at once, while effects read the settings each
 * time they play.
 */
#include "product/services/sounds.h"

#include "engine/device/device.h"

namespace Zarn {

void MusicPlayer::Describe(Class<MusicPlayer>& c) {
    c.Inject<&MusicPlayer::audioSettings>("audioSettings");
    c.Field<&MusicPlayer::Source>("Source");
    c.Field<&MusicPlayer::Clip>("Clip");
}

void MusicPlayer::OnCreate() {
    // A later player leaves before Inject and so has no settings of its own; callers must go
    // through Instance.
    if (Instance) return;
    Inject();
    Instance = this;
    EnsureSource().SetClip(Clip);
    ApplyVolume();
    Object().KeepAcrossLoads();
}

void MusicPlayer::SwitchTrack(std::shared_ptr<AudioClip> clip) {
    const std::shared_ptr<AudioClip> present = EnsureSource().Clip();
    // Tracks are compared by name, so another clip object with the same name does not restart the
    // music.
    if (!clip || (present && present->Name() == clip->Name())) return;
    Clip = std::move(clip);
    Source->SetClip(Clip);
    ApplyVolume();
    Source->Play();
}

void MusicPlayer::SetMusicVolume(float volume) {
    audioSettings->SetMusicVolume(volume);
    PlayerPrefsSaver::SetMusic(volume);
    ApplyVolume();
}

void MusicPlayer::PlayMusicAgain() {
    SetMusicVolume(DefaultVolume);
    // SetMusicVolume has already gone through EnsureSource, so Source is set by now.
    Source->Play();
}

void MusicPlayer::StopAudio() {
    SetAudioVolume(0);
    EnsureSource().Stop();
}

void MusicPlayer::SetAudioVolume(float volume) {
    audioSettings->SetAudioVolume(volume);
    PlayerPrefsSaver::SetAudio(volume);
}

AudioSource& MusicPlayer::EnsureSource() {
    if (!Source) {
        Source = Object().AddComponent<AudioSource>();
        Source->SetLoop(true);
    }
    return *Source;
}

void SwitchMusic::Describe(Class<SwitchMusic>& c) { c.Field<&SwitchMusic::NewClip>("NewClip"); }

void SwitchMusic::OnCreate() {
    if (!MusicPlayer::Instance) SceneObject::Create("Music").AddComponent<MusicPlayer>();
    StartRoutine(Switch());
}

Routine SwitchMusic::Switch() {
    co_await NextFrame{};
    MusicPlayer::Instance->SwitchTrack(NewClip);
    co_await Seconds{1};
    // Changes nothing if the track is still the one asked for, but takes the music back if another
    // was switched in during that second.
    MusicPlayer::Instance->SwitchTrack(NewClip);
}

void PlayRandomSound::Describe(Class<PlayRandomSound>& c) {
    c.Inject<&PlayRandomSound::audioSettings>("audioSettings");
    c.Field<&PlayRandomSound::source>("source");
    c.Field<&PlayRandomSound::Sounds>("Sounds");
    c.Method<&PlayRandomSound::PlayNow>("PlayNow");
}

void PlayRandomSound::PlayNow() {
    if (Sounds.empty()) return;
    source->SetVolume(audioSettings->audioVolume());
    // The upper bound has to be exclusive: with three clips the valid indexes are 0 to 2.
    source->SetClip(Sounds[Random::Range(0, static_cast<int>(Sounds.size()))]);
    source->Play();
}

void UITapSounds::OnCreate() {
    PlayRandomSound::OnCreate();
    Instance = this;
}

void DispatchSounds::OnCreate() {
    PlayRandomSound::OnCreate();
    Instance = this;
}

}  // namespace Zarn
