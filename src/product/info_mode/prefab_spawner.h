#pragma once

#include "engine/animation/animation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/behaviour.h"
#include "product/prelude.h"

namespace Zarn {

class InfoModeStateMachine;

/// An active copy of a template, which is usually inactive, at the same size in the world.
SceneObject& SpawnCopy(SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent);

/// Throws out cases and shot effects, as copies of templates that wait where they are to appear.
class InfoModePrefabSpawner final : public Component {
public:
    static void Describe(Class<InfoModePrefabSpawner>& c);

    void Init(InfoModeStateMachine& owner);
    void Spawn(bool isCase);

private:
    /// Cases.
    std::vector<Ref<SceneObject>> PrefabsList;
    /// Shot effects.
    std::vector<Ref<SceneObject>> AdditionalPrefabs;
    float DefaultSpeedScale = 1;
    Ref<InfoModeStateMachine> machine;
};

/// Keeps a spawned object's animation and particles at the speed of the demonstration.
class SpawnsSpeedAdjuster final : public Component {
public:
    static void Describe(Class<SpawnsSpeedAdjuster>& c);

    void SpeedChanged(float value);

    float DefaultSpeedScale = 1;

private:
    void OnCreate() override;

    Ref<Animation> anim;
    Ref<ParticleSystem> particles;
};

/// Destroys its object when its animation has ended or, if it has none, after a while.
class TimedDestructor final : public Behaviour {
public:
    static void Describe(Class<TimedDestructor>& c);

private:
    void OnStart() override { StartRoutine(DestroyWhenDone()); }
    Routine DestroyWhenDone();

    float LiveTime = 10;
};

}  // namespace Zarn
