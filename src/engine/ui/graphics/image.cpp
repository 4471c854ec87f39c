/*
 * Turns a sprite, or its absence, into quads for the painter. Setters that change something drop
 * the cached mesh, and `BuildMesh` then picks one of three forms: a plain rectangle, nine slices
 * or a single picture. Pixels come from the atlas when the sprite is small enough and found there,
 * otherwise from its own texture. Filling is applied last, by cutting whatever quads were made.
 */
#include "engine/ui/graphics/image.h"

#include "engine/reflect/class.h"
#include "engine/text/text_resources.h"

namespace Tovra {
namespace {

/// Larger sprites are drawn from their own textures.
constexpr float MaxAtlasSide = 256;

/// Where to find a sprite that is shown at about that many pixels; none when it is not in the atlas.
std::optional<Atlas::Region> FindInAtlas(const Sprite& sprite, Vec2 pixels) {
    const Vec2 full = sprite.PixelSize();
    if (std::max(full.x, full.y) > MaxAtlasSide) return std::nullopt;
    // In steps, so that an image that grows or shrinks does not flood the atlas.
    const float wanted = std::max(pixels.x / full.x, pixels.y / full.y) * full.x;
    // A square sprite 128 pixels wide, shown at 70, has 70 / 16 rounded up to 5 steps and is
    // looked up at 80 pixels. The 0.01 keeps a rounding error just above a step from costing
    // another one, and the clamp keeps the picture from exceeding its full size.
    const float step = wanted > 64 ? 16 : 2;
    const float scale = Clamp01(std::ceil(wanted / step - 0.01f) * step / full.x);
    const glm::ivec2 size = glm::max(glm::round(full * scale), 1.0f);
    return TextResources::Get().atlas.FindPicture(sprite.texture, size.x, size.y);
}

}  // namespace

void Image::Describe(Class<Image>& c) {
    c.Field<&Image::sprite>("sprite");
    c.Field<&Image::scaling>("scaling");
    c.Field<&Image::borderScale>("borderScale");
    c.Field<&Image::fillMethod>("fillMethod");
    c.Field<&Image::fillAmount>("fillAmount");
    c.Method<&Image::SetFillAmount>("SetFillAmount");
}

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    if (value == sprite) return;
    sprite = std::move(value);
    InvalidateLayout();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> value) {
    overrideSprite = std::move(value);
    // The layout stays as it is, because `MeasureLayout` looks at `sprite` alone.
    InvalidateMesh();
}

void Image::SetFillAmount(float value) {
    // NaN fails the comparison and becomes 0.
    value = value > 0 ? Clamp01(value) : 0;
    if (std::exchange(fillAmount, value) != value) InvalidateMesh();
}

LayoutSizes Image::MeasureLayout(int axis) {
    // A sliced sprite is a background, which has no size of its own.
    if (!sprite || sprite->IsSliced()) return {};
    return {.preferred = sprite->PixelSize()[axis] / sprite->density};
}

void Image::BuildMesh(Rect rect, float pixelsPerUnit, GraphicMesh& mesh) {
    // Written as a negation so that NaN sizes are turned away too. The mesh then stays empty.
    if (!(rect.size.x > 0 && rect.size.y > 0)) return;
    const Sprite* shown = (overrideSprite ? overrideSprite : sprite).get();
    const auto regionOf = [&](Vec2 size) {
        const std::optional<Atlas::Region> region = FindInAtlas(*shown, size * pixelsPerUnit);
        // Without a region the mesh switches to the sprite's own texture, and the coordinates
        // below span all of it.
        if (!region) mesh.texture = shown->texture;
        return region.value_or(Atlas::Region{{0, 0}, {1, 1}});
    };

    if (!shown) {
        mesh.quads.push_back(Quad::Upright(rect.min, rect.Max(), TextResources::Get().atlas.White()));
    } else if (shown->IsSliced()) {
        // A border of 24 pixels at density 2 is 12 units wide; with a `borderScale` of 2 it
        // becomes 24.
        const float density = shown->density / borderScale;
        AppendSlices(rect, regionOf(shown->PixelSize() / density), shown->border / Vec2(density),
                     shown->border / shown->PixelSize(), mesh.quads);
    } else {
        const Vec2 picture = PictureSize(*shown, rect.size);
        const Vec2 size = glm::min(rect.size, picture);
        const Atlas::Region whole = regionOf(picture);
        // Crops both ends equally. A 200 by 100 sprite that covers a 100 by 100 rectangle keeps
        // its size as `picture`, so a quarter is cut from the left and from the right. With `Fit`
        // nothing exceeds the rectangle and the crop is 0.
        const Vec2 cropped = (whole.uvMax - whole.uvMin) * (1.0f - size / picture) * 0.5f;
        // From here on the rectangle is the visible picture, so the fill below is measured on that
        // and not on empty margins.
        rect = {rect.Center() - size * 0.5f, size};
        mesh.quads.push_back(
            Quad::Upright(rect.min, rect.Max(), {whole.uvMin + cropped, whole.uvMax - cropped}));
    }
    CutToFill(rect, fillMethod, fillAmount, mesh.quads);
    // Rounding the cut edge to whole pixels would make a slowly growing fill move in jumps.
    mesh.snapping = fillMethod == FillMethod::None ? Snapping::Corners : Snapping::None;
}

Vec2 Image::PictureSize(const Sprite& shown, Vec2 room) const {
    if (scaling == Scaling::Stretch) return room;
    const Vec2 ratio = room / shown.PixelSize();
    return shown.PixelSize() *
           (scaling == Scaling::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
}

}  // namespace Tovra
