/*
 * Fires bullet copies, moves them and leaves holes where they hit. The shooter sets a copy's speed
 * and direction; the bullet then scales its motion by the state machine's animation speed, so that
 * it follows slow motion, and destroys itself after a hit that leaves a hole or after a set
 * distance. The hole picks a random part of its texture and removes itself after a time.
 */
#include "product/info_mode/flying_bullet.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "product/info_mode/info_mode_state_machine.h"
#include "product/info_mode/prefab_spawner.h"

namespace Zarn {
namespace {

/// How far a hole is lifted off the surface, against the hit object's right axis.
constexpr float DecalLift = 0.05f;

}  // namespace

void InfoModeBullerShooter::Describe(Class<InfoModeBullerShooter>& c) {
    c.Field<&InfoModeBullerShooter::BulletToSpawn>("BulletToSpawn");
    c.Field<&InfoModeBullerShooter::ShootingSource>("ShootingSource");
    c.Field<&InfoModeBullerShooter::BulletSpeedInput>("BulletSpeedInput");
    c.Field<&InfoModeBullerShooter::BulletSpeed>("BulletSpeed");
    c.Field<&InfoModeBullerShooter::BulletSpread>("BulletSpread");
}

void InfoModeBullerShooter::Shoot() {
    if (!BulletToSpawn) return;
    const auto stray = [&] { return Random::Range(-BulletSpread, BulletSpread); };
    // The stray angles are drawn separately for each axis and multiplied on the right, so they
    // turn the bullet about the source's own axes.
    const Quat rotation = ShootingSource->Rotation() * FromEuler({stray(), stray(), stray()});
    // Without an input field, or with text that gives no number, BulletSpeed is used.
    const std::optional<int> typed = BulletSpeedInput ? ParseInt(BulletSpeedInput->GetText()) : std::nullopt;
    SceneObject& copy = SpawnCopy(*BulletToSpawn, ShootingSource->Position(), rotation, &Object());
    Ref<InfoModeFlyingBullet>(copy.GetComponent<InfoModeFlyingBullet>())->Speed = typed.value_or(BulletSpeed);
}

void InfoModeFlyingBullet::Describe(Class<InfoModeFlyingBullet>& c) {
    c.Field<&InfoModeFlyingBullet::rollingSpeed>("rollingSpeed");
    c.Field<&InfoModeFlyingBullet::distanceToLive>("distanceToLive");
    c.Field<&InfoModeFlyingBullet::DecalToSpawn>("DecalToSpawn");
}

void InfoModeFlyingBullet::OnStart() {
    startingForward = Object().Forward();
    lastPosition = Object().Position();
    // Read once here, because the subscription tells of later changes only.
    speedFactor = InfoModeStateMachine::Instance->AnimationSpeed();
    InfoModeStateMachine::OnSpeedChanged.Subscribe(this, &InfoModeFlyingBullet::SpeedChanged);
    rigid = Object().GetComponent<RigidBody>();
    if (rigid) rigid->collided.Subscribe(this, &InfoModeFlyingBullet::OnCollision);
}

void InfoModeFlyingBullet::OnUpdate() {
    SceneObject& bullet = Object();
    const float currentSpeed = Speed * speedFactor;
    if (rigid) {
        rigid->AddRelativeForce(Axes::Forward * currentSpeed);
    } else {
        // Without a rigid body the step is scaled by the frame time: speed 10 at factor 0.5 over
        // 0.02 seconds moves it by 0.1.
        bullet.SetPosition(bullet.Position() + startingForward * (Time::Delta() * currentSpeed));
    }
    // Adds up the path from the positions themselves, so it holds for both ways of moving.
    livedDistance += glm::distance(std::exchange(lastPosition, bullet.Position()), bullet.Position());
    bullet.SetRotation(bullet.Rotation() *
                       AngleAxis(rollingSpeed * speedFactor * Time::Delta(), Axes::Forward));
    if (livedDistance > distanceToLive) bullet.Destroy();
}

void InfoModeFlyingBullet::OnCollision(const RaycastHit& hit) {
    // Without a decal, a hit does not end the bullet's flight.
    if (!DecalToSpawn) return;
    SceneObject& target = hit.collider->Object();
    SpawnCopy(*DecalToSpawn, hit.point - target.Right() * DecalLift, target.Rotation(), &target);
    Object().Destroy();
}

void RandomTextureForDecal::Describe(Class<RandomTextureForDecal>& c) {
    c.Field<&RandomTextureForDecal::MaxX>("MaxX");
    c.Field<&RandomTextureForDecal::MaxY>("MaxY");
    c.Field<&RandomTextureForDecal::Step>("Step");
    c.Field<&RandomTextureForDecal::TargetRenderer>("TargetRenderer");
    c.Field<&RandomTextureForDecal::TimeToLive>("TimeToLive");
}

void RandomTextureForDecal::OnStart() {
    // Started before the early return below, so that a decal without a material expires too.
    StartRoutine(Expire());
    const Materials& materials = TargetRenderer->SharedMaterials();
    if (materials.empty() || !materials[0]) return;
    // The offset goes into a copy, since a change to the shared material would show on other
    // objects that use it. With a Step of 0.25, draws of 2 and 1 give the offset (0.5, 0.25).
    auto material = std::make_shared<Material>(*materials[0]);
    material->textureOffset = Vec2{Random::Range(0, MaxX), Random::Range(0, MaxY)} * Step;
    TargetRenderer->SetSharedMaterials({std::move(material)});
}

Routine RandomTextureForDecal::Expire() {
    co_await Seconds{TimeToLive};
    Object().Destroy();
}

}  // namespace Zarn
