/*
 * Decides whether an effect belongs to a clip and to the present moment, and carries it out.
 * AminModifiers::Matches ties an entry to clip names, while ActivityControl::Apply checks the
 * cartridge count and the frame before it switches objects or renderers or asks the state machine
 * to spawn something. Nothing is remembered between calls, so the same call can have another
 * outcome once the machine's count has changed.
 */
#include "product/info_mode/clip_effects.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "product/debugging.h"
#include "product/info_mode/info_mode_state_machine.h"

namespace Zarn {
namespace {

bool Allows(const std::vector<int>& list, int value) {
    return list.empty() || std::ranges::count(list, value) != 0;
}

/// Empty for an empty list.
std::string Condition(std::string_view format, int value, const std::vector<int>& list) {
    std::vector<std::string> numbers;
    for (const int number : list) numbers.push_back(std::to_string(number));
    return list.empty() ? "" : Format(format, value, Join(numbers, ", "));
}

void LogChange(std::string_view format, std::span<const Ref<SceneObject>> objects, bool isActive,
               std::string_view reason) {
    // The flag is tested first, so that no list of names is built while logging is off.
    if (!Debugging::ExtendedLogging || objects.empty()) return;
    std::vector<std::string> names;
    for (const Ref<SceneObject>& object : objects) names.push_back(object ? object->Name() : "?");
    Log::Info(format, Join(names, ", "), isActive, reason);
}

}  // namespace

void ActivityControl::Describe(Class<ActivityControl>& c) {
    c.Field<&ActivityControl::objects>("objects");
    c.Field<&ActivityControl::frames>("frames");
    c.Field<&ActivityControl::bulletsLeft>("bulletsLeft");
    c.Field<&ActivityControl::activityType>("activityType");
    c.Field<&ActivityControl::show>("show");
}

void ActivityControl::Apply(InfoModeStateMachine& machine, int frame) const {
    // Both conditions must hold. With bulletsLeft {1, 3} and no frames, the effect happens at
    // counts 1 and 3 for whatever frame is passed, NoFrame included; one meant for the start of a
    // clip alone has to list -1.
    if (!Allows(bulletsLeft, machine.CurrentBullets()) || !Allows(frames, frame)) return;
    // The allowed values follow the arrow: count 3 with {1, 3} and frame 12 with {12} give
    // "bullets [3->1, 3], frames [12->12]".
    const std::string reason = Condition("bullets [{0}->{1}]", machine.CurrentBullets(), bulletsLeft) +
                               Condition(", frames [{0}->{1}]", frame, frames);
    switch (activityType) {
        case ActivityType::StagentsActivityControl: return SetObjectsActivity(objects, show, reason);
        case ActivityType::StagentsShow: return SetObjectsActivity(objects, true, reason);
        case ActivityType::StagentsHide: return SetObjectsActivity(objects, false, reason);
        case ActivityType::MeshRenderersShow: return SetObjectsMeshRenderersActivity(objects, true, reason);
        case ActivityType::MeshRenderersHide: return SetObjectsMeshRenderersActivity(objects, false, reason);
        // The two spawning types use neither the objects nor `show`.
        case ActivityType::SpawnBullet: return machine.SpawnBullets();
        case ActivityType::SpawnShot: return machine.SpawnShoot();
    }
}

void AminModifiers::Describe(Class<AminModifiers>& c) {
    c.Field<&AminModifiers::name>("name");
    c.Field<&AminModifiers::speedMultiplier>("speedMultiplier");
    c.Field<&AminModifiers::activitys>("activitys");
}

// The entry may be longer than the wanted name, but not the other way round: the entry
// "Reload_Automatic" matches the clip "Reload", while the entry "Reload" does not match the clip
// "Reload_Automatic".
bool AminModifiers::Matches(std::string_view clip, std::string_view prefix) const {
    const std::string wanted = std::string(prefix).append(clip);
    return std::ranges::any_of(Split(name, ';'),
                               [&](std::string_view each) { return each.find(wanted) != each.npos; });
}

void SetObjectsActivity(std::span<const Ref<SceneObject>> objects, bool isActive, std::string_view reason) {
    LogChange("Set Group objects Visibility [{0}], {1}, {2}", objects, isActive, reason);
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

void SetObjectsMeshRenderersActivity(std::span<const Ref<SceneObject>> objects, bool isActive,
                                     std::string_view reason) {
    LogChange("Set Group objects renderers activity [{0}], {1}, {2}", objects, isActive, reason);
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        // Inactive children are included, so that their renderers are already in the right state
        // when they are activated later.
        for (MeshRenderer* renderer : object->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            renderer->SetEnabled(isActive);
        }
    }
}

}  // namespace Zarn
