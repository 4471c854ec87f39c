/*
 * Plays one clip at a time on an object and on others found by path from it. Play binds the clip's
 * tracks to their objects and notes which state is playing; in each animation phase Advance moves
 * that state's time, poses the objects and sends the events it passed. `current` is just the clip
 * that Play without a name starts, and playing another by name leaves it unchanged.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/exception.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"

namespace Tovra {
namespace {

// Target i belongs to track i, so `targets` must come from Bind with this same clip. Objects that
// are missing or gone are skipped.
void Pose(const AnimationClip& clip, float time, std::span<const Ref<SceneObject>> targets) {
    for (size_t i = 0; i < targets.size(); ++i) {
        SceneObject* target = targets[i].Get();
        if (!target) continue;
        const AnimationTrack& track = clip.Tracks()[i];
        const Vec4 value = track.Sample(time);
        switch (track.property) {
            case AnimationTrack::Property::Position: target->SetLocalPosition(value); break;
            case AnimationTrack::Property::Scale: target->SetLocalScale(value); break;
            case AnimationTrack::Property::Rotation:
                // The track keeps a rotation as x, y, z, w, but the quaternion takes w first.
                target->SetLocalRotation({value.w, value.x, value.y, value.z});
                break;
        }
    }
}

}  // namespace

void Animation::Describe(Class<Animation>& c) {
    c.Field<&Animation::states>("states");
    c.Field<&Animation::current>("clip");
    c.Field<&Animation::playOnStart>("playOnStart");
    c.Field<&Animation::loop>("loop");
    // Events look up their clip by name, so the clips have to be set before them.
    c.Setter<&Animation::AddClips>("clips");
    c.Setter<&Animation::AddEvents>("events");
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (current.empty()) current = clip->Name();
    states.emplace_back(std::move(clip));
}

void Animation::AddClips(const std::vector<std::shared_ptr<AnimationClip>>& clips) {
    for (const auto& clip : clips) {
        if (!clip) throw FormatException("a clip is empty");
        AddClip(clip);
    }
}

void Animation::AddEvents(const Value& events) {
    for (const Value& event : events.AsArray()) {
        const std::string& clip = event.At("clip").AsString();
        AnimationState* state = Find(clip);
        if (!state) throw FormatException(Format("there is no clip \"{0}\"", clip));
        const Value* frame = event.Find("frame");
        const Value* parameter = event.Find("parameter");
        const std::string& method = event.At("method").AsString();
        const std::string text = parameter ? parameter->AsString() : "";
        // Scenes set fields once every component is there, so whoever will receive the event is.
        const Argument argument = text;
        const bool heard = std::ranges::any_of(Object().Components(), [&](const auto& component) {
            return Type::Of(*component).FindMethod(method, {&argument, 1}) != nullptr;
        });
        if (!heard) {
            throw FormatException(
                Format("clip \"{0}\" calls \"{1}\", a method that no component here has", clip, method));
        }
        // A frame wins over a time and is turned into seconds: frame 15 at 30 frames per second is
        // 0.5.
        state->AddEvent({frame ? frame->AsFloat() / state->Clip().FrameRate() : event.At("time").AsFloat(),
                         method, text});
    }
}

AnimationState* Animation::Find(std::string_view name) {
    const auto found = std::ranges::find(states, name, &AnimationState::Name);
    return found == states.end() ? nullptr : &*found;
}

bool Animation::SetCurrent(std::string_view name) {
    if (!Find(name)) return false;
    current = name;
    return true;
}

void Animation::Play() {
    AnimationState* state = Current();
    if (!state) return;
    // Backward play starts from the end. If the clip is already playing, this alone restarts it,
    // as the call below then returns early without raising `stopped` or `started`.
    state->SetNormalizedTime(state->Speed() < 0 ? 1 : 0);
    Play(current);
}

bool Animation::Play(std::string_view name) {
    const AnimationState* state = Find(name);
    if (!state) return false;
    if (IsPlaying(name)) return true;

    // An index stays right if a listener to `stopped` adds a clip and the vector moves its states;
    // a pointer would not.
    const auto index = static_cast<size_t>(state - states.data());
    Stop();
    playing = index;
    Bind(states[index].Clip(), targets);
    started.Raise(states[index]);
    return true;
}

void Animation::Stop() {
    if (!playing) return;
    AnimationState& state = states[*playing];
    // Cleared before the signal, so that a listener finds nothing playing and may start a clip
    // itself.
    playing.reset();
    state.SetTime(0);
    stopped.Raise(state);
}

bool Animation::Sample(std::string_view name, float time) {
    const AnimationState* state = Find(name);
    if (!state) return false;
    // A list of its own, so that sampling leaves the bindings of the playing clip alone.
    Targets found;
    Bind(state->Clip(), found);
    Pose(state->Clip(), time, found);
    return true;
}

void Animation::OnEnable() {
    Frame::On(Phase::Animation).Subscribe(this, &Animation::Advance);
    if (playOnStart) Play();
}

void Animation::OnDisable() {
    Frame::On(Phase::Animation).Unsubscribe(this);
    Stop();
}

void Animation::Bind(const AnimationClip& clip, Targets& found) const {
    found.clear();
    for (const AnimationTrack& track : clip.Tracks()) {
        // A path that finds nothing still takes its place in the list, or later targets would slip
        // to the wrong tracks.
        found.emplace_back(track.path.empty() ? &Object() : Object().Find(track.path));
    }
}

void Animation::Advance() {
    if (!playing) return;
    AnimationState& state = states[*playing];
    passed.clear();
    const bool goesOn = state.Advance(Time::Delta(), loop, passed);
    // Posed before Stop sets the time back to 0, so a finished clip leaves its objects where it
    // ended.
    Pose(state.Clip(), state.Time(), targets);
    if (!goesOn) Stop();

    // Last, and from copies: a receiver may play another clip or add events.
    for (const AnimationEvent& event : passed) {
        if (Object().SendMessage(event.method, {event.parameter}) == 0 && IsLive()) {
            Log::Error("Clip event [{0}] has no receiver on [{1}]", event.method, Object().Path());
        }
    }
}

}  // namespace Tovra
