/*
 * Plays a clip by sharing a Voice with the output: setters store a value and copy it into the
 * voice, where the mixer picks it up. Whether it still plays is worked out here, by adding up
 * clock time while the component is enabled.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/reflect/class.h"
#include "engine/scene/frame.h"

namespace Tovra {
namespace {

// Above zero, or the position would stand still and the clip never end.
constexpr float LowestPitch = 0.001f;
constexpr float HighestPitch = 4;

}  // namespace

void AudioSource::Describe(Class<AudioSource>& c) {
    c.Field<&AudioSource::clip>("clip");
    c.Property<&AudioSource::Volume, &AudioSource::SetVolume>("volume");
    c.Property<&AudioSource::Pitch, &AudioSource::SetPitch>("pitch");
    c.Field<&AudioSource::loop>("loop");
    c.Field<&AudioSource::playOnStart>("playOnStart");
    c.Method<&AudioSource::Play>("Play");
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    UpdateVoice();
}

void AudioSource::SetPitch(float value) {
    pitch = Clamp(value, LowestPitch, HighestPitch);
    UpdateVoice();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    UpdateVoice();
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsLive()) return;
    voice = std::make_shared<Voice>(clip);
    position = 0;
    // Done before the voice is handed over, so it does not start with the default settings.
    UpdateVoice();
    if (AudioOutput* output = AudioOutput::Current()) output->Play(voice);
}

void AudioSource::Stop() {
    // The mixer holds the voice too, so letting go of it here would not silence it.
    if (voice) voice->stopped = true;
    voice = nullptr;
}

void AudioSource::OnEnable() {
    Frame::On(Phase::Effects).Subscribe(this, &AudioSource::Advance);
    if (playOnStart) Play();
}

void AudioSource::OnDisable() {
    Frame::On(Phase::Effects).Unsubscribe(this);
    Stop();
}

void AudioSource::UpdateVoice() {
    if (!voice) return;
    voice->volume = volume;
    voice->pitch = pitch;
    voice->loop = loop;
}

void AudioSource::Advance() {
    if (!voice) return;
    position += Time::RealDelta() * pitch;
    // Taken from the voice, as SetClip may have changed `clip` since.
    const float length = voice->clip->Length();
    if (loop) {
        // In a clip of 2 seconds, 2.1 becomes 0.1.
        position = std::fmod(position, length);
    } else if (position >= length) {
        voice = nullptr;  // Not stopped: the device runs a little behind, and plays the rest.
    }
}

}  // namespace Tovra
