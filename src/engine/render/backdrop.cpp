/*
 * Paints a full-screen gradient between two colours with one shared shader program; Draw passes
 * the component's colours and WarmUp takes the same path with default ones.
 */
#include "engine/render/backdrop.h"

#include <GLES3/gl3.h>

#include "engine/core/run_local.h"
#include "engine/reflect/class.h"
#include "engine/render/program.h"
#include "engine/render/screen_pass.h"

namespace Tovra {
namespace {

// So dark a gradient would show bands without the dither.
constexpr std::string_view FragmentSource = R"(
uniform vec3 centerColor;
uniform vec3 edgeColor;
in vec2 place;
out vec4 result;

void main() {
    vec2 away = (place + vec2(0.0, 0.3)) * vec2(0.68, 0.6);
    float light = max(1.0 - dot(away, away), 0.0);
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.75, 0.5))) - 0.375;
    result = vec4(mix(edgeColor, centerColor, light * light) + dither / 255.0, 1.0);
})";

struct BackdropProgram : Program {
    BackdropProgram() : Program(ScreenPassVertexSource, FragmentSource) {}
};
RunLocal<BackdropProgram> program;

// The light is full where `place` is (0, -0.3) and falls off with the squared distance from there.
// At pixel centres the dither takes one of four values, from -0.25 to 0.5 of an 8-bit step.
void Paint(Color center, Color edge) {
    program->Use();
    program->Set("centerColor", Vec3(center.r, center.g, center.b));
    program->Set("edgeColor", Vec3(edge.r, edge.g, edge.b));
    glDisable(GL_BLEND);
    DrawScreenPass();
}

}  // namespace

void Backdrop::Describe(Class<Backdrop>& c) {
    c.Field<&Backdrop::centerColor>("centerColor");
    c.Field<&Backdrop::edgeColor>("edgeColor");
}

void Backdrop::Draw() const { Paint(centerColor, edgeColor); }

void Backdrop::WarmUp() { Paint({}, {}); }

}  // namespace Tovra
