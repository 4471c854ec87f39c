/*
 * Takes voices to a mixer. Speakers puts them in a list under its mutex, and a feeder thread,
 * which alone holds the mixer, collects them; Loopback mixes on the caller's thread when it is
 * listened to. The output made last is the current one.
 */
#include "engine/audio/audio_output.h"

#include <chrono>

#include "engine/core/exception.h"
#include "engine/core/log.h"

namespace Tovra {
namespace {

constexpr std::chrono::milliseconds FeedInterval{15};

AudioOutput* current = nullptr;

}  // namespace

AudioOutput::AudioOutput() { current = this; }

AudioOutput::~AudioOutput() {
    // A newer output may have taken over, and then stays.
    if (current == this) current = nullptr;
}

AudioOutput* AudioOutput::Current() { return current; }

void Speakers::Play(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(mutex);
    if (unavailable) return;
    pending.push_back(std::move(voice));
    changed = true;
    wake.notify_one();
    // `changed` is already set, so the thread's first wait ends at once.
    if (!feeder.joinable()) feeder = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void Speakers::SetPaused(bool value) {
    const std::scoped_lock lock(mutex);
    paused = value;
    changed = true;
    wake.notify_one();
}

void Speakers::Run(const std::stop_token& stop) {
    try {
        Mixer mixer(Mixer::Target::Speakers);
        Feed(mixer, stop);
    } catch (const std::exception& error) {
        Log::Warning("{0}; running without sound", error.what());
        const std::scoped_lock lock(mutex);
        // Stays set, so Play drops later voices instead of piling them up.
        unavailable = true;
        pending.clear();
    }
}

void Speakers::Feed(Mixer& mixer, const std::stop_token& stop) {
    std::vector<std::shared_ptr<Voice>> started;
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex);
        // With nothing to play, or paused, it sleeps until something changes; otherwise it wakes
        // every 15 ms to refill buffers.
        if (mixer.IsIdle())
            wake.wait(lock, stop, [&] { return changed; });
        else
            wake.wait_for(lock, stop, FeedInterval, [&] { return changed; });
        changed = false;
        // Trades the empty list for the waiting one, so the decoding below runs without the lock
        // and Play need not wait for it.
        started.swap(pending);
        const bool pause = paused;
        lock.unlock();

        for (auto& voice : started) mixer.Add(std::move(voice));
        started.clear();
        mixer.SetPaused(pause);
        mixer.Feed();
    }
}

std::vector<float> Loopback::Listen(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * Mixer::LoopbackRate));
    mixer.Render(samples);
    return samples;
}

}  // namespace Tovra
