#pragma once

#include <functional>

#include "engine/render/program.h"

namespace Tovra {

class ColorGrading;

/// The multisampled, transparent layer that a camera's renderers are drawn on before it is laid over the
/// background. Multisampling is the dearest part of a frame, so only the area in use is touched.
class SceneLayer {
public:
    SceneLayer();

    /// Clears `area`, in screen pixels from the bottom left, and draws there from now on.
    void Begin(Rect area);
    /// Lays the area over the screen, graded unless `grading` is null, and draws on the screen again.
    void End(const ColorGrading* grading);
    /// Has the driver prepare the first `Begin` and `End`, and whatever `draw` draws on the layer, ahead of
    /// time: that is cleared again, and an empty pixel is laid over the screen.
    void WarmUp(const std::function<void()>& draw);

private:
    void Allocate();

    glm::ivec2 size{0};
    glm::ivec2 min{0};
    glm::ivec2 max{0};
    GpuObject samples{GpuObject::Kind::Framebuffer};
    GpuObject colorSamples{GpuObject::Kind::Renderbuffer};
    GpuObject depthSamples{GpuObject::Kind::Renderbuffer};
    GpuObject resolved{GpuObject::Kind::Framebuffer};
    GpuObject picture{GpuObject::Kind::Texture};
    Program overlay;
};

}  // namespace Tovra
