/*
 * Draws the main camera's picture once per frame and keeps what is known about the GL context.
 * Start subscribes the pass to the frame's camera phase; each run then either clears the screen
 * and does any warm-up that is due, or raises the camera's hooks around its drawing. A picture is
 * built from the back: backdrop or plain colour, ground shadows, then the surfaces by way of a
 * layer.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/run_local.h"
#include "engine/device/screen.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/ground_shadow.h"
#include "engine/render/scene_layer.h"
#include "engine/render/surface_painter.h"
#include "engine/scene/frame.h"

namespace Tovra {
namespace {

constexpr int MaxTextureLimit = 8;

bool contextAttached = false;
bool onProcessor = false;

bool NamesProcessorRasteriser(std::string_view renderer) {
    return std::ranges::any_of(std::initializer_list<std::string_view>{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](std::string_view name) { return renderer.find(name) != renderer.npos; });
}
RunLocal<int> textureLimit;

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Draws the main camera's picture at the bottom of each frame.
class CameraPass final : public virtual Entity {
public:
    void Run() {
        const Ref<Camera> camera = Camera::Main();
        if (Graphics::IsDrawing()) glViewport(0, 0, Screen::Width(), Screen::Height());
        if (!camera) {
            // A frame that is not drawn leaves a due warm-up stage waiting for the next one.
            if (!Graphics::IsDrawing()) return;
            Clear(Camera::DefaultBackground);
            if (warmUpStage >= 0) WarmUp();
            return;
        }
        // Once there is a camera, whatever is left of the warm-up is dropped.
        warmUpStage = -1;
        // The hooks are raised in undrawn frames too, so a subscriber that draws has to ask
        // IsDrawing itself.
        camera->preCull.Raise(*camera);
        camera->preRender.Raise(*camera);
        if (Graphics::IsDrawing()) Draw(*camera);
        camera->postRender.Raise(*camera);
    }

private:
    /// Prepares what a camera draws in two frames, shorter than one would be: first the backdrop, whose
    /// speck is painted over again, and the layer, then the usual kinds of surface on it.
    void WarmUp() {
        if (warmUpStage == 0) {
            // The scissor holds both the backdrop and the clear to one pixel in the corner. It has
            // to go off again, or later drawing would be cut to that pixel as well.
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 1, 1);
            Backdrop::WarmUp();
            Clear(Camera::DefaultBackground);
            glDisable(GL_SCISSOR_TEST);
            layer.WarmUp([] {});
        } else {
            layer.WarmUp([this] { painter.WarmUp(); });
        }
        // The stage runs 0, 1, -1, one step for each drawn frame without a camera.
        warmUpStage = warmUpStage == 0 ? 1 : -1;
    }

    void Draw(const Camera& camera) {
        const Backdrop* backdrop = camera.Object().GetComponentInChildren<Backdrop>();
        if (backdrop && backdrop->IsLive()) {
            backdrop->Draw();
        } else {
            Clear(camera.backgroundColor);
        }
        GroundShadow::DrawAll(camera.ProjectionMatrix() * camera.ViewMatrix(), camera.Object().Position());
        // Gather comes before the layer begins, because Begin needs the painter's area. With
        // nothing gathered, the backdrop and shadows are the whole picture.
        if (!painter.Gather(camera)) return;

        const ColorGrading* grading = camera.Object().GetComponent<ColorGrading>();
        layer.Begin(painter.Area());
        Guarded([&] { painter.Draw(); });
        layer.End(grading && grading->IsLive() ? grading : nullptr);
    }

    SurfacePainter painter;
    SceneLayer layer;

public:
    /// The part of the warm-up that is due, or -1 for none.
    int warmUpStage = -1;
};
RunLocal<CameraPass> cameraPass;

}  // namespace

void Graphics::Start() { Frame::On(Phase::Cameras).Subscribe(&*cameraPass, &CameraPass::Run); }

void Graphics::AttachContext() {
    // Names from an earlier context count as gone from here on, even if DetachContext was not
    // called for it.
    GpuObject::ForgetAll();
    contextAttached = true;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null, which counts as not rasterising on the processor.
    onProcessor = renderer && NamesProcessorRasteriser(renderer);
    // Every shader writes premultiplied alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Graphics::DetachContext() {
    GpuObject::ForgetAll();
    contextAttached = onProcessor = false;
}

bool Graphics::IsDrawing() { return contextAttached && Frame::IsDrawing(); }

bool Graphics::RasterisesOnProcessor() { return onProcessor; }

Bitmap Graphics::ReadScreen() {
    if (!IsDrawing()) throw InvalidOperationException("Can't read the screen: this frame was not drawn");
    Bitmap picture(Screen::Width(), Screen::Height());
    const std::span<uint8_t> bytes = picture.Data();
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // GL delivers the bottom row first, so rows are swapped in pairs from the outside in. Of 5
    // rows, 0 and 4 change places, then 1 and 3, and the middle one stays.
    for (int top = 0, bottom = picture.Height() - 1; top < bottom; ++top, --bottom) {
        std::ranges::swap_ranges(picture.Row(top), picture.Row(bottom));
    }
    // Replaces whatever alpha the framebuffer held, so that the picture is opaque.
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    return picture;
}

// Only marks the work as due; the camera pass does it. A call during a warm-up starts it over from
// the first stage.
void Graphics::WarmUp() { cameraPass->warmUpStage = 0; }

int Graphics::TextureLimit() { return *textureLimit; }

void Graphics::SetTextureLimit(int limit) { *textureLimit = Clamp(limit, 0, MaxTextureLimit); }

}  // namespace Tovra
