/*
 * Converts between world space and the screen for perspective and orthographic cameras, and tracks
 * which camera is shown. Both directions start from half the height of the view and widen it by
 * the screen's aspect ratio. Enabled cameras form a list whose last entry is Main, so disabling
 * that one brings back the one enabled before it.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/device/screen.h"

namespace Tovra {
namespace {

std::vector<Camera*> liveCameras;

/// Half the width and height of what the camera sees at that distance.
Vec2 HalfView(const Camera& camera, float distance) {
    // An orthographic view ignores the distance: with size 5 on a 1920 x 1080 screen the result is
    // about (8.89, 5) everywhere.
    const float height =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(Radians(camera.fieldOfView / 2));
    return Screen::Size() * (height / Screen::Size().y);
}

}  // namespace

void Camera::Describe(Class<Camera>& c) {
    c.Field<&Camera::fieldOfView>("fieldOfView");
    c.Field<&Camera::orthographic>("orthographic");
    c.Field<&Camera::orthographicSize>("orthographicSize");
    c.Field<&Camera::nearClip>("nearClip");
    c.Field<&Camera::farClip>("farClip");
    c.Field<&Camera::backgroundColor>("backgroundColor");
    c.Field<&Camera::exposure>("exposure");
    c.Field<&Camera::ambient>("ambient");
}

Ref<Camera> Camera::Main() { return liveCameras.empty() ? nullptr : liveCameras.back(); }

void Camera::OnEnable() { liveCameras.push_back(this); }

void Camera::OnDisable() { std::erase(liveCameras, this); }

Mat4 Camera::ViewMatrix() const {
    // The conjugate undoes a unit rotation. The negated position is turned as well, because the
    // matrix rotates before it translates.
    const Quat back = glm::conjugate(Object().Rotation());
    return Compose(back * -Object().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this, 1);
    const float sum = farClip + nearClip;
    const float range = farClip - nearClip;
    Mat4 matrix(1);
    matrix[0].x = 1 / half.x;
    matrix[1].y = 1 / half.y;
    // Depth runs from -1 at the near plane to 1 at the far one. In perspective w is the distance:
    // with planes at 1 and 3, z = 3 gives 2 * 3 - 3 = 3, and 3 / 3 = 1.
    matrix[2] = orthographic ? Vec4(0, 0, 2 / range, 0) : Vec4(0, 0, sum / range, 1);
    matrix[3] = orthographic ? Vec4(0, 0, -sum / range, 1) : Vec4(0, 0, -2 * farClip * nearClip / range, 0);
    return matrix;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 across = point / Screen::Size() * 2.0f - 1.0f;
    const Vec3 direction = orthographic ? Axes::Forward : Normalized(Vec3(across * HalfView(*this, 1), 1));
    return {ScreenToWorldPoint({point, nearClip}), Object().Rotation() * direction};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 across = Vec2(point) / Screen::Size() * 2.0f - 1.0f;
    // `point.z` is measured along the forward axis, not along the ray through the pixel.
    return Object().Position() + Object().Rotation() * Vec3(across * HalfView(*this, point.z), point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 position) const {
    return WorldToScreenPoint(position, Object().Position(), Object().Rotation());
}

Vec3 Camera::WorldToScreenPoint(Vec3 position, Vec3 eye, Quat rotation) const {
    return Projection(*this, eye, rotation)(position);
}

Camera::Projection::Projection(const Camera& camera, Vec3 eye, Quat rotation)
    : eye(eye),
      inverse(glm::conjugate(rotation)),
      screen(Screen::Size()),
      height(camera.orthographic ? camera.orthographicSize : std::tan(Radians(camera.fieldOfView / 2))),
      orthographic(camera.orthographic) {}

Vec3 Camera::Projection::operator()(Vec3 position) const {
    const Vec3 seen = inverse * (position - eye);
    const Vec2 half = screen * ((orthographic ? height : seen.z * height) / screen.y);
    // In perspective a point level with the eye has no extent to divide by, so it goes to the
    // middle of the screen. Behind the eye `half` is negative and the position comes out mirrored;
    // the negative z tells such a point apart.
    const Vec2 across = half.y == 0 ? Vec2(0) : Vec2(seen) / half;
    return {(across + 1.0f) / 2.0f * screen, seen.z};
}

void ColorGrading::Describe(Class<ColorGrading>& c) {
    c.Field<&ColorGrading::contrast>("contrast");
    c.Field<&ColorGrading::saturation>("saturation");
}

}  // namespace Tovra
