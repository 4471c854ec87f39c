/*
 * Renders into an off-screen multisampled framebuffer and blends the result over the screen.
 * `Begin` makes the buffers fit the screen, binds and clears them; `End` resolves the samples into
 * the texture `picture` and draws that with `overlay`. They must be called in pairs, since `End`
 * works on the area that `Begin` stored.
 */
#include "engine/render/scene_layer.h"

#include <GLES3/gl3.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/screen_pass.h"

namespace Tovra {
namespace {

/// Every OpenGL ES 3.0 driver has at least this many.
constexpr int SampleCount = 4;

// Each fragment fetches the texel at its own position, so the layer must be as large as the
// screen. A contrast and saturation of 1 leave the colour as it is. The 0.35 grey is scaled by
// alpha, which keeps empty pixels empty.
constexpr std::string_view OverlaySource = R"(
uniform sampler2D picture;
uniform vec2 grading; // contrast, saturation
out vec4 result;

void main() {
    vec4 pixel = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
    vec3 color = mix(vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), pixel.rgb, grading.y);
    result = vec4(mix(vec3(0.35 * pixel.a), color, grading.x), pixel.a);
})";

// Attaches to whichever framebuffer is bound, so the caller binds that first.
void AttachSamples(GpuObject& buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SampleCount, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

SceneLayer::SceneLayer() : overlay(ScreenPassVertexSource, OverlaySource) {}

void SceneLayer::Allocate() {
    size = {Screen::Width(), Screen::Height()};
    glBindFramebuffer(GL_FRAMEBUFFER, samples.Name());
    AttachSamples(colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    AttachSamples(depthSamples, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);

    // `glTexStorage2D` fixes a texture's size for good, so a new size takes a new texture, while
    // renderbuffers can simply be given new storage.
    picture.Release();
    glBindTexture(GL_TEXTURE_2D, picture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.Name(), 0);
}

void SceneLayer::Begin(Rect area) {
    if (!samples.Exists() || size != glm::ivec2(Screen::Width(), Screen::Height())) Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, samples.Name());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Rounded outwards to include pixels that are partly covered: 10.3 to 20.2 becomes 10 to 21.
    min = glm::floor(area.min);
    max = glm::ceil(area.Max());
}

void SceneLayer::End(const ColorGrading* grading) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Name());
    // Reads from `samples`, which is still bound for reading since `Begin`. Resolving samples
    // requires equal source and destination rectangles, so the whole size is given and the scissor
    // narrows it.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    overlay.Use();
    overlay.Set("grading", grading ? Vec2(grading->contrast, grading->saturation) : Vec2(1));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.Name());
    glEnable(GL_BLEND);
    DrawScreenPass();
    glDisable(GL_SCISSOR_TEST);
}

void SceneLayer::WarmUp(const std::function<void()>& draw) {
    Begin({.size = Vec2(1)});
    draw();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    End(nullptr);
}

}  // namespace Tovra
