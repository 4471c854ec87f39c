#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace Tovra {

/// Shows the scene along its object's forward axis, on the whole screen, while it is enabled.
///
/// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    static constexpr Color DefaultBackground{0.078f, 0.09f, 0.11f};

    static void Describe(Class<Camera>& c);

    /// The camera that was enabled last, whose picture is the one shown; empty when there is none.
    static Ref<Camera> Main();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 position) const;
    /// Where the point would be if the camera stood at `eye`, turned by `rotation`.
    Vec3 WorldToScreenPoint(Vec3 position, Vec3 eye, Quat rotation) const;

    /// Takes many points to the screen as `WorldToScreenPoint` does, from one place, doing once what is the
    /// same for all of them. Holds the screen's size when made.
    class Projection {
    public:
        Projection(const Camera& camera, Vec3 eye, Quat rotation);
        Vec3 operator()(Vec3 position) const;

    private:
        Vec3 eye;
        Quat inverse;
        Vec2 screen;
        /// Of the half-view's height: fixed for an orthographic camera, else per unit of distance.
        float height;
        bool orthographic;
    };

    /// Raised in this order around the camera's drawing, even in a frame that is not drawn.
    Event<Camera&> preCull;
    Event<Camera&> preRender;
    Event<Camera&> postRender;

    /// Degrees from the bottom of the screen to its top.
    float fieldOfView = 35;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.02f;
    float farClip = 200;
    Color backgroundColor = DefaultBackground;
    /// Scale the lamps' light and the room's on what it draws; 1 is the hall at night.
    float exposure = 1;
    float ambient = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Adds punch to what the camera on the same object draws, while it is enabled.
class ColorGrading final : public Component {
public:
    static void Describe(Class<ColorGrading>& c);

    /// 1 changes nothing.
    float contrast = 1.1f;
    float saturation = 1.08f;
};

}  // namespace Tovra
