#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/audio/mixer.h"

namespace Tovra {

/// Where sound goes for as long as this object lives. Without one, sources keep their timing in silence.
class AudioOutput {
public:
    AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    virtual ~AudioOutput();

    static AudioOutput* Current();

    virtual void Play(std::shared_ptr<Voice> voice) = 0;
};

/// The machine's sound device. It is opened at the first sound, and fed, by a thread of its own, so neither
/// a slow driver nor decoding delays a frame. When there is no device, sounds are dropped.
class Speakers final : public AudioOutput {
public:
    void Play(std::shared_ptr<Voice> voice) override;
    void SetPaused(bool value);

private:
    void Run(const std::stop_token& stop);
    void Feed(Mixer& mixer, const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<std::shared_ptr<Voice>> pending;
    bool paused = false;
    bool changed = false;
    bool unavailable = false;
    std::jthread feeder;
};

/// An output that is listened to instead of heard.
class Loopback final : public AudioOutput {
public:
    void Play(std::shared_ptr<Voice> voice) override { mixer.Add(std::move(voice)); }
    /// The next `seconds` of sound, as mono samples at `Mixer::LoopbackRate`.
    std::vector<float> Listen(float seconds);

private:
    Mixer mixer{Mixer::Target::Loopback};
};

}  // namespace Tovra
