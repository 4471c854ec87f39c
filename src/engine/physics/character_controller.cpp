/*
 * Moves a capsule by repeated sweeps and writes the object's position once, at the end. Move
 * either rises and then walks, or tries to walk over a step and, failing that, walks level and
 * descends. The work is done on a local Capsule while Travel adds contacts to `contacts`, which
 * Move clears at its start and raises as events after the position is set.
 */
#include "engine/physics/character_controller.h"

#include <cmath>

namespace Tovra {
namespace {

/// The gap kept to every surface, so that the next sweep does not start in contact.
constexpr float Skin = 0.01f;
constexpr int MostSlides = 4;
/// Of straight into a collider that holds characters, in degrees: a heading nearer than this stops.
constexpr float HeldWithin = 45;

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

void CharacterController::Describe(Class<CharacterController>& c) {
    c.Field<&CharacterController::center>("center");
    c.Field<&CharacterController::radius>("radius");
    c.Field<&CharacterController::height>("height");
    c.Field<&CharacterController::stepOffset>("stepOffset");
    c.Field<&CharacterController::slopeLimit>("slopeLimit");
}

void CharacterController::Move(Vec3 motion) {
    // The half height leaves out the round caps: height 2 and radius 0.5 give 0.5. A height below
    // twice the radius gives 0, which is a sphere.
    Capsule body{Object().Position() + center, radius, std::max(height / 2 - radius, 0.0f)};
    contacts.clear();
    if (motion.y > 0) {
        Vec3 rise = Axes::Up * motion.y;
        Travel(body, rise);
        Walk(body, Level(motion));
    } else if (Level(motion) == Vec3(0) || !WalkOverStep(body, Level(motion), -motion.y)) {
        Walk(body, Level(motion));
        Descend(body, -motion.y, true);
    }
    Object().SetPosition(body.center - center);

    // By index and by copy: a handler may move the character again.
    for (size_t i = 0; i < contacts.size(); ++i) collided.Raise(ControllerHit(contacts[i]));
}

std::optional<ControllerHit> CharacterController::Travel(Capsule& body, Vec3& motion) {
    const Vec3 direction = Normalized(motion);
    const float length = glm::length(motion);
    // Looks Skin further than the way to go, so that a surface just past the end still keeps its
    // gap: a length of 0.1 with a hit at 0.105 covers 0.095. The clamp keeps a body that is
    // already closer than Skin from being moved backwards.
    const std::optional<RaycastHit> hit = Physics::Sweep(body, direction * (length + Skin), Object());
    const float covered = hit ? Clamp(hit->distance - Skin, 0.0f, length) : length;
    body.center += direction * covered;
    motion = direction * (length - covered);
    if (!hit) return std::nullopt;
    return contacts.emplace_back(ControllerHit{*hit, direction});
}

void CharacterController::Walk(Capsule& body, Vec3 motion) {
    const Vec3 wanted = motion;
    // Ends once the slides have used up the motion or turned it against the wanted heading, as in
    // a tight corner, which prevents jitter between two walls.
    for (int slide = 0; slide < MostSlides && glm::dot(motion, wanted) > 0; ++slide) {
        const std::optional<ControllerHit> hit = Travel(body, motion);
        if (!hit) return;
        const bool climbs = hit->normal.y >= std::cos(Radians(slopeLimit));
        // A slope that can be climbed keeps its full normal, so the slide below turns the motion
        // uphill. A steeper one counts as an upright wall, or the slide would carry the character
        // up it.
        const Vec3 normal = climbs ? hit->normal : Normalized(Level(hit->normal));
        if (!climbs && hit->collider && hit->collider->holdsCharacters &&
            glm::dot(Normalized(Level(wanted)), -normal) > std::cos(Radians(HeldWithin)))
            return;
        motion -= normal * glm::dot(motion, normal);
    }
}

std::optional<ControllerHit> CharacterController::Descend(Capsule& body, float distance, bool slide) {
    Vec3 motion = -Axes::Up * distance;
    std::optional<ControllerHit> ground;
    for (int i = 0; i < MostSlides; ++i) {
        const std::optional<ControllerHit> hit = Travel(body, motion);
        if (!hit) break;
        ground = hit;
        const std::optional<Vec3> footing = Footing(*hit);
        // Handlers get the normal of the tread, while `ground` keeps that of the edge, by which
        // WalkOverStep recognises a ledge.
        if (footing) contacts.back().normal = *footing;
        if (!slide || footing) break;
        motion -= hit->normal * glm::dot(motion, hit->normal);
    }
    return ground;
}

bool CharacterController::WalkOverStep(Capsule& body, Vec3 motion, float drop) {
    Capsule trial = body;
    Vec3 lift = Axes::Up * stepOffset;
    Travel(trial, lift);
    contacts.clear();  // The lift is no real move, so a ceiling that ends it is no contact.
    Walk(trial, motion);
    // Takes back whatever height the lift and walk gained, then adds the drop: a lift of 0.3, a
    // level walk and a drop of 0.02 descend by up to 0.32.
    const std::optional<ControllerHit> ground = Descend(trial, trial.center.y - body.center.y + drop, false);

    const float feet = body.center.y - body.halfHeight - body.radius;
    const bool onLedge = ground && ground->normal.y < std::cos(Radians(slopeLimit));
    // Finding no ground is a success too: the character has walked out over a drop. On an edge the
    // round bottom can rest beside the contact, so the height of the contact point is compared,
    // not that of the capsule.
    if (ground && (!Footing(*ground) || (onLedge && ground->point.y > feet + stepOffset))) {
        contacts.clear();
        return false;
    }
    body = trial;
    return true;
}

std::optional<Vec3> CharacterController::Footing(const ControllerHit& hit) const {
    const float leastUp = std::cos(Radians(slopeLimit));
    if (hit.normal.y >= leastUp) return hit.normal;

    // On the edge of a step the contact is steep, though the tread just beyond it is level.
    const Ray probe{hit.point - Normalized(Level(hit.normal)) * Skin + Axes::Up * radius, -Axes::Up};
    // The ray starts one radius above the contact, moved Skin inwards past the edge, and ends one
    // radius below it.
    const std::optional<SurfaceHit> tread = hit.collider->Raycast(probe, 2 * radius);
    return tread && tread->normal.y >= leastUp ? std::optional(tread->normal) : std::nullopt;
}

}  // namespace Tovra
