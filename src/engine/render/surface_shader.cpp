/*
 * Holds the GLSL text of the two stages that shade model surfaces. The vertex stage moves each
 * vertex into view space and passes on only what the chosen features read. The fragment stage
 * builds a linear base colour, lights it with four fixed lamps and a room gradient unless UNLIT or
 * XRAY takes a shorter way, and encodes the result. Neither text has a version line or a default
 * float precision, so these and the feature defines must be put in front. Both stages need the
 * same defines, or their outputs and inputs do not match.
 */
#include "engine/render/surface_shader.h"

namespace Tovra {

// The position stops at view space on its way to clip space because the lighting works there: the
// eye is at the origin, so viewPosition doubles as the line of sight. The normal leaves here at
// any length, since interpolation would change it anyway, and the fragment stage normalizes it.
// Centroid keeps multisampled edge pixels from getting a normal extrapolated beyond the triangle.
// uvScaleOffset scales, then shifts: uv (0.5, 0.5) with (2, 2, 0.25, 0) gives (1.25, 1). The
// condition that defines UVS must match the one around texCoord in the fragment stage.
const std::string_view SurfaceVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 modelView;
uniform mat4 normalMatrix;
uniform mat4 projection;
uniform vec4 uvScaleOffset;

#ifndef UNLIT
out vec3 viewPosition;
centroid out vec3 viewNormal;
#endif
#if defined(TEXTURE) || defined(METALLIC_ROUGHNESS_TEXTURE) || defined(NORMAL_TEXTURE)
#define UVS
out vec2 texCoord;
#endif
#ifdef COLORS
out vec4 vertexColor;
#endif

void main() {
    vec3 placed = (modelView * vec4(position, 1.0)).xyz;
    gl_Position = projection * vec4(placed, 1.0);
#ifndef UNLIT
    viewPosition = placed;
    viewNormal = mat3(normalMatrix) * normal;
#endif
#ifdef UVS
    texCoord = uv * uvScaleOffset.xy + uvScaleOffset.zw;
#endif
#ifdef COLORS
    vertexColor = color;
#endif
})";

const std::string_view SurfaceFragmentSource = R"(
uniform vec4 baseColor;
uniform vec3 emission;
uniform vec4 surface; // metalness, roughness, normal scale, cutoff
uniform vec2 blending; // 1 when alpha counts, 1 when the surface hides what is behind it
uniform vec2 light; // the lamps' exposure, and how bright the room is
uniform sampler2D colorMap;
uniform sampler2D metallicRoughnessMap;
uniform sampler2D normalMap;

#ifndef UNLIT
in vec3 viewPosition;
centroid in vec3 viewNormal;
#endif
#if defined(TEXTURE) || defined(METALLIC_ROUGHNESS_TEXTURE) || defined(NORMAL_TEXTURE)
in vec2 texCoord;
#endif
#ifdef COLORS
in vec4 vertexColor;
#endif
out vec4 result;

// Close fits of the sRGB curve that need no pow.
vec3 ToLinear(vec3 c) { return c * (c * (c * 0.305306 + 0.682171) + 0.012523); }
vec3 ToSrgb(vec3 c) { return 1.14374 * sqrt(c) - 0.14513 * c; }

// Leaves shadows and mid-tones as they are and rolls highlights off towards white.
vec3 ToneMap(vec3 c) {
    vec3 over = max(c - 0.5, 0.0);
    return c - over + 0.5 * over / (over + 0.5);
}

// The studio travels with the camera, so the exhibit is well lit from every side. It is four round soft
// boxes, one in each column: the key (above left), the rim (above right, behind the exhibit), and two wide,
// low panels beside the viewer for flat sides to reflect.
const mat4x3 lampDirections = mat4x3(-0.42, 0.76, -0.50, 0.55, 0.58, 0.60, 0.75, -0.14, -0.65, -0.85, -0.05, -0.52);
const vec4 lampSizes = vec4(0.11, 0.08, 0.17, 0.17);
const mat4x3 lampColors = mat4x3(9.0, 8.4, 7.5, 5.2, 6.2, 7.8, 2.2, 2.3, 2.5, 2.3, 2.25, 2.2);

// The room behind the lamps, by the height that a direction points at.
vec3 Room(float height) {
    return light.y * mix(vec3(0.16, 0.15, 0.15), vec3(0.56, 0.58, 0.63), smoothstep(-0.9, 0.7, height));
}

// `curvature` is how much the normal turns within the pixel. Widening the lamps by it keeps thin bevels from
// sparkling.
vec3 Reflection(vec3 direction, float roughness, float curvature) {
    float blur = roughness * roughness;
    vec4 widths = lampSizes + (2.0 * blur * blur + curvature);
    vec4 glow = widths / (widths + 1.0 - direction * lampDirections);
    glow *= glow;
    // A bright wall behind the viewer lifts dark steel that is seen square on clear of the backdrop.
    float wall = max(-direction.z, 0.0);
    return Room(direction.y) + 0.42 * wall * wall + lampColors * (glow * glow * lampSizes / widths);
}

vec3 Irradiance(vec3 normal) {
    return 0.7 * Room(0.7 * normal.y) + lampColors * (max(normal * lampDirections, 0.0) * lampSizes * 0.75);
}

#ifdef NORMAL_TEXTURE
// The tangents come from the screen-space derivatives, so meshes need none.
vec3 Bumped(vec3 normal) {
    vec3 acrossY = cross(dFdy(viewPosition), normal);
    vec3 acrossX = cross(normal, dFdx(viewPosition));
    vec2 uvX = dFdx(texCoord);
    vec2 uvY = dFdy(texCoord);
    vec3 tangent = acrossY * uvX.x + acrossX * uvY.x;
    vec3 bitangent = acrossY * uvX.y + acrossX * uvY.y;
    float scale = surface.z * inversesqrt(max(max(dot(tangent, tangent), dot(bitangent, bitangent)), 1e-30));
    vec3 bump = texture(normalMap, texCoord).xyz * 2.0 - 1.0;
    return normalize((bitangent * bump.y - tangent * bump.x) * scale + normal * bump.z);
}
#endif

void main() {
    vec4 base = baseColor;
#ifdef COLORS
    base *= vertexColor;
#endif
#ifdef TEXTURE
    vec4 texel = texture(colorMap, texCoord);
    base *= vec4(ToLinear(texel.rgb / max(texel.a, 0.004)), texel.a);
#endif
#ifdef CUTOUT
    if (base.a < surface.w) discard;
#endif

#ifdef UNLIT
    vec3 color = ToSrgb(base.rgb);
#else
    vec3 normal = normalize(gl_FrontFacing ? viewNormal : -viewNormal);
#ifdef NORMAL_TEXTURE
    normal = Bumped(normal);
#endif
#ifdef XRAY
    // Even a face seen head-on keeps a little shape from the light above.
    float edge = 1.0 - min(abs(dot(normal, normalize(viewPosition))), 1.0);
    result = vec4(ToSrgb(base.rgb), 0.55) * (base.a * (0.13 + 0.05 * normal.y + 0.85 * edge * edge * edge));
    return;
#endif
    // As if the lamps stood close by: a flat side then reflects more than one spot, and is not one flat tone.
    vec3 eye = normalize(viewPosition * vec3(1.6, 2.6, 1.0));
    float grazing = 1.0 - min(abs(dot(normal, eye)), 1.0);
    vec3 turn = fwidth(normal);
    float curvature = min(3.0 * dot(turn, turn), 0.7);
    vec2 finish = surface.xy;
#ifdef METALLIC_ROUGHNESS_TEXTURE
    finish *= texture(metallicRoughnessMap, texCoord).bg;
#endif
    vec3 mirror = mix(vec3(0.04), base.rgb, finish.x);
    float fresnel = grazing * grazing;
    mirror += max(0.9 - finish.y - mirror, 0.0) * (fresnel * fresnel * grazing);
    vec3 lit = base.rgb * (1.0 - finish.x) * Irradiance(normal) +
                 mirror * Reflection(reflect(eye, normal), finish.y, curvature);
    vec3 color = ToSrgb(ToneMap(max(lit * light.x, 0.0) + emission));
#endif
    result = vec4(color, blending.y) * mix(1.0, base.a, blending.x);
})";

}  // namespace Tovra
