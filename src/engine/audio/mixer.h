#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Tovra {

/// One playing of a clip: set by its source on the main thread, followed by the mixer on its own.
struct Voice {
    std::shared_ptr<const AudioClip> clip;
    std::atomic<float> volume = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> stopped = false;
};

/// An open sound device and the voices that stream to it. One thread uses it at a time.
class Mixer {
public:
    enum class Target { Speakers, Loopback };
    static constexpr int LoopbackRate = 44'100;

    /// Throws when the device can't be opened.
    explicit Mixer(Target target);
    ~Mixer();

    void Add(std::shared_ptr<Voice> voice);
    /// Applies the voices' settings, decodes ahead of them, and drops those that have ended.
    void Feed();
    bool IsIdle() const;
    /// Holds every voice where it is, and lets the device rest.
    void SetPaused(bool value);
    /// With `Target::Loopback`: mixes the next mono samples.
    void Render(std::span<float> samples);

private:
    struct Connection;
    class Stream;

    std::unique_ptr<Connection> connection;
    std::list<Stream> streams;
    std::vector<float> scratch;
    bool paused = false;
};

}  // namespace Tovra
