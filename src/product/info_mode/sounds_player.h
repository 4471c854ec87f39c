#pragma once

#include "engine/audio/audio_source.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/services/audio_settings.h"

namespace Zarn {

class InfoModeStateMachine;

/// The sounds of the mechanism, each picked at random from its list and slowed down with the animation.
class InfoModeSoundsPlayer final : public PimoBehaviourInject {
public:
    static void Describe(Class<InfoModeSoundsPlayer>& c);

    void Init(InfoModeStateMachine& owner);

    void PlayShot() { ShotsOtherSource ? PlaySoundAlt(Pick(ShotSounds)) : PlaySound(Pick(ShotSounds)); }
    void PlaySwitch() { PlaySound(Pick(SwitchSounds)); }
    void PlayDetach() { PlaySound(Pick(DetachSounds)); }
    void PlayAccession() { PlaySound(Pick(AccesionSounds)); }
    void PlayBolts() { PlaySound(Pick(BoltSounds)); }
    void PlayCapsul() { PlaySound(Pick(CapsulSounds)); }
    void PlayTrombovka() { PlaySound(Pick(TrombovkaSounds)); }
    void PlayRotate() { PlaySound(Pick(RotateSounds)); }
    void PlayInsert() { PlaySound(Pick(InsertSounds)); }

    /// Cuts off the sound before it. Null plays nothing.
    void PlaySound(std::shared_ptr<AudioClip> clip);
    /// On a source of its own, so that it may overlap others.
    void PlaySoundAlt(std::shared_ptr<AudioClip> clip);

private:
    using Clips = std::vector<std::shared_ptr<AudioClip>>;

    static std::shared_ptr<AudioClip> Pick(const Clips& clips);
    Routine AltPlayingSound(std::shared_ptr<AudioClip> clip);
    void PlayOn(AudioSource& source, std::shared_ptr<AudioClip> clip) const;

    std::shared_ptr<GameAudioSettings> audioSettings;
    bool ShotsOtherSource = false;
    Clips ShotSounds;
    Clips SwitchSounds;
    Clips DetachSounds;
    Clips AccesionSounds;
    Clips BoltSounds;
    Clips CapsulSounds;
    Clips TrombovkaSounds;
    Clips RotateSounds;
    Clips InsertSounds;
    Ref<AudioSource> Source;
    Ref<InfoModeStateMachine> machine;
};

}  // namespace Zarn
