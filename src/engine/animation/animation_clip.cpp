/*
 * Samples keyed tracks and gathers them into clips. Tracks come from code or, through reflection,
 * from a scene file, and the clip's constructor checks them before the clip can be used. Sampling
 * relies on that check: it takes for granted at least one key, ascending times and a value for
 * each time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/reflect/class.h"

namespace Tovra {
namespace {

bool IsFinite(Vec4 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

bool IsSound(const AnimationTrack& track) {
    const auto isTime = [](float time) { return std::isfinite(time) && time >= 0; };
    return !track.times.empty() && track.values.size() == track.times.size() &&
           std::ranges::all_of(track.times, isTime) && std::ranges::is_sorted(track.times) &&
           std::ranges::all_of(track.values, IsFinite);
}

Quat AsRotation(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

}  // namespace

void AnimationTrack::Describe(Class<AnimationTrack>& c) {
    c.Field<&AnimationTrack::path>("path");
    c.Field<&AnimationTrack::property>("property");
    c.Field<&AnimationTrack::interpolation>("interpolation");
    c.Field<&AnimationTrack::times>("times");
    c.Field<&AnimationTrack::values>("values");
}

Vec4 AnimationTrack::Sample(float time) const {
    // Index of the first key later than `time`. Of several keys at one moment the last one counts,
    // which lets a track jump.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    if (next == 0) return values.front();
    const Vec4 from = values[next - 1];
    if (next == times.size() || interpolation == Interpolation::Step || time == times[next - 1]) return from;

    // The next key is strictly later than `time`, so the divisor is above zero. Keys at 1 and 3
    // sampled at 2.5 give 0.75.
    const float t = (time - times[next - 1]) / (times[next] - times[next - 1]);
    if (property != Property::Rotation) return from + (values[next] - from) * t;
    const Quat turned = Slerp(AsRotation(from), AsRotation(values[next]), t);
    return {turned.x, turned.y, turned.z, turned.w};
}

AnimationClip::AnimationClip(std::string name, std::vector<AnimationTrack> tracks, float frameRate)
    : name(std::move(name)), tracks(std::move(tracks)), frameRate(frameRate) {
    // The parameter of this name has been moved from, hence `this->`.
    for (const AnimationTrack& track : this->tracks) {
        if (!IsSound(track)) {
            throw FormatException(Format("Clip [{0}] has damaged keys for [{1}]", this->name, track.path));
        }
        // The longest track decides; a clip without tracks keeps length 0.
        length = std::max(length, track.times.back());
    }
}

std::shared_ptr<AnimationClip> AnimationClip::FromValue(const Value& value, ReadContext& context) {
    std::vector<AnimationTrack> tracks;
    ReadValue(tracks, value.At("tracks"), context);
    return std::make_shared<AnimationClip>(value.At("name").AsString(), std::move(tracks));
}

}  // namespace Tovra
