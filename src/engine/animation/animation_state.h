#pragma once

#include "engine/animation/animation_clip.h"

namespace Tovra {

/// A call that a clip makes when it passes a moment, in either direction. It goes to every component of the
/// animated object that describes a method of that name.
struct AnimationEvent {
    /// Seconds; one beyond the clip's length counts as at its end.
    float time = 0;
    std::string method;
    /// For a method that takes a text.
    std::string parameter;
};

/// One player's view of a clip. It lives as long as its Animation, and so do the events added to it.
class AnimationState {
public:
    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip) : clip(std::move(clip)) {}

    const AnimationClip& Clip() const { return *clip; }
    const std::string& Name() const { return clip->Name(); }
    float Length() const { return clip->Length(); }

    /// Negative plays backwards; 0 holds the clip, which still counts as playing.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// Seconds into the clip. Setting it skips the events on the way.
    float Time() const { return static_cast<float>(time); }
    void SetTime(float value);
    float NormalizedTime() const { return Length() > 0 ? Time() / Length() : 0; }
    void SetNormalizedTime(float value) { SetTime(value * Length()); }

    /// Events of one moment fire in the order they were added.
    void AddEvent(AnimationEvent event);

private:
    friend class Animation;

    /// Moves on by `seconds` at its speed and appends the events passed. False once it has reached its end.
    bool Advance(float seconds, bool loop, std::vector<AnimationEvent>& passed);
    void MoveTo(double goal, bool forward, std::vector<AnimationEvent>& passed);

    std::shared_ptr<const AnimationClip> clip;
    std::vector<AnimationEvent> events;
    double time = 0;
    float speed = 1;
    bool justPlaced = true;  ///< The events exactly at `time` have yet to fire.
};

}  // namespace Tovra
