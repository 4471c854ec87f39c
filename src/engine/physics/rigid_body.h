#pragma once

#include "engine/physics/physics.h"

namespace Tovra {

/// Moves its object by forces, in scaled time, as the sphere of its SphereCollider or else as a point. Its
/// whole path is swept, so no speed carries it through a collider: it stops at one and slides on along it.
class RigidBody final : public Component {
public:
    static void Describe(Class<RigidBody>& c);

    /// Acts for this frame.
    void AddForce(Vec3 worldForce) { force += worldForce; }
    void AddRelativeForce(Vec3 localForce) { AddForce(Object().Rotation() * localForce); }

    /// It has run into a collider that it did not press against in the frame before.
    Event<const RaycastHit&> collided;

    Vec3 velocity{0};
    float mass = 1;
    bool useGravity = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Advance();

    Vec3 force{0};
    Ref<Collider> touched;
};

}  // namespace Tovra
