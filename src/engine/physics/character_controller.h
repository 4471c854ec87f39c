#pragma once

#include "engine/physics/physics.h"

namespace Tovra {

struct ControllerHit : RaycastHit {
    /// Where the character was heading.
    Vec3 moveDirection{0};
};

/// Moves its object as an upright capsule that slides along walls and climbs steps and gentle slopes.
/// Gravity is up to the caller. Lengths are in world units, whatever the object's scale.
class CharacterController final : public Component {
public:
    static void Describe(Class<CharacterController>& c);

    void Move(Vec3 motion);

    /// Raised by Move for each contact, once the object has moved.
    Event<const ControllerHit&> collided;

    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;
    /// The highest step that it climbs.
    float stepOffset = 0.3f;
    /// The steepest slope that it climbs, in degrees.
    float slopeLimit = 45;

private:
    /// Moves `body` until it meets something, and leaves the rest of the way in `motion`.
    std::optional<ControllerHit> Travel(Capsule& body, Vec3& motion);
    void Walk(Capsule& body, Vec3 motion);
    /// Gives the contact that it came to rest on, or last slid along.
    std::optional<ControllerHit> Descend(Capsule& body, float distance, bool slide);
    /// False, with `body` unchanged, when stepping would end too high or on too steep a slope.
    bool WalkOverStep(Capsule& body, Vec3 motion, float drop);
    /// The normal of what the character stands on at that contact; nothing when that is too steep.
    std::optional<Vec3> Footing(const ControllerHit& hit) const;

    std::vector<ControllerHit> contacts;
};

}  // namespace Tovra
