/*
 * Blends a camera's clip planes by how close colliders are. SetCamera must come first, as it sets
 * the camera and the layers to test; Update then turns the nearest distance into a factor and
 * mixes the camera's own planes with the configured ones.
 */
#include "framework/cameras/super_sphere.h"

namespace Halvane {

void SuperSphereImpl::Settings::Describe(Class<Settings>& c) {
    c.Field<&Settings::sphereRadius>("sphereRadius");
    c.Field<&Settings::sphereBufferZone>("sphereBufferZone");
    c.Field<&Settings::nearClipPlaneWhenCollides>("nearClipPlaneWhenCollides");
    c.Field<&Settings::farClipPlaneWhenCollides>("farClipPlaneWhenCollides");
    c.Field<&Settings::ignoredLayers>("ignoredLayers");
}

void SuperSphereSettings::Describe(Class<SuperSphereSettings>& c) {
    c.Field<&SuperSphereSettings::settings>("superSphereSettings");
}

void SuperSphereImpl::Describe(Class<SuperSphereImpl>& c) {
    c.Inject<&SuperSphereImpl::settings>("settings");
}

void SuperSphereImpl::SetCamera(HalvaneCamera& value) {
    halvaneCamera = value;
    camera = value.FindComponent<Camera>();
    // The camera's own layer is left out, so that colliders on it do not count as obstacles.
    superSphereCastMask = ~settings->ignoredLayers & ~(LayerMask(1) << camera->Object().Layer());
}

float SuperSphereImpl::PenetrationFactor() {
    const Vec3 position = halvaneCamera->Position();
    const float radius = settings->sphereRadius;
    if (settings->sphereBufferZone <= 0)
        return Physics::CheckSphere(position, radius, superSphereCastMask) ? 1 : 0;

    const float reach = radius + settings->sphereBufferZone;
    // Starting at the reach makes an empty result give 0. With radius 5 and buffer 2, a collider 6
    // away gives 1 - (6 - 5) / 2 = 0.5.
    float nearest = reach;
    Physics::OverlapSphere(position, reach, nearby, superSphereCastMask);
    for (Collider* collider : nearby) {
        nearest = std::min(nearest, glm::distance(position, collider->ClosestPointOnBounds(position)));
    }
    return 1 - InverseLerp(radius, reach, nearest);
}

void SuperSphereImpl::Update() {
    const float factor = PenetrationFactor();
    // Read only while not overridden, or blended values would be taken for the camera's own. At
    // factor 0 the saved planes go back.
    if (!planesOverrided) {
        nearClipPlane = camera->nearClip;
        farClipPlane = camera->farClip;
    }
    planesOverrided = factor > 0;
    camera->nearClip = Lerp(nearClipPlane, settings->nearClipPlaneWhenCollides, factor);
    camera->farClip = Lerp(farClipPlane, settings->farClipPlaneWhenCollides, factor);
}

}  // namespace Halvane
