/*
 * Advances a body in each physics phase while it is enabled. Force and gravity change the
 * velocity, a sweep along the resulting motion finds where to stop, and a contact takes away the
 * part of the velocity that points into the surface. `touched` carries the collider over to the
 * next step, so that `collided` marks a new contact and not a lasting one.
 */
#include "engine/physics/rigid_body.h"

#include "engine/scene/frame.h"

namespace Tovra {
namespace {

constexpr Vec3 Gravity{0, -9.81f, 0};
constexpr float PointRadius = 0.002f;

}  // namespace

void RigidBody::Describe(Class<RigidBody>& c) {
    c.Field<&RigidBody::velocity>("velocity");
    c.Field<&RigidBody::mass>("mass");
    c.Field<&RigidBody::useGravity>("useGravity");
}

void RigidBody::OnEnable() { Frame::On(Phase::Physics).Subscribe(this, &RigidBody::Advance); }

void RigidBody::OnDisable() { Frame::On(Phase::Physics).Unsubscribe(this); }

void RigidBody::Advance() {
    // Taken before the return below, so forces added while time stands still are dropped instead
    // of piling up.
    const Vec3 push = std::exchange(force, Vec3(0));
    if (Time::Delta() == 0) return;
    if (mass > 0) velocity += push / mass * Time::Delta();
    if (useGravity) velocity += Gravity * Time::Delta();

    SceneObject& object = Object();
    const auto* sphere = object.GetComponent<SphereCollider>();
    const Capsule body = sphere ? sphere->InWorld() : Capsule{object.Position(), PointRadius};
    const Vec3 motion = velocity * Time::Delta();
    const std::optional<RaycastHit> hit = Physics::Sweep(body, motion, object);
    object.SetPosition(object.Position() + (hit ? Normalized(motion) * hit->distance : motion));

    // Set to null on a miss as well, so leaving a collider and coming back raises the event again.
    const Ref<Collider> before = std::exchange(touched, hit ? hit->collider : nullptr);
    if (!hit) return;
    velocity -= hit->normal * glm::dot(velocity, hit->normal);
    if (touched != before) collided.Raise(*hit);
}

}  // namespace Tovra
