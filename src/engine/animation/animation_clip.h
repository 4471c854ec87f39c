#pragma once

#include <string>
#include <vector>

#include "engine/reflect/codec.h"

namespace Tovra {

/// The keys of one local property of one object.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };
    enum class Interpolation { Step, Linear };

    static void Describe(Class<AnimationTrack>& c);

    /// The value at `time`; the first and the last key hold outside the keyed range.
    Vec4 Sample(float time) const;

    /// Names from the animated object down to the target, joined by '/'; empty for the object itself.
    std::string path;
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    /// Seconds, ascending.
    std::vector<float> times;
    /// (x, y, z, w) for rotations, (x, y, z, 0) otherwise; one for each key.
    std::vector<Vec4> values;
};

/// A named movement. It never changes, so every object that plays it shares it; speed, time and events
/// belong to the AnimationState of each player.
class AnimationClip {
public:
    static constexpr float DefaultFrameRate = 30;

    /// Throws when a track has no keys, keys out of order, too few values or numbers that are not finite.
    AnimationClip(std::string name, std::vector<AnimationTrack> tracks, float frameRate = DefaultFrameRate);

    /// A clip written out in a scene file: `{"name": "Open", "tracks": [...]}`.
    static std::shared_ptr<AnimationClip> FromValue(const Value& value, ReadContext& context);

    const std::string& Name() const { return name; }
    const std::vector<AnimationTrack>& Tracks() const { return tracks; }
    /// Seconds up to the last key.
    float Length() const { return length; }
    /// Frames per second that the clip was authored at. It only turns frame numbers into times: playback is
    /// continuous.
    float FrameRate() const { return frameRate; }

private:
    std::string name;
    std::vector<AnimationTrack> tracks;
    float frameRate;
    float length = 0;
};

}  // namespace Tovra
