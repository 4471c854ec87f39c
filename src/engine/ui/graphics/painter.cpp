/*
 * Walks every canvas from back to front and gathers its graphics into one triangle batch. Opacity
 * and clip rectangle are handed down the tree by value, so what an object changes reaches its
 * descendants but not its siblings. Building the meshes is also what fills the atlas, so whether
 * it was large enough is known only after a full walk. Labels use the same painter and batch but
 * arrive as finished quads in screen pixels.
 */
#include "engine/ui/graphics/painter.h"

#include "engine/core/run_local.h"
#include "engine/core/unicode.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/triangle_batch.h"
#include "engine/scene/frame.h"
#include "engine/text/text_resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/find_live.h"
#include "engine/ui/graphics/graphic.h"

namespace Tovra {
namespace {

// Rectangles that do not overlap give a negative size, which the caller must check for.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::min(a.Max(), b.Max()) - min};
}

/// Collects the graphics of all canvases as triangles in screen pixels.
class Painter {
public:
    int Paint() {
        // An atlas that has filled up over time is emptied; one that cannot hold a single screen grows.
        for (int attempt = 0;; ++attempt) {
            // Quads hold atlas coordinates, so after an overflow the batch is dropped along with
            // the atlas and everything is gathered again. The first retry only empties the atlas
            // and later ones let it grow. After the third retry the result is drawn as it is.
            for (const Ref<Canvas>& next : Canvas::All()) AddCanvas(*next);
            if (!atlas.Overflowed() || attempt == MaxAttempts) break;
            batch.Clear();
            atlas.Clear(attempt > 0);
        }
        return batch.Draw(TriangleBatch::ScreenMatrix());
    }

    void PaintLabel(const std::vector<Quad>& quads, Color color) {
        // `Paint` leaves behind the clip of the last graphic it added.
        clip.reset();
        Add(quads, atlas.Page(), color, [](Vec2 point) { return point; });
        batch.Draw(TriangleBatch::ScreenMatrix());
    }

private:
    static constexpr int MaxAttempts = 3;

    /// What an object inherits from its ancestors.
    struct Context {
        std::optional<Rect> clip;
        float opacity = 1;
    };

    void AddCanvas(const Canvas& next) {
        canvas = &next;
        if (!canvas->IsInWorld() || canvas->ViewCamera()) AddObject(canvas->Object(), {});
    }

    void AddObject(const SceneObject& object, Context context) {
        if (const UiRect* rect = object.GetComponent<UiRect>()) context.opacity *= rect->opacity;
        // Opacities multiply down the tree, so nothing below could become visible again.
        if (context.opacity <= 0) return;
        if (Graphic* graphic = FindLive<Graphic>(object)) AddGraphic(*graphic, context);
        if (object.Children().empty()) return;

        // Applied after the object's own graphic, which its mask therefore does not cut; only the
        // clip inherited from above does.
        if (const Mask* mask = FindLive<Mask>(object)) {
            const Rect own = mask->Rectangle().ScreenRect();
            context.clip = context.clip ? Intersection(*context.clip, own) : own;
            if (context.clip->size.x <= 0 || context.clip->size.y <= 0) return;
        }
        for (const auto& child : object.Children()) {
            if (child->ActiveInHierarchy()) AddObject(*child, context);
        }
    }

    void AddGraphic(Graphic& graphic, const Context& context) {
        Color color = graphic.GetColor() * graphic.Tint();
        color.a *= context.opacity;
        if (color.a <= 0) return;
        clip = context.clip;
        if (canvas->IsInWorld()) {
            AddInWorld(graphic, color);
        } else {
            AddOnScreen(graphic, color, context.clip.value_or(Rect{{0, 0}, Screen::Size()}));
        }
    }

    void AddOnScreen(Graphic& graphic, Color color, const Rect& view) {
        const Mat4 matrix = graphic.Object().LocalToWorld();
        // The matrix columns are the screen pixels that one unit to the right and one unit up
        // cover, so the length of `up` is the scale in pixels per unit.
        const Vec2 right(matrix[0]), up(matrix[1]), origin(matrix[3]);
        const float scale = glm::length(up);

        // Text may stick out of its rectangle, so what is skipped must lie well outside the view.
        const Rect local = graphic.Rectangle().LocalRect();
        const Vec2 center = origin + right * local.Center().x + up * local.Center().y;
        // The reach is the full size, not half of it, plus 64 units. A graphic 200 wide at scale 1
        // reaches 264 pixels, so beside a view 1000 wide it is skipped once its centre is more
        // than 764 from the view's centre. Its nearest edge is then over 164 pixels outside.
        const Vec2 reach = glm::abs(right * local.size.x) + glm::abs(up * local.size.y) + 64 * scale;
        if (glm::any(glm::greaterThan(glm::abs(center - view.Center()), reach + view.size * 0.5f))) return;

        const GraphicMesh& mesh = graphic.Mesh(scale);
        const Snapping snapping = right.y == 0 && up.x == 0 ? mesh.snapping : Snapping::None;
        const Vec2 start = snapping == Snapping::Origin ? glm::round(origin) : origin;
        Add(mesh.quads, TextureOf(mesh), color, [&](Vec2 point) {
            const Vec2 pixel = start + right * point.x + up * point.y;
            // Slightly more than a half, so that corners meant to lie at 10.5 all go to 11, even
            // when rounding errors have made one of them 10.4995.
            return snapping == Snapping::Corners ? glm::floor(pixel + 0.501f) : pixel;
        });
    }

    void AddInWorld(Graphic& graphic, Color color) {
        const Mat4 matrix = graphic.Object().LocalToWorld();
        const auto project = [&](Vec2 point) {
            return canvas->WorldToScreen(TransformPoint(matrix, {point, 0}));
        };
        // The distance between these two projected points is the number of pixels per unit at the
        // object's origin.
        const std::optional<Vec2> origin = project({0, 0}), above = project({0, 1});
        if (!origin || !above || graphic.Rectangle().ScreenRect() == Rect()) return;

        // In half octaves, so that a moving camera does not have the text rasterised again in every frame.
        const float scale = std::exp2(std::ceil(2 * std::log2(glm::distance(*origin, *above))) / 2);
        const GraphicMesh& mesh = graphic.Mesh(scale);
        Add(mesh.quads, TextureOf(mesh), color, [&](Vec2 point) { return project(point).value_or(*origin); });
    }

    void Add(const std::vector<Quad>& quads, const Texture& texture, Color color, const auto& toScreen) {
        vertices.clear();
        for (const Quad& quad : quads) {
            for (size_t i = 0; i < 4; ++i)
                vertices.push_back({{toScreen(quad.positions[i]), 0}, quad.uvs[i], color});
        }
        // What its mask does not cut can share a draw call with the rest of the screen.
        const auto isCut = [this](const auto& vertex) { return !clip->Contains(Vec2(vertex.position)); };
        // `isCut` dereferences `clip`, so the test for a clip has to come first.
        batch.SetClip(clip && std::ranges::any_of(vertices, isCut) ? clip : std::nullopt);
        batch.AddQuads(&texture, vertices);
    }

    const Texture& TextureOf(const GraphicMesh& mesh) const {
        return mesh.texture ? *mesh.texture : atlas.Page();
    }

    Atlas& atlas = TextResources::Get().atlas;
    const Canvas* canvas = nullptr;
    std::optional<Rect> clip;
    TriangleBatch batch;
    std::vector<TriangleBatch::Vertex> vertices;
};

RunLocal<Painter> painter;

}  // namespace

int PaintCanvases() { return Frame::IsDrawing() ? painter->Paint() : 0; }

void Gui::DrawLabel(Rect rect, std::string_view text, float fontSize, Color color, Vec2 alignment) {
    if (!Frame::IsDrawing()) return;
    TextResources& resources = TextResources::Get();
    // The typesetter takes widths in multiples of the font size: 200 pixels at size 20 are 10.
    const TextBlock block =
        resources.typesetter.Set(DecodeUtf8(text), FontWeight::Regular, rect.size.x / fontSize);
    // Turns the box over to count from the bottom. On a screen 1080 high, a box 50 high that
    // starts 100 below the top gets a `min.y` of 930.
    rect.min.y = Screen::Size().y - rect.Max().y;
    // Has to happen before the quads are made, since clearing the atlas afterwards would leave
    // them with stale coordinates.
    if (resources.atlas.Overflowed()) resources.atlas.Clear(false);
    std::vector<Quad> quads;
    AppendTextQuads(block, {.box = rect, .alignment = alignment, .fontSize = fontSize}, resources.atlas,
                    quads);
    painter->PaintLabel(quads, color);
}

}  // namespace Tovra
