/*
 * Streams voices to OpenAL. A voice gets a stream with one source and a small set of buffers that
 * go round: Feed takes back those already played, fills them with newly decoded samples and queues
 * them again, and a stream with nothing left is removed. For speakers the device plays on by
 * itself between calls; for loopback, Render feeds and mixes in turns. The streams share one
 * scratch buffer, and their calls go to the context that the constructor made current.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

#include "engine/core/exception.h"

namespace Tovra {
namespace {

// About 0.4 s are decoded ahead, which outlasts any stall of the feeding thread.
constexpr std::size_t FramesPerBuffer = 4096;
constexpr int BuffersPerStream = 4;

}  // namespace

struct Mixer::Connection {
    // Also runs when the mixer's constructor throws, hence the null checks. The context must be
    // let go before it is destroyed, and the device closed last. The mixer declares its streams
    // after the connection, so they are gone by now, having deleted their sources and buffers
    // while the context was still current.
    ~Connection() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

class Mixer::Stream {
public:
    // The decoder refers to bytes inside the voice's clip, so `voice` must stay declared before
    // `decoder`: it is set first and destroyed last.
    explicit Stream(std::shared_ptr<Voice> played) : voice(std::move(played)), decoder(*voice->clip) {
        alGenSources(1, &source);
        alGenBuffers(BuffersPerStream, buffers.data());
        spare.assign(buffers.begin(), buffers.end());
    }
    Stream(const Stream&) = delete;
    ~Stream() {
        // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
        // one.
        alDeleteSources(1, &source);
        alDeleteBuffers(BuffersPerStream, buffers.data());
    }

    /// Returns false once there is nothing left to hear, or the device had no source to spare.
    bool Feed(std::vector<float>& scratch) {
        if (voice->stopped || source == 0) return false;
        alSourcef(source, AL_GAIN, voice->volume);
        alSourcef(source, AL_PITCH, voice->pitch);

        // Read first: a source that runs dry later would be restarted with buffers it has already played.
        const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
        // OpenAL writes the name of the returned buffer into the new element.
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
        while (!spare.empty() && Fill(spare.back(), scratch)) {
            alSourceQueueBuffers(source, 1, &spare.back());
            spare.pop_back();
        }
        // With every buffer spare, nothing is queued and nothing more could be decoded. A clip of
        // 10,000 frames fills three buffers, with 4,096, 4,096 and 1,808 frames, and its stream
        // lasts until all three were played.
        if (spare.size() == buffers.size()) return false;
        if (!playing) alSourcePlay(source);
        return true;
    }

private:
    int Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    bool Fill(ALuint buffer, std::vector<float>& scratch) {
        const AudioClip& clip = *voice->clip;
        scratch.resize(FramesPerBuffer * static_cast<std::size_t>(clip.Channels()));
        std::size_t filled = decoder.Read(scratch);
        // Joins the clip's end to its start within one buffer, so a loop has no gap. A mono clip
        // of 1,000 frames goes in four times, then 96 frames more, and the next buffer goes on
        // from there.
        while (filled < scratch.size() && voice->loop) {
            decoder.Rewind();
            const std::size_t more = decoder.Read(std::span(scratch).subspan(filled));
            // Without this, a clip that yields nothing after rewinding would keep the loop going
            // forever.
            if (more == 0) break;
            filled += more;
        }
        if (filled == 0) return false;
        // OpenAL copies the samples, so the next buffer can reuse `scratch`.
        alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                     scratch.data(), static_cast<ALsizei>(filled * sizeof(float)), clip.SampleRate());
        return true;
    }

    std::shared_ptr<Voice> voice;
    AudioDecoder decoder;
    ALuint source = 0;
    std::array<ALuint, BuffersPerStream> buffers{};
    std::vector<ALuint> spare;
};

Mixer::Mixer(Target target) : connection(std::make_unique<Connection>()) {
    // Nothing is placed in space, so headphone filtering would only colour the sound.
    std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
    if (target == Target::Loopback) {
        connection->device = alcLoopbackOpenDeviceSOFT(nullptr);
        // A loopback device has no format of its own; this one matches the mono floats that Render
        // hands out.
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate});
    } else {
        connection->device = alcOpenDevice(nullptr);
    }
    // Zero ends the attribute list.
    attributes.push_back(0);
    if (connection->device) connection->context = alcCreateContext(connection->device, attributes.data());
    if (!connection->context || !alcMakeContextCurrent(connection->context))
        throw Exception("No sound device could be opened");
}

Mixer::~Mixer() = default;

void Mixer::Add(std::shared_ptr<Voice> voice) { streams.emplace_back(std::move(voice)); }

void Mixer::Feed() {
    streams.remove_if([&](Stream& stream) { return !stream.Feed(scratch); });
}

bool Mixer::IsIdle() const { return paused || streams.empty(); }

void Mixer::SetPaused(bool value) {
    // The feeding thread calls this each round, and the device should hear of changes only.
    if (paused == value) return;
    paused = value;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(connection->device);
}

void Mixer::Render(std::span<float> samples) {
    while (!samples.empty()) {
        // Pieces of 1,024 samples, so that buffers are refilled in between: at pitch 4 a piece
        // uses up 4,096 frames of a 44,100 Hz clip, one buffer of the four.
        const std::size_t count = std::min(samples.size(), FramesPerBuffer / 4);
        Feed();
        alcRenderSamplesSOFT(connection->device, samples.data(), static_cast<ALCsizei>(count));
        samples = samples.subspan(count);
    }
}

}  // namespace Tovra
