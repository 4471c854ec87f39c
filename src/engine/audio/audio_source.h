#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Tovra {

struct Voice;

/// Plays one clip at a time, the same in both ears. It keeps real time by the engine's clock, never by the
/// device's, so IsPlaying() is the same with and without sound. Disabling it stops it.
class AudioSource final : public Component {
public:
    static void Describe(Class<AudioSource>& c);

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// For the next Play().
    void SetClip(std::shared_ptr<AudioClip> value) { clip = std::move(value); }

    /// 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// Also the speed: 0.5 is an octave lower and twice as long.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    /// From the start, cutting off what it was playing. Does nothing without a clip, or while it is not live.
    void Play();
    void Stop();
    bool IsPlaying() const { return voice != nullptr; }

    bool playOnStart = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateVoice();
    void Advance();

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    std::shared_ptr<Voice> voice;
    float position = 0;  ///< Seconds into the clip.
};

}  // namespace Tovra
