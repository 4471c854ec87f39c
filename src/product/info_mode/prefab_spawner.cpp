/*
 * Puts short-lived copies of randomly chosen templates into the scene. Spawn picks and places a
 * copy, then adds one component that ties it to the demonstration's speed and another that removes
 * it. The machine's current speed is handed to the copy at once, and later changes reach it
 * through the static OnSpeedChanged event. Init must come before Spawn, which reads the speed from
 * the machine.
 */
#include "product/info_mode/prefab_spawner.h"

#include "engine/device/device.h"
#include "product/info_mode/info_mode_state_machine.h"

namespace Zarn {

SceneObject& SpawnCopy(SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    // Cloned beside the original and only then moved to the new parent, which keeps its size in
    // the world. Position and rotation follow the change of parent, and activation comes last, so
    // that nothing starts in the wrong place.
    SceneObject& copy = original.Clone(original.Parent());
    copy.SetParent(parent);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.SetActive(true);
    return copy;
}

void InfoModePrefabSpawner::Describe(Class<InfoModePrefabSpawner>& c) {
    c.Field<&InfoModePrefabSpawner::PrefabsList>("PrefabsList");
    c.Field<&InfoModePrefabSpawner::AdditionalPrefabs>("AdditionalPrefabs");
    c.Field<&InfoModePrefabSpawner::DefaultSpeedScale>("DefaultSpeedScale");
}

void InfoModePrefabSpawner::Init(InfoModeStateMachine& owner) { machine = owner; }

void InfoModePrefabSpawner::Spawn(bool isCase) {
    const auto& templates = isCase ? PrefabsList : AdditionalPrefabs;
    if (templates.empty()) return;
    SceneObject& original = *templates[Random::Range(0, static_cast<int>(templates.size()))];
    // A case becomes a child of the spawner, while a shot effect gets no parent and does not move
    // with it.
    SceneObject& copy = SpawnCopy(original, original.Position(), original.Rotation() * Object().Rotation(),
                                  isCase ? &Object() : nullptr);
    copy.AddComponent<TimedDestructor>();
    auto& adjuster = copy.AddComponent<SpawnsSpeedAdjuster>();
    if (isCase) adjuster.DefaultSpeedScale = DefaultSpeedScale;
    // Comes after DefaultSpeedScale is set, because the two are multiplied: a scale of 2 at speed
    // 0.25 plays at 0.5.
    adjuster.SpeedChanged(machine->AnimationSpeed());
}

void SpawnsSpeedAdjuster::Describe(Class<SpawnsSpeedAdjuster>& c) {
    c.Field<&SpawnsSpeedAdjuster::DefaultSpeedScale>("DefaultSpeedScale");
}

void SpawnsSpeedAdjuster::OnCreate() {
    anim = Object().GetComponentInChildren<Animation>();
    particles = Object().GetComponent<ParticleSystem>();
    InfoModeStateMachine::OnSpeedChanged.Subscribe(this, &SpawnsSpeedAdjuster::SpeedChanged);
}

void SpawnsSpeedAdjuster::SpeedChanged(float value) {
    if (anim && anim->Current()) anim->Current()->SetSpeed(DefaultSpeedScale * value);
    if (particles) particles->SetPlaybackSpeed(DefaultSpeedScale * value);
}

void TimedDestructor::Describe(Class<TimedDestructor>& c) { c.Field<&TimedDestructor::LiveTime>("LiveTime"); }

Routine TimedDestructor::DestroyWhenDone() {
    const Ref<Animation> anim = Object().GetComponentInChildren<Animation>();
    // LiveTime counts only without an animation. With one, the object lasts as long as the clip
    // plays, so slow motion does not cut it short.
    if (!anim) co_await Seconds{LiveTime};
    while (anim && anim->IsPlaying()) co_await NextFrame{};
    Object().Destroy();
}

}  // namespace Zarn
