#pragma once

#include "engine/audio/audio_source.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/services/audio_settings.h"

namespace Zarn {

/// Plays the background music. The first one lasts for the run; later ones stay idle.
class MusicPlayer final : public PimoBehaviourInject {
public:
    static void Describe(Class<MusicPlayer>& c);

    static inline Ref<MusicPlayer> Instance;

    /// Plays `clip` from its start, unless it is null or is the present track.
    void SwitchTrack(std::shared_ptr<AudioClip> clip);
    /// Gives the track that is playing the present music volume.
    void ApplyVolume() { EnsureSource().SetVolume(audioSettings->musicVolume()); }

    // The positions of the sound switch. Each saves the volume that it sets.

    /// The track runs on, silently.
    void StopMusic() { SetMusicVolume(0); }
    void PlayMusicAgain();
    /// Stops the track too.
    void StopAudio();
    void PlayAudioAgain() { SetAudioVolume(DefaultVolume); }

private:
    void OnCreate() override;
    void SetMusicVolume(float volume);
    void SetAudioVolume(float volume);
    AudioSource& EnsureSource();

    std::shared_ptr<GameAudioSettings> audioSettings;
    Ref<AudioSource> Source;
    std::shared_ptr<AudioClip> Clip;
};

/// Asks for the track of its scene, and makes the player if there is none.
class SwitchMusic final : public Behaviour {
public:
    static void Describe(Class<SwitchMusic>& c);

private:
    void OnCreate() override;
    Routine Switch();

    std::shared_ptr<AudioClip> NewClip;
};

class PlayRandomSound : public PimoBehaviourInject {
public:
    static void Describe(Class<PlayRandomSound>& c);

    /// One of its clips at the volume of sound effects, cutting off the last.
    void PlayNow();

private:
    std::shared_ptr<GameAudioSettings> audioSettings;
    Ref<AudioSource> source;
    std::vector<std::shared_ptr<AudioClip>> Sounds;
};

/// The sound of a click.
class UITapSounds final : public PlayRandomSound {
public:
    static inline Ref<UITapSounds> Instance;

private:
    void OnCreate() override;
};

/// The sound of a step of the assembly game.
class DispatchSounds final : public PlayRandomSound {
public:
    static inline Ref<DispatchSounds> Instance;

private:
    void OnCreate() override;
};

}  // namespace Zarn
