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

float CmToPixels(float centimetres);
float PixelsToCm(float pixels);

}  // namespace Zarn
