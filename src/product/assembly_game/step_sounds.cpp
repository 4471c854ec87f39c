/*
 * OnCreate writes the cues into the clips as animation events, and the clips then call PlayCue at
 * the right moments. An event carries just a sound's name, which `sounds` turns back into the
 * audio clip.
 */
#include "product/assembly_game/step_sounds.h"

#include "engine/animation/animation.h"
#include "product/services/audio_settings.h"

namespace Zarn {

void StepSounds::Cue::Describe(Class<Cue>& c) {
    c.Field<&Cue::time>("time");
    c.Field<&Cue::sound>("sound");
}

void StepSounds::Describe(Class<StepSounds>& c) {
    c.Inject<&StepSounds::audioSettings>("audioSettings");
    c.Field<&StepSounds::cues>("cues");
    // AddEvent names this method by the same string, so the two must change together.
    c.Method<&StepSounds::PlayCue>("PlayCue");
}

void StepSounds::OnCreate() {
    PimoBehaviourInject::OnCreate();
    for (AnimationState& clip : Object().GetOrAddComponent<Animation>().States()) {
        for (const auto& [time, sound] : cues[clip.Name()]) {
            if (!sound) continue;
            // Keyed by name alone: of two different sounds with one name, the last replaces the
            // other for both cues.
            sounds[sound->Name()] = sound;
            clip.AddEvent({time, "PlayCue", sound->Name()});
        }
    }
}

void StepSounds::PlayCue(const std::string& soundName) {
    auto& source = Object().GetOrAddComponent<AudioSource>();
    // Read at each cue, so a changed volume setting is heard from the next sound on.
    source.SetVolume(audioSettings->audioVolume());
    source.SetClip(sounds.at(soundName));
    source.Play();
}

}  // namespace Zarn
