#pragma once

#include <array>
#include <optional>

#include "engine/render/texture.h"
#include "engine/render/triangle_batch.h"
#include "engine/scene/behaviour.h"

namespace Tovra {

/// The soft shadow of an object and its parts on an unseen floor, which is laid a little below the place
/// where they start.
///
/// It is far too blurred to need their triangles: a few points of each mesh are dropped on a coarse grid.
class GroundShadow final : public Behaviour {
public:
    static void Describe(Class<GroundShadow>& c);

    /// No shadow is drawn that lies further from the camera. There is no limit at first.
    static void SetDrawDistance(float distance);
    /// Draws the enabled ones on the background.
    static void DrawAll(const Mat4& viewProjection, Vec3 eye);

private:
    static constexpr int Cells = 64;
    using Grid = std::array<std::array<float, Cells>, Cells>;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void Draw(const Mat4& viewProjection, Vec3 eye);
    /// Fills `cover`, and returns its highest value.
    float DropSamples();
    /// Blurs along the rows and exchanges them with the columns.
    static void BlurAcross(const Grid& from, Grid& to);

    Ref<SceneObject> casters;
    /// From the floor up to the lowest caster, as a share of the casters' size.
    float gap = 0.06f;
    float strength = 0.62f;

    Vec3 corner{0};
    float cellSize = 0;
    /// The densest cover at the start, which gives the full strength.
    float fullCover = 0;
    Grid cover{};
    Texture texture{Bitmap(Cells, Cells, Bitmap::Format::Alpha), {.mipmaps = false}};
    TriangleBatch batch;
};

/// A round floor that shows, for walking on, centred on its object: a little lighter than the background in
/// the middle, fading out at its edge, with faint rings every `ringSpacing` that tell how near one stands. It
/// is drawn on the background, under the shadows, and only seen from above.
class StageFloor final : public Behaviour {
public:
    static void Describe(Class<StageFloor>& c);

    float radius = 16;
    float ringSpacing = 2;
    Color color{0.29f, 0.32f, 0.37f, 0.55f};

private:
    friend class GroundShadow;
    static constexpr int Side = 256;

    void OnEnable() override;
    void OnDisable() override;
    void Paint();
    void Draw(const Mat4& viewProjection, Vec3 eye);

    /// Made when it is first drawn.
    std::optional<Texture> texture;
    TriangleBatch batch;
};

}  // namespace Tovra
