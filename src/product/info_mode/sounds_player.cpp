/*
 * Plays a random clip from the list that belongs to a mechanical event, at the user's volume and
 * the demonstration's speed. Ordinary sounds share one source, so a new one replaces the last,
 * while PlaySoundAlt makes a temporary source for each clip. Both ways end in PlayOn, which needs
 * the injected settings and the machine given to Init.
 */
#include "product/info_mode/sounds_player.h"

#include "engine/device/device.h"
#include "product/info_mode/info_mode_state_machine.h"

namespace Zarn {

void InfoModeSoundsPlayer::Describe(Class<InfoModeSoundsPlayer>& c) {
    c.Inject<&InfoModeSoundsPlayer::audioSettings>("audioSettings");
    c.Field<&InfoModeSoundsPlayer::ShotsOtherSource>("ShotsOtherSource");
    c.Field<&InfoModeSoundsPlayer::ShotSounds>("ShotSounds");
    c.Field<&InfoModeSoundsPlayer::SwitchSounds>("SwitchSounds");
    c.Field<&InfoModeSoundsPlayer::DetachSounds>("DetachSounds");
    c.Field<&InfoModeSoundsPlayer::AccesionSounds>("AccesionSounds");
    c.Field<&InfoModeSoundsPlayer::BoltSounds>("BoltSounds");
    c.Field<&InfoModeSoundsPlayer::CapsulSounds>("CapsulSounds");
    c.Field<&InfoModeSoundsPlayer::TrombovkaSounds>("TrombovkaSounds");
    c.Field<&InfoModeSoundsPlayer::RotateSounds>("RotateSounds");
    c.Field<&InfoModeSoundsPlayer::InsertSounds>("InsertSounds");
    c.Field<&InfoModeSoundsPlayer::Source>("Source");
}

void InfoModeSoundsPlayer::Init(InfoModeStateMachine& owner) { machine = owner; }

std::shared_ptr<AudioClip> InfoModeSoundsPlayer::Pick(const Clips& clips) {
    // An empty list gives null, which both play methods pass over in silence, so a weapon may
    // simply lack a kind of sound.
    return clips.empty() ? nullptr : clips[Random::Range(0, static_cast<int>(clips.size()))];
}

void InfoModeSoundsPlayer::PlaySound(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    // Checked after the clip, so a missing source is reported only when there is something to
    // play.
    if (!Source) return Log::Error("No audio source attached!");
    PlayOn(*Source, std::move(clip));
}

void InfoModeSoundsPlayer::PlaySoundAlt(std::shared_ptr<AudioClip> clip) {
    if (clip) StartRoutine(AltPlayingSound(std::move(clip)));
}

Routine InfoModeSoundsPlayer::AltPlayingSound(std::shared_ptr<AudioClip> clip) {
    const Ref<AudioSource> source = SceneObject::Create("Temp audio source").AddComponent<AudioSource>();
    // If PlayOn gives up for want of settings, nothing plays, the wait below ends at once and the
    // temporary object is still destroyed.
    PlayOn(*source, std::move(clip));
    while (source->IsPlaying()) co_await NextFrame{};
    source->Object().Destroy();
}

void InfoModeSoundsPlayer::PlayOn(AudioSource& source, std::shared_ptr<AudioClip> clip) const {
    if (!audioSettings) return Log::Error("injection gone wrong");
    source.SetVolume(audioSettings->audioVolume());
    source.SetClip(std::move(clip));
    // Volume and pitch are read as the sound starts, and a later change does not touch a sound
    // already playing. At speed 0.5 the clip lasts twice as long and sounds lower.
    source.SetPitch(machine->AnimationSpeed());
    source.Play();
}

}  // namespace Zarn
