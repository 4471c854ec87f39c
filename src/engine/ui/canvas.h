#pragma once

#include <span>

#include "engine/scene/scene_event.h"
#include "engine/ui/ui_rect.h"

namespace Tovra {

class Graphic;

class Camera;

/// The root of a piece of interface. Its graphics are drawn in hierarchy order, over the 3D scene.
///
/// A screen canvas covers the screen, and for everything below it world units are pixels from the bottom
/// left. A world canvas is a rectangle in the scene, seen through a camera. A canvas below another only
/// groups.
class Canvas final : public UiBehaviour {
public:
    enum class Space { Screen, World };

    static void Describe(Class<Canvas>& c);

    /// The enabled, outermost canvases from back to front: world canvases first, then by sort order.
    static std::span<const Ref<Canvas>> All();
    /// Brings sizes and layouts up to date now instead of at the end of the frame.
    static void UpdateAll();
    /// The graphics that the screen canvases show now, with some colour, from back to front; valid until the
    /// next call.
    static std::span<const Graphic* const> ShownOnScreen();
    /// Whether a graphic shown over `rect` on the screen is a backdrop or a shade rather than a control: more
    /// than a quarter of the screen, or nearly as wide or as high as it.
    static bool IsBackdrop(const Rect& rect);
    /// Raised at the start and at the end of every such update.
    static inline SceneEvent<> beforeLayout;
    static inline SceneEvent<> afterLayout;

    bool IsInWorld() const { return space == Space::World; }
    /// Screen pixels per unit of a screen canvas.
    float ScaleFactor() const;

    /// Null for a screen canvas, and when there is no camera.
    Camera* ViewCamera() const;
    /// None for what lies behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;
    std::optional<Ray> ScreenRay(Vec2 point) const;

    Space space = Space::Screen;
    int sortOrder = 0;
    /// The canvas is scaled so that this much just fits the screen. With zero, a unit is a pixel.
    Vec2 referenceSize{0};
    /// For a world canvas; the main camera when empty.
    Ref<Camera> camera;

private:
    void OnEnable() override;
    void OnDisable() override;

    void FitScreen();
};

}  // namespace Tovra
