#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/controls/text_input.h"
#include "product/prelude.h"

namespace Zarn {

/// Sends a bullet down the range with each shot.
class InfoModeBullerShooter final : public Component {
public:
    static void Describe(Class<InfoModeBullerShooter>& c);

    void Shoot();

private:
    /// A template with an InfoModeFlyingBullet.
    Ref<SceneObject> BulletToSpawn;
    Ref<SceneObject> ShootingSource;
    /// While it holds a number, that stands for BulletSpeed.
    Ref<TextInput> BulletSpeedInput;
    int BulletSpeed = 750;
    /// Degrees.
    float BulletSpread = 0;
};

/// Flies and spins until it is out of range, or leaves a hole in what it hits. Only one with a RigidBody
/// hits.
class InfoModeFlyingBullet final : public Behaviour {
public:
    static void Describe(Class<InfoModeFlyingBullet>& c);

    /// Units per second or, with a rigid body, the force that drives it.
    float Speed = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void SpeedChanged(float value) { speedFactor = value; }
    void OnCollision(const RaycastHit& hit);

    /// Degrees per second.
    float rollingSpeed = 50;
    float distanceToLive = 400;
    Ref<SceneObject> DecalToSpawn;

    Ref<RigidBody> rigid;
    float speedFactor = 1;
    Vec3 startingForward{0};
    Vec3 lastPosition{0};
    float livedDistance = 0;
};

/// A bullet hole: it shows one cell of its texture sheet, picked at random, and goes after a while.
class RandomTextureForDecal final : public Behaviour {
public:
    static void Describe(Class<RandomTextureForDecal>& c);

private:
    void OnStart() override;
    Routine Expire();

    int MaxX = 3;
    int MaxY = 3;
    float Step = 0.35f;
    Ref<MeshRenderer> TargetRenderer;
    float TimeToLive = 300;
};

}  // namespace Zarn
