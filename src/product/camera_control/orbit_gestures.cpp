/*
 * Tells a two-finger pan from a pinch, and turns a pinch's reach into a camera distance and a
 * shift of the target. ZoomTrack works on a place, which is push minus distance: At goes from
 * reach through Free and Softened, and Reach goes back through Unsoftened and ReachOfFree. Each
 * pair must stay inverse, so a change to one formula needs the matching change in the other.
 * Nothing here remembers a gesture: the caller keeps the reach and the fingers' positions.
 */
#include "product/camera_control/orbit_gestures.h"

#include "engine/device/screen.h"

namespace Zarn {
namespace {

constexpr float CmToInchConversionMult = 0.393701f;
constexpr float InchToCM = 2.54f;

bool SameSign(float a, float b) { return (a >= 0) == (b >= 0); }

/// Each finger by half the length of its way, whichever way it went.
bool BothTravelled(Vec2 a, Vec2 b, float pixels) {
    return glm::length(a) / 2 >= pixels && glm::length(b) / 2 >= pixels;
}

bool TravelTogether(Vec2 a, Vec2 b) {
    // The braces pick the overload that returns values; the two-argument one would return
    // references to temporaries. Lengths of 10 and 5 pixels still count as together, 10 and 4 do
    // not.
    const auto [shorter, longer] = std::minmax({glm::length(a), glm::length(b)});
    return SameSign(a.x, b.x) && SameSign(a.y, b.y) && shorter >= longer / 2;
}

/// The rate of a pinch is k x perCm, with k from 0.5 at the least distance to 1.5 at the greatest.
constexpr float NearestK = 0.5f;
constexpr float FarthestK = 1.5f;

}  // namespace

// Between the limits the distance D changes at dD/dreach = -k(D) x perCm, with k linear in D. So
// u = D - min + range / 2 shrinks exponentially with the reach, which is 0 at the least distance.

float ZoomTrack::NearRate() const { return NearestK * perCm / limitMult * speed; }

float ZoomTrack::FarRate() const {
    return (maxDistance > minDistance ? FarthestK : NearestK) * perCm * limitMult * speed;
}

// The reach at which the distance arrives at its greatest. From a range of 8 and perCm of 8 comes
// -ln 3, about -1.1 cm.
float ZoomTrack::FarReach() const {
    const float range = maxDistance - minDistance;
    return range > 0 ? -std::log(FarthestK / NearestK) * range / perCm : 0;
}

// Equal limits give a FarReach of 0, so one of the first two branches returns before the division
// by a zero range.
float ZoomTrack::Free(float reach) const {
    if (reach >= 0) return -minDistance + reach * NearRate();
    if (reach <= FarReach()) return -maxDistance + (reach - FarReach()) * FarRate();
    const float range = maxDistance - minDistance;
    return -(minDistance - range / 2 + range / 2 * std::exp(-reach * perCm / range));
}

// Needs perCm, limitMult and speed above zero, since it divides by them. With limits 2 and 10 and
// perCm 8, place -6 gives -ln 2, about -0.69, and Free leads from there back to -6.
float ZoomTrack::ReachOfFree(float place) const {
    if (place >= -minDistance) return (place + minDistance) / NearRate();
    if (place <= -maxDistance) return FarReach() + (place + maxDistance) / FarRate();
    const float range = maxDistance - minDistance;
    return -std::log((-place - minDistance + range / 2) / (range / 2)) * range / perCm;
}

float ZoomTrack::SoftStretch() const { return std::max(minDistance, 0.01f) / 2; }

// Value and slope both match at the knee, so the slowing starts without a jump. With an infinite
// wall the knee is infinite too and the place passes unchanged.
float ZoomTrack::Softened(float free) const {
    const float stretch = SoftStretch();
    const float knee = wall - stretch;
    return free <= knee ? free : wall - stretch * std::exp((knee - free) / stretch);
}

float ZoomTrack::Unsoftened(float place) const {
    const float stretch = SoftStretch();
    const float knee = wall - stretch;
    if (place <= knee) return place;
    // A camera at the wall, or past it, comes no nearer.
    const float left = std::max(wall - place, stretch * 1e-3f);
    // The floor on what is left keeps the logarithm finite.
    return knee - stretch * std::log(left / stretch);
}

float ZoomTrack::Reach(Place place) const { return ReachOfFree(Unsoftened(place.push - place.distance)); }

float ZoomTrack::NearestReach() const {
    // The last quarter of the soft stretch is slow, and would make the first travel back slow too.
    return wall < INFINITY ? ReachOfFree(Unsoftened(wall - SoftStretch() / 4)) : INFINITY;
}

float ZoomTrack::FarthestReach() const {
    return farWall > -INFINITY ? ReachOfFree(Unsoftened(farWall)) : -INFINITY;
}

ZoomTrack::Place ZoomTrack::At(float reach) const {
    const float place = Softened(Free(reach));
    // What the clamp cuts off becomes push. With limits 2 and 10, place -1.5 gives distance 2 and
    // push 0.5, and place -12 gives distance 10 and push -2.
    const float distance = Clamp(-place, minDistance, maxDistance);
    return {distance, place + distance};
}

float CmToPixels(float centimetres) { return centimetres * CmToInchConversionMult * Screen::Dpi(); }
float PixelsToCm(float pixels) { return pixels / Screen::Dpi() * InchToCM; }

void GestureThresholds::Describe(Class<GestureThresholds>& c) {
    c.Field<&GestureThresholds::zoomDeadZone_Cm>("zoomDeadZone_Cm");
    c.Field<&GestureThresholds::zoomDeadZoneEachFingerCm>("zoomDeadZoneEachFingerCm");
    c.Field<&GestureThresholds::rotateDeadZoneCm>("rotateDeadZoneCm");
    c.Field<&GestureThresholds::moveDeadZoneCm>("moveDeadZoneCm");
    c.Field<&GestureThresholds::moveDeadZoneEachFingerCm>("moveDeadZoneEachFingerCm");
    c.Field<&GestureThresholds::allowActionRedetection>("allowActionRedetection");
    c.Field<&GestureThresholds::currentActionWeightMult>("currentActionWeightMult");
}

std::optional<CameraControlMode> GestureThresholds::ChoosePanOrZoom(const TouchParameters& a,
                                                                    const TouchParameters& b,
                                                                    CameraControlMode current) const {
    using enum CameraControlMode;
    if ((current == Move || current == Zoom) && !allowActionRedetection) return std::nullopt;

    // The shift of the point midway between the fingers, by axis; a symmetric pinch leaves it near
    // zero.
    const Vec2 midShift = glm::abs(a.Position + b.Position - a.StartPosition - b.StartPosition) / 2.0f;
    const float moveShift = std::max(midShift.x, midShift.y);
    const float zoomShift =
        std::abs(glm::distance(a.Position, b.Position) - glm::distance(a.StartPosition, b.StartPosition));
    const float moveDead = CmToPixels(moveDeadZoneCm);
    const float zoomDead = CmToPixels(zoomDeadZone_Cm);
    // Counting at least the dead zone gives the current gesture a lead even before it moves: at
    // 0.1 cm and a weight of 3, the other must exceed 0.3 cm to win.
    const float moveScore =
        current == Move ? std::max(moveShift, moveDead) * currentActionWeightMult : moveShift;
    const float zoomScore =
        current == Zoom ? std::max(zoomShift, zoomDead) * currentActionWeightMult : zoomShift;

    if (moveScore > zoomScore) {
        const bool pans = moveShift > moveDead && TravelTogether(a.Travel(), b.Travel()) &&
                          BothTravelled(a.Travel(), b.Travel(), CmToPixels(moveDeadZoneEachFingerCm));
        return pans ? std::optional(Move) : std::nullopt;
    }
    // A tie lands here. A leading gesture that fails its own tests yields nothing, never the other
    // gesture.
    const bool zooms =
        zoomShift > zoomDead && BothTravelled(a.Travel(), b.Travel(), CmToPixels(zoomDeadZoneEachFingerCm));
    return zooms ? std::optional(Zoom) : std::nullopt;
}

}  // namespace Zarn
