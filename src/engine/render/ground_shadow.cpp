/*
 * Draws soft shadows and round floors as flat textured squares, floors first so that the shadows
 * lie on them. At its start a shadow measures its casters, which fixes the grid's place, its cell
 * size and the cover that counts as full. Each later draw drops the meshes' sample points afresh,
 * blurs the grid and turns it into an alpha texture. Casters that move therefore change the
 * shadow, but not the height or scale of its floor.
 */
#include "engine/render/ground_shadow.h"

#include <algorithm>
#include <optional>

#include "engine/core/run_local.h"
#include "engine/reflect/class.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace Tovra {
namespace {

/// Cells along the casters' longest side. The rest of the grid is room for parts that are taken off.
constexpr float CellsPerSize = 28;
// The weights add up to 1, so a blur spreads the cover without changing its total.
constexpr std::array<float, 7> Kernel{0.04f, 0.12f, 0.21f, 0.26f, 0.21f, 0.12f, 0.04f};
constexpr int Reach = Kernel.size() / 2;

std::vector<GroundShadow*> liveShadows;
std::vector<StageFloor*> liveFloors;
RunLocal<float> drawDistance(std::numeric_limits<float>::infinity());

bool Casts(Renderer& renderer, const Ref<SceneObject>& casters) {
    return casters && renderer.SharedMesh() && renderer.Object().IsInside(*casters);
}

}  // namespace

void GroundShadow::Describe(Class<GroundShadow>& c) {
    c.Field<&GroundShadow::casters>("casters");
    c.Field<&GroundShadow::gap>("gap");
    c.Field<&GroundShadow::strength>("strength");
}

void GroundShadow::OnEnable() { liveShadows.push_back(this); }

void GroundShadow::OnDisable() { std::erase(liveShadows, this); }

void GroundShadow::OnStart() {
    std::optional<Bounds> all;
    for (Renderer* renderer : Renderer::AllLive()) {
        if (!Casts(*renderer, casters)) continue;
        const Bounds own = renderer->WorldBounds();
        if (!all) all = own;
        all->Include(own.min);
        all->Include(own.max);
    }
    // Without casters `fullCover` stays 0, and Draw then skips this shadow.
    if (!all) return;
    const float size = std::max({all->Size().x, all->Size().y, all->Size().z});
    // Casters 2 units long get cells of about 0.071, a grid about 4.6 wide and, with the default
    // gap, a floor 0.12 below their lowest point.
    cellSize = size / CellsPerSize;
    corner = all->Center() - cellSize * Cells / 2;
    corner.y = all->min.y - gap * size;
    if (cellSize > 0) fullCover = DropSamples();
}

float GroundShadow::DropSamples() {
    cover = {};
    for (Renderer* renderer : Renderer::AllLive()) {
        if (!Casts(*renderer, casters)) continue;
        const Mat4& toWorld = renderer->Object().LocalToWorld();
        // How much the object's own x-z plane is stretched, used for the areas of all its samples:
        // a scale of 2 both ways gives 4.
        const float areaScale = glm::length(glm::cross(Vec3(toWorld[0]), Vec3(toWorld[2])));
        for (const Vec4& sample : renderer->SharedMesh()->SurfaceSamples()) {
            // Grid coordinates count from cell centres, so a point in the middle of cell 5 gives
            // 5.0 rather than 5.5.
            const Vec3 at = (TransformPoint(toWorld, sample) - corner) / cellSize - 0.5f;
            // Keeps x and z between 4 and 59, so the four cells touched lie within 4 to 59. The
            // blur reaches 3 further, to 1 and 62, which leaves the outermost cells of the grid
            // empty.
            if (!(std::min(at.x, at.z) > Reach + 1 && std::max(at.x, at.z) < Cells - Reach - 2)) continue;
            // What is higher up blocks less of the sky.
            const float amount = sample.w * areaScale / (1 + std::abs(at.y) * 0.15f);
            const glm::ivec3 cell(at);
            const Vec3 over = glm::fract(at);
            // Splits the amount over the four nearest cells by closeness, so that a moving part
            // shifts the shadow smoothly. At 5.25 across, three quarters go to column 5 and one
            // quarter to column 6.
            cover[cell.z][cell.x] += amount * (1 - over.x) * (1 - over.z);
            cover[cell.z][cell.x + 1] += amount * over.x * (1 - over.z);
            cover[cell.z + 1][cell.x] += amount * (1 - over.x) * over.z;
            cover[cell.z + 1][cell.x + 1] += amount * over.x * over.z;
        }
    }
    Grid turned;
    // Each pass also swaps rows and columns, so the second blurs the other direction and turns the
    // grid back.
    BlurAcross(cover, turned);
    BlurAcross(turned, cover);

    float highest = 0;
    for (const auto& row : cover) highest = std::max(highest, std::ranges::max(row));
    return highest;
}

void GroundShadow::BlurAcross(const Grid& from, Grid& to) {
    to = {};
    for (int row = 0; row < Cells; ++row) {
        // The outer columns are left out to keep the writes below within the grid; the limits in
        // DropSamples see to it that they hold no cover.
        for (int column = Reach; column < Cells - Reach; ++column) {
            const float value = from[row][column];
            for (int i = 0; value > 0 && i <= 2 * Reach; ++i)
                to[column - Reach + i][row] += value * Kernel[i];
        }
    }
}

void GroundShadow::SetDrawDistance(float distance) { *drawDistance = distance; }

void GroundShadow::DrawAll(const Mat4& viewProjection, Vec3 eye) {
    for (StageFloor* floor : liveFloors) floor->Draw(viewProjection, eye);
    for (GroundShadow* shadow : liveShadows) shadow->Draw(viewProjection, eye);
}

void GroundShadow::Draw(const Mat4& viewProjection, Vec3 eye) {
    if (glm::distance(eye, corner + Vec3(1, 0, 1) * (cellSize * Cells / 2)) > *drawDistance) return;
    // From the floor's height or below there is nothing to see. DropSamples comes last as the
    // costly test, and it must run before the loop below, which reads the `cover` it fills.
    if (!(fullCover > 0) || eye.y <= corner.y || DropSamples() == 0) return;

    Bitmap& pixels = texture.EditPixels();
    Vec2 min(Cells);
    Vec2 max(0);
    for (int z = 0; z < Cells; ++z) {
        for (int x = 0; x < Cells; ++x) {
            // Levels off instead of clipping where casters pile up: a third of the full cover
            // gives 127, the full cover 191 and twice that 218.
            const float share = 3 * cover[z][x] / fullCover;
            pixels.Row(z)[x] = static_cast<uint8_t>(255 * share / (1 + share));
            if (pixels.Row(z)[x] == 0) continue;
            // Leaves a margin of one cell around the pixels that show. As these lie within 1 to
            // 62, the rectangle stays inside the grid's 0 to 64.
            min = glm::min(min, Vec2(x - 1, z - 1));
            max = glm::max(max, Vec2(x + 2, z + 2));
        }
    }

    const auto at = [&](float x, float z) {
        return TriangleBatch::Vertex{
            corner + Vec3(x, 0, z) * cellSize, Vec2(x, z) / float{Cells}, {0, 0, 0, strength}};
    };
    batch.AddQuads(&texture,
                   std::array{at(min.x, min.y), at(min.x, max.y), at(max.x, max.y), at(max.x, min.y)});
    batch.Draw(viewProjection);
}

void StageFloor::Describe(Class<StageFloor>& c) {
    c.Field<&StageFloor::radius>("radius");
    c.Field<&StageFloor::ringSpacing>("ringSpacing");
    c.Field<&StageFloor::color>("color");
}

void StageFloor::OnEnable() { liveFloors.push_back(this); }

void StageFloor::OnDisable() { std::erase(liveFloors, this); }

void StageFloor::Paint() {
    Bitmap pixels(Side, Side, Bitmap::Format::Rgba);
    // The number of rings from middle to edge, 8 with the default fields. A spacing of 0 or less
    // gives none.
    const float rings = ringSpacing > 0 ? radius / ringSpacing : 0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const float out = glm::length(Vec2(x + 0.5f, y + 0.5f) / float{Side} * 2.0f - 1.0f);
            // Full in the middle, gone at the edge; each ring a thin, lighter line.
            const float body = 1 - glm::smoothstep(0.55f, 1.0f, out);
            // The distance to the nearest ring, counted in ring spacings: 2.9 and 3.1 spacings out
            // both give 0.1.
            const float ring = rings > 0 ? std::abs(glm::fract(out * rings + 0.5f) - 0.5f) : 1;
            // One texel covers 2 * rings / Side spacings, so a line fades out over two texels on
            // either side, however many rings there are.
            const float line = 1 - glm::smoothstep(0.0f, 4 * rings / Side, ring);
            pixels.SetPixel(x, y, Color{1, 1, 1, std::clamp(body * (0.75f + 0.5f * line), 0.0f, 1.0f)});
        }
    }
    texture.emplace(std::move(pixels));
}

void StageFloor::Draw(const Mat4& viewProjection, Vec3 eye) {
    const Vec3 middle = Object().Position();
    if (eye.y <= middle.y || radius <= 0) return;
    // Painted only once, so a radius changed later stretches the rings along with the square.
    if (!texture) Paint();
    const auto at = [&](float x, float z) {
        return TriangleBatch::Vertex{middle + Vec3(x, 0, z) * radius, Vec2(x + 1, z + 1) / 2.0f, color};
    };
    batch.AddQuads(&*texture, std::array{at(-1, -1), at(-1, 1), at(1, 1), at(1, -1)});
    batch.Draw(viewProjection);
}

}  // namespace Tovra
