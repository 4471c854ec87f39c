#include "product/camera_control/orbit_gestures.h"

#include "engine/device/screen.h"

namespace Zarn {
namespace {

constexpr float CmToInchConversionMult = 0.393701f;
constexpr float InchToCM = 2.54f;

bool SameSign(float a, float b) { return (a >= 0) == (b >= 0); }

bool BothTravelled(Vec2 a, Vec2 b, float pixels) {
    return std::abs(a.x + a.y) / 2 >= pixels && std::abs(b.x + b.y) / 2 >= pixels;
}

bool TravelTogether(Vec2 a, Vec2 b) {
    const auto [shorter, longer] =
        std::minmax({std::abs(a.x) + std::abs(a.y), std::abs(b.x) + std::abs(b.y)});
    return SameSign(a.x, b.x) && SameSign(a.y, b.y) && shorter >= longer / 2;
}

}  // namespace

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

    const Vec2 midShift = glm::abs(a.Position + b.Position - a.StartPosition - b.StartPosition) / 2.0f;
    const float moveShift = std::max(midShift.x, midShift.y);
    const float zoomShift =
        std::abs(glm::distance(a.Position, b.Position) - glm::distance(a.StartPosition, b.StartPosition));
    const float moveDead = CmToPixels(moveDeadZoneCm);
    const float zoomDead = CmToPixels(zoomDeadZone_Cm);
    const float moveScore =
        current == Move ? std::max(moveShift, moveDead) * currentActionWeightMult : moveShift;
    const float zoomScore =
        current == Zoom ? std::max(zoomShift, zoomDead) * currentActionWeightMult : zoomShift;

    if (moveScore > zoomScore) {
        const bool pans = moveShift > moveDead && TravelTogether(a.Travel(), b.Travel()) &&
                          BothTravelled(a.Travel(), b.Travel(), CmToPixels(moveDeadZoneEachFingerCm));
        return pans ? std::optional(Move) : std::nullopt;
    }
    const bool zooms =
        zoomShift > zoomDead && BothTravelled(a.Travel(), b.Travel(), CmToPixels(zoomDeadZoneEachFingerCm));
    return zooms ? std::optional(Zoom) : std::nullopt;
}

}  // namespace Zarn
