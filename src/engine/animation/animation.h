#pragma once

#include <span>

#include "engine/animation/animation_state.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Tovra {

/// Plays one of its clips at a time on its object and those below, in scaled time. A clip that ends, or is
/// cut off, leaves the objects as they are and rewinds to its start.
///
/// Scene files may add `"clips"`, and `"events"`: `{"clip", "time" or "frame", "method", "parameter"}`.
class Animation final : public Component {
public:
    static void Describe(Class<Animation>& c);

    /// The first clip becomes the current one. Pointers to states are good until the next clip is added.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    std::span<AnimationState> States() { return states; }
    /// Null when there is no such clip.
    AnimationState* Find(std::string_view name);

    /// The clip that Play() plays; null without clips.
    AnimationState* Current() { return Find(current); }
    /// False, and nothing changes, when there is no such clip.
    bool SetCurrent(std::string_view name);

    /// Plays the current clip from its start, also when it is playing already.
    void Play();
    /// Plays that clip on from its state's time. False when there is no such clip.
    bool Play(std::string_view name);
    void Stop();
    /// Poses the objects as at that moment of the clip, without playing it. False when there is no such clip.
    bool Sample(std::string_view name, float time);

    bool IsPlaying() const { return playing.has_value(); }
    bool IsPlaying(std::string_view name) const { return playing && states[*playing].Name() == name; }

    Event<const AnimationState&> started;
    /// It ended, or was cut off.
    Event<const AnimationState&> stopped;

    bool playOnStart = false;
    bool loop = false;

private:
    using Targets = std::vector<Ref<SceneObject>>;

    void OnEnable() override;
    void OnDisable() override;

    void AddClips(const std::vector<std::shared_ptr<AnimationClip>>& clips);
    void AddEvents(const Value& events);
    void Bind(const AnimationClip& clip, Targets& found) const;
    void Advance();

    std::vector<AnimationState> states;
    std::string current;
    std::optional<size_t> playing;
    Targets targets;  ///< One for each track of the playing clip.
    std::vector<AnimationEvent> passed;
};

}  // namespace Tovra
