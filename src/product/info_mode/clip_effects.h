#pragma once

#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "product/prelude.h"

namespace Zarn {

class InfoModeStateMachine;

enum class ActivityType {
    StagentsActivityControl,  ///< Activates or deactivates the objects, as `show` says.
    StagentsShow,
    StagentsHide,
    MeshRenderersShow,
    MeshRenderersHide,
    SpawnBullet,
    SpawnShot
};

/// Something that happens during a clip.
struct ActivityControl {
    static void Describe(Class<ActivityControl>& c);

    /// The frame that stands for the start of a clip.
    static constexpr int NoFrame = -1;

    /// Does nothing unless the frame and the machine's cartridge count are among those listed.
    void Apply(InfoModeStateMachine& machine, int frame) const;

    std::vector<Ref<SceneObject>> objects;
    /// An empty list sets no condition.
    std::vector<int> frames;
    std::vector<int> bulletsLeft;
    ActivityType activityType = ActivityType::StagentsActivityControl;
    bool show = false;
};

/// The effects of some clips.
struct AminModifiers {
    static void Describe(Class<AminModifiers>& c);

    /// Whether one of the names contains the clip's, with its animation's prefix in front.
    bool Matches(std::string_view clip, std::string_view prefix) const;

    /// Clip names, separated by ';'.
    std::string name;
    float speedMultiplier = 1;
    std::vector<ActivityControl> activitys;
};

/// `reason` is for the log. Objects that are gone are skipped.
void SetObjectsActivity(std::span<const Ref<SceneObject>> objects, bool isActive, std::string_view reason);
void SetObjectsMeshRenderersActivity(std::span<const Ref<SceneObject>> objects, bool isActive,
                                     std::string_view reason);

}  // namespace Zarn
