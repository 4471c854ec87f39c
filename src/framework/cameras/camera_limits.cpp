/*
 * Applies the scene's CameraLimits to camera movement: a refused step is dropped, while an instant
 * placement is shifted to an allowed position.
 */
#include "framework/cameras/camera_limits.h"

namespace Halvane {

void LimitedTransformFilter::Move(Vec3 delta) {
    const CameraLimits* limits = CameraLimits::Instance.Get();
    const Vec3 from = LogicalPosition();
    const Vec3 to = from + delta;
    // At the aim point itself there is no direction to look in, so the current rotation is used.
    const Quat rotation = aim && *aim != to ? LookRotation(*aim - to) : LogicalRotation();
    if (!limits || limits->Allows(from, to, rotation)) underlying->Move(delta);
}

void LimitedTransformFilter::InstantTransform(Vec3 position, Quat rotation) {
    const CameraLimits* limits = CameraLimits::Instance.Get();
    underlying->InstantTransform(limits ? limits->Place(position) : position, rotation);
}

}  // namespace Halvane
