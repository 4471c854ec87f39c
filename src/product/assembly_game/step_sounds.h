#pragma once

#include "engine/audio/audio_source.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/prelude.h"

namespace Zarn {

class GameAudioSettings;

/// Sounds the moments of the step clips at which metal meets metal, in either direction. It sits beside the
/// weapon's Animation and an AudioSource.
class StepSounds final : public PimoBehaviourInject {
public:
    struct Cue {
        static void Describe(Class<Cue>& c);

        /// Seconds into the clip.
        float time = 0;
        std::shared_ptr<AudioClip> sound;
    };

    static void Describe(Class<StepSounds>& c);

private:
    void OnCreate() override;

    void PlayCue(const std::string& soundName);

    std::shared_ptr<GameAudioSettings> audioSettings;
    /// By clip name.
    std::map<std::string, std::vector<Cue>> cues;
    std::map<std::string, std::shared_ptr<AudioClip>> sounds;
};

}  // namespace Zarn
