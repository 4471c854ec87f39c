#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/asset.h"

namespace Tovra {

/// A mono or stereo sound file. It stays encoded in memory and is decoded piece by piece while it plays.
class AudioClip : public Asset<AudioClip> {
public:
    static std::shared_ptr<AudioClip> Load(AssetSource& source, const std::string& path);

    /// Reads the header only. Throws FormatException when it is no sound that can be played.
    AudioClip(std::string name, Bytes file);

    /// The file's name without folder and extension.
    const std::string& Name() const { return name; }
    /// Seconds at pitch 1.
    float Length() const { return length; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }

private:
    friend class AudioDecoder;

    std::string name;
    Bytes file;
    float length = 0;
    int channels = 0;
    int sampleRate = 0;
};

/// One pass through a clip, which must outlive it. Decoders of one clip may run on different threads.
class AudioDecoder {
public:
    explicit AudioDecoder(const AudioClip& clip);
    ~AudioDecoder();

    /// Fills `samples`, channels interleaved, and returns how many it wrote: fewer at the end of the clip,
    /// and where the file is damaged.
    std::size_t Read(std::span<float> samples);
    void Rewind();

private:
    friend class AudioClip;
    struct File;
    std::unique_ptr<File> file;
};

}  // namespace Tovra
