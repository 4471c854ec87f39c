#pragma once

#include <optional>

#include "engine/reflect/class.h"
#include "product/prelude.h"

namespace Zarn {

enum class CameraControlMode { Idle, Move, Zoom, Rotate, MoveAndZoom };

/// One finger on the glass, in pixels from the bottom left.
struct TouchParameters {
    /// How far it has come since the last rotation step or change of mode.
    Vec2 Travel() const { return Position - LastProcessedPosition; }
    /// Forgets its way so far: the next gesture is measured from here.
    void StartAfresh() { LastProcessedPosition = StartPosition = Position; }

    int fingerId = 0;
    Vec2 Position{0};
    Vec2 LastProcessedPosition{0};
    /// Where the measuring of the present gesture began.
    Vec2 StartPosition{0};
};

/// How far fingers must move, on the glass, for each gesture.
struct GestureThresholds {
    static void Describe(Class<GestureThresholds>& c);

    /// Tells a pan from a pinch; nothing while the fingers are not clear about it, or `current` is to stay.
    std::optional<CameraControlMode> ChoosePanOrZoom(const TouchParameters& a, const TouchParameters& b,
                                                     CameraControlMode current) const;

    float zoomDeadZone_Cm = 0.1f;
    float zoomDeadZoneEachFingerCm = 0.1f;
    float rotateDeadZoneCm = 0.01f;
    float moveDeadZoneCm = 0.1f;
    float moveDeadZoneEachFingerCm = 0.1f;
    /// Whether a pan may turn into a pinch, and back, without a finger lifting.
    bool allowActionRedetection = false;
    /// How much the gesture under way is then preferred.
    float currentActionWeightMult = 3;
};

/// Where a pinch takes the camera along its view. The camera's place on that line is one number, its reach,
/// in centimetres of finger travel: spreading adds to it and closing takes from it, so the same travel out
/// and in comes back to the same place. Within the camera's limits the distance changes, by `perCm` at the
/// middle of them and less nearer; beyond them the target moves instead, `limitMult` times slower going in
/// and faster going out. The camera never reaches `wall`: it comes ever more slowly over the last stretch.
struct ZoomTrack {
    /// Of the target along the view, forward positive: its shift beyond the limits.
    struct Place {
        float distance = 0;
        float push = 0;
    };

    float Reach(Place place) const;
    Place At(float reach) const;
    /// The reach as near the wall as a zoom goes, and as far back as `farWall`: travel beyond them is
    /// dropped, so that the first travel back moves back.
    float NearestReach() const;
    float FarthestReach() const;

    float minDistance = 0;
    float maxDistance = 0;
    float perCm = 8;
    float limitMult = 8;
    /// Scales the moves of the target.
    float speed = 1;
    /// Where the camera may not come, as push minus distance: the camera's own place along the line.
    float wall = INFINITY;
    /// The least place that the camera may take, the other way.
    float farWall = -INFINITY;

private:
    float Free(float reach) const;
    float ReachOfFree(float place) const;
    float Softened(float free) const;
    float Unsoftened(float place) const;
    float SoftStretch() const;
    float NearRate() const;
    float FarRate() const;
    float FarReach() const;
};

float CmToPixels(float centimetres);
float PixelsToCm(float pixels);

}  // namespace Zarn
