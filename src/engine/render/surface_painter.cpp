#include "engine/render/surface_painter.h"

#include <GLES3/gl3.h>
#include <glm/matrix.hpp>

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/color_space.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/surface_shader.h"
#include "engine/scene/scene_object.h"

namespace Tovra {
namespace {

/// A frame of fewer triangles than this goes to the rasteriser in one batch.
constexpr size_t SmallestSplitFrame = 15'000;
/// The parts that a larger frame is handed over in.
constexpr size_t FramePartCount = 3;

bool IsBlended(const Material& material) {
    return material.shading == Shading::XRay || material.blending == Blending::Transparent ||
           material.blending == Blending::Additive;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void BindMap(Program& program, const char* name, int unit, const std::shared_ptr<Texture>& texture) {
    if (!texture) return;
    texture->Bind(unit);
    program.Set(name, unit);
}

}  // namespace

bool SurfacePainter::Gather(const Camera& camera) {
    const Mat4 view = camera.ViewMatrix();
    projection = camera.ProjectionMatrix();
    light = {camera.exposure, camera.ambient};
    surfaces.clear();
    areaMin = Vec2(1);
    areaMax = Vec2(-1);
    for (Renderer* renderer : Renderer::AllLive()) {
        const Materials& materials = renderer->SharedMaterials();
        const Mat4 modelView = view * renderer->Object().LocalToWorld();
        const Mesh* mesh = renderer->MeshSeenThrough(modelView);
        if (!mesh || materials.empty() || !Cover(mesh->LocalBounds(), projection * modelView)) continue;

        const float distance = TransformPoint(modelView, mesh->LocalBounds().Center()).z;
        for (size_t section = 0; section < mesh->Data().sections.size(); ++section) {
            const Material* material = materials[std::min(section, materials.size() - 1)].get();
            if (!material || mesh->Data().sections[section].count == 0) continue;
            surfaces.push_back({mesh, section, material, modelView, IsBlended(*material), distance});
        }
    }
    std::ranges::sort(surfaces, {}, [](const Surface& surface) {
        return std::tuple(surface.blended, surface.blended ? -surface.distance : surface.distance,
                          surface.section);
    });
    return !surfaces.empty();
}

bool SurfacePainter::Cover(const Bounds& box, const Mat4& toClipSpace) {
    Vec2 min(1);
    Vec2 max(-1);
    glm::bvec3 allBelow(true);
    glm::bvec3 allAbove(true);
    for (int i = 0; i < 8; ++i) {
        const Vec4 corner = toClipSpace * Vec4(box.min + box.Size() * Vec3(i & 1, i >> 1 & 1, i >> 2), 1);
        allBelow = allBelow && glm::lessThan(Vec3(corner), Vec3(-corner.w));
        allAbove = allAbove && glm::greaterThan(Vec3(corner), Vec3(corner.w));
        // A corner behind the camera could stretch the box anywhere.
        min = corner.w > 0 ? glm::min(min, Vec2(corner) / corner.w) : Vec2(-1);
        max = corner.w > 0 ? glm::max(max, Vec2(corner) / corner.w) : Vec2(1);
    }
    if (glm::any(allBelow) || glm::any(allAbove)) return false;
    areaMin = glm::min(areaMin, glm::max(min, -1.0f));
    areaMax = glm::max(areaMax, glm::min(max, 1.0f));
    return true;
}

Rect SurfacePainter::Area() const {
    const Vec2 half = Screen::Size() / 2.0f;
    return {(areaMin + 1.0f) * half, glm::max(areaMax - areaMin, 0.0f) * half};
}

Program& SurfacePainter::ProgramFor(const Surface& surface) {
    const Material& material = *surface.material;
    const bool mapped = !surface.mesh->Data().uvs.empty();
    const bool lit = material.shading == Shading::Lit;
    const bool xRay = material.shading == Shading::XRay;
    const std::pair<const char*, bool> features[]{
        {"UNLIT", material.shading == Shading::Unlit},
        {"XRAY", xRay},
        {"COLORS", !xRay && !surface.mesh->Data().colors.empty()},
        {"TEXTURE", mapped && material.texture},
        {"METALLIC_ROUGHNESS_TEXTURE", lit && mapped && material.metallicRoughnessTexture},
        {"NORMAL_TEXTURE", lit && mapped && material.normalTexture},
        {"CUTOUT", material.blending == Blending::Cutout},
    };
    unsigned key = 0;
    for (const auto& [name, used] : features) key = key << 1 | used;
    if (const auto found = programs.find(key); found != programs.end()) return found->second;

    std::string defines;
    for (const auto& [name, used] : features) {
        if (used) defines += std::string("#define ") + name + "\n";
    }
    return programs.try_emplace(key, SurfaceVertexSource, SurfaceFragmentSource, defines).first->second;
}

void SurfacePainter::WarmUp() {
    // Like a model's pictures: a power of two across, with mip levels, repeating.
    const auto picture =
        std::make_shared<Texture>(Bitmap(4, 4), Texture::Options{.repeat = true, .limited = true});
    const Material plain;
    const Material textured{.texture = picture};
    const Material bumped{.texture = picture, .normalTexture = picture};
    // A triangle in the corner of the screen. Its vertices are as many as make the driver keep each
    // attribute apart, as it does with a model's.
    constexpr size_t Vertices = 256;
    MeshData triangle;
    triangle.positions.assign(Vertices, Vec3(-1, -1, 0));
    triangle.positions[1].x = triangle.positions[2].y = -0.999f;
    triangle.normals.assign(Vertices, -Axes::Forward);
    triangle.uvs.assign(Vertices, Vec2(0));
    triangle.indices = {0, 1, 2};
    const Mesh mesh(std::move(triangle));
    projection = Mat4(1);
    light = Vec2(1);
    surfaces.clear();
    for (const Material* material : {&plain, &textured, &bumped})
        surfaces.push_back({&mesh, 0, material, Mat4(1), false, 0});
    Draw();
    surfaces.clear();
}

void SurfacePainter::Draw() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // A rasteriser on the processor prepares the triangles on this thread, and shades them on its own threads
    // once it is handed them. Handing over a large frame in parts lets it shade one part while it prepares
    // the next. A tiled GPU would have to store and reload the layer, so it gets the frame in one.
    const auto trianglesOf = [](const Surface& surface) {
        return surface.mesh->Data().sections[surface.section].count / 3;
    };
    size_t total = 0;
    if (Graphics::RasterisesOnProcessor()) {
        for (const Surface& surface : surfaces) total += trianglesOf(surface);
    }
    const size_t part = total >= SmallestSplitFrame ? total / FramePartCount : total + 1;
    size_t sent = 0;
    for (size_t handOver = part; const Surface& surface : surfaces) {
        Draw(surface);
        sent += trianglesOf(surface);
        if (sent >= handOver && sent < total) {
            glFlush();
            handOver = sent + part;
        }
    }
    glDepthMask(GL_TRUE);
}

void SurfacePainter::Draw(const Surface& surface) {
    const Material& material = *surface.material;
    const glm::mat3 axes(surface.modelView);
    const bool mirrored = glm::determinant(axes) < 0;
    // The inverse transpose but for its length, so it exists for a flattened object too.
    const glm::mat3 normals(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                            glm::cross(axes[0], axes[1]));

    Program& program = ProgramFor(surface);
    program.Use();
    program.Set("modelView", surface.modelView);
    program.Set("normalMatrix", Mat4(mirrored ? -normals : normals));
    program.Set("projection", projection);
    program.Set("light", light);
    program.Set("uvScaleOffset", Vec4(material.textureScale, material.textureOffset));
    program.Set("baseColor", ToLinear(material.color));
    program.Set("emission", Vec3(ToLinear(material.emission)));
    program.Set("surface",
                Vec4(material.metallic, material.roughness, material.normalScale, material.cutoff));
    program.Set("blending", Vec2(surface.blended, material.blending != Blending::Additive));
    BindMap(program, "colorMap", 0, material.texture);
    BindMap(program, "metallicRoughnessMap", 1, material.metallicRoughnessTexture);
    BindMap(program, "normalMap", 2, material.normalTexture);

    Switch(GL_BLEND, surface.blended);
    Switch(GL_CULL_FACE, !material.doubleSided);
    glDepthMask(!surface.blended);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    surface.mesh->DrawSection(surface.section);
}

}  // namespace Tovra
