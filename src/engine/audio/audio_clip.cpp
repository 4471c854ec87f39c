/*
 * Checks an encoded sound once when it is loaded, keeps the bytes as they are, and decodes them on
 * request through libsndfile. The library reads through callbacks over those bytes, not from disk.
 * The clip's constructor opens them briefly for the header, and a decoder opens them again with a
 * position of its own, which is how several decoders can share one clip.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/exception.h"

namespace Tovra {
namespace {

constexpr int LowestSampleRate = 4'000;
constexpr int HighestSampleRate = 192'000;
constexpr sf_count_t LongestSeconds = 3'600;

}  // namespace

/// The encoded bytes, offered to libsndfile as a file.
struct AudioDecoder::File {
    // The library gets `this` as the callbacks' data and calls them while it opens, so `position`
    // has to be set by then and the object must stay at its address.
    explicit File(const Bytes& bytes) : bytes(bytes) {
        SF_VIRTUAL_IO io{Size, Seek, Read, nullptr, Tell};
        handle = sf_open_virtual(&io, SFM_READ, &info, this);
    }
    File(const File&) = delete;
    ~File() {
        if (handle) sf_close(handle);
    }

    static sf_count_t Size(void* self) { return std::ssize(static_cast<File*>(self)->bytes); }
    static sf_count_t Tell(void* self) { return static_cast<File*>(self)->position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t size = Size(self);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : size;
        // Keeps the position between 0 and the size, which Read relies on: in 100 bytes, moving 90
        // on from 30 ends at 100.
        return static_cast<File*>(self)->position = base + std::clamp(offset, -base, size - base);
    }

    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        File& file = *static_cast<File*>(self);
        count = std::clamp<sf_count_t>(count, 0, Size(self) - file.position);
        std::copy_n(file.bytes.begin() + file.position, count, static_cast<Bytes::value_type*>(into));
        file.position += count;
        return count;
    }

    const Bytes& bytes;
    sf_count_t position = 0;
    SF_INFO info{};
    SNDFILE* handle = nullptr;
};

std::shared_ptr<AudioClip> AudioClip::Load(AssetSource& source, const std::string& path) {
    return std::make_shared<AudioClip>(std::string(Assets::NameOf(path)), source.Read(path));
}

AudioClip::AudioClip(std::string name, Bytes bytes) : name(std::move(name)), file(std::move(bytes)) {
    // The library knows dozens of other formats, which outside data has no business reaching.
    if (!AsText(file).starts_with("RIFF") && !AsText(file).starts_with("OggS"))
        throw FormatException("the sound is neither WAV nor Ogg");
    // Closed again on leaving, also when a check below throws.
    const AudioDecoder::File opened(file);
    const SF_INFO& info = opened.info;
    if (!opened.handle) throw FormatException(sf_strerror(nullptr));
    if (info.channels > 2) throw FormatException("the sound has more than two channels");
    if (info.samplerate < LowestSampleRate || info.samplerate > HighestSampleRate)
        throw FormatException("the sound's sample rate is out of range");
    if (info.frames <= 0) throw FormatException("the sound is empty");
    // The rate was checked above, so this can't divide by zero. The division drops the fraction,
    // so 3,600.9 seconds still pass.
    if (info.frames / info.samplerate > LongestSeconds)
        throw FormatException("the sound is longer than an hour, or cut short");

    channels = info.channels;
    sampleRate = info.samplerate;
    // A frame holds one sample per channel: 88,200 frames at 44,100 Hz are 2 seconds, mono or
    // stereo.
    length = static_cast<float>(info.frames) / static_cast<float>(sampleRate);
}

AudioDecoder::AudioDecoder(const AudioClip& clip) : file(std::make_unique<File>(clip.file)) {}

AudioDecoder::~AudioDecoder() = default;

std::size_t AudioDecoder::Read(std::span<float> samples) {
    const sf_count_t count = sf_read_float(file->handle, samples.data(), std::ssize(samples));
    // A negative count would become a huge one in the cast.
    return static_cast<std::size_t>(std::max<sf_count_t>(count, 0));
}

void AudioDecoder::Rewind() { sf_seek(file->handle, 0, SEEK_SET); }

}  // namespace Tovra
