/*
 * Measures, places and typesets a string. The typesetter works in multiples of the font size, so
 * its results are multiplied by a size to become units, and widths go in together with the size
 * they are meant for. The mesh and the caret stops share one placement, which uses the fitted
 * size, while the preferred sizes come from the size that was asked for.
 */
#include "engine/ui/graphics/text.h"

#include "engine/core/unicode.h"
#include "engine/reflect/class.h"
#include "engine/text/text_resources.h"

namespace Tovra {

void Text::Describe(Class<Text>& c) {
    c.Field<&Text::text>("text");
    c.Field<&Text::fontSize>("fontSize");
    c.Field<&Text::bold>("bold");
    c.Field<&Text::alignment>("alignment");
    c.Field<&Text::followDirection>("followDirection");
    c.Field<&Text::wrap>("wrap");
    c.Field<&Text::lineSpacing>("lineSpacing");
    c.Field<&Text::bestFit>("bestFit");
    c.Field<&Text::minFontSize>("minFontSize");
    c.Method<&Text::SetText>("SetText");
}

void Text::SetText(const std::string& value) {
    if (value == text) return;
    text = value;
    InvalidateLayout();
}

void Text::SetFontSize(float value) {
    if (std::exchange(fontSize, value) != value) InvalidateLayout();
}

void Text::SetBestFit(bool value) {
    if (std::exchange(bestFit, value) != value) InvalidateLayout();
}

float Text::FittedFontSize() const {
    if (!bestFit) return fontSize;
    // A small allowance, so that text which fits exactly is not shrunk by a rounding error.
    const Vec2 room = Rectangle().Size() + 0.1f;
    // The search goes down a unit at a time, so it must not start at any number that a file gives.
    constexpr float LargestFittedSize = 500;
    float size = std::min(fontSize, LargestFittedSize);
    // From 20.5 the search goes to 20, then 19, and takes the first size that fits without
    // splitting a word. The first size not above the minimum ends it and is returned unmeasured,
    // so that text may still stick out.
    for (; size > std::max(minFontSize, 1.0f); size = std::ceil(size) - 1) {
        const Typesetter::Extent extent = Measure(size, room.x);
        const float height = TextBlock::HeightOf(extent.lineCount, lineSpacing) * size;
        if (!extent.cutsWord && extent.width * size <= room.x && height <= room.y) break;
    }
    return size;
}

float Text::PreferredWidth() const {
    return std::ceil(Measure(fontSize, Typesetter::NoWrap).width * fontSize);
}

float Text::PreferredHeight() const {
    // Depends on the width that the rectangle has now, so the height is only right once the width
    // has been settled.
    const size_t lineCount = Measure(fontSize, Rectangle().Size().x).lineCount;
    // The 0.01 keeps a height of 24.000002 from being rounded up to 25.
    return std::ceil(TextBlock::HeightOf(lineCount, lineSpacing) * fontSize - 0.01f);
}

LayoutSizes Text::MeasureLayout(int axis) {
    const float preferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    // Best fit can shrink the text in both directions, whereas wrapping only lets it become
    // narrower.
    const bool givesWay = bestFit || (axis == 0 && wrap);
    return {.min = givesWay ? 0 : preferred, .preferred = preferred};
}

std::vector<float> Text::CaretStops() const {
    Typesetter& typesetter = TextResources::Get().typesetter;
    const std::u32string characters = DecodeUtf8(text);
    const TextPlacement placement = PlacementIn(Rectangle().LocalRect());
    const float left = placement.PenOf(typesetter.Set(characters, Weight()), 0).x;
    std::vector<float> stops = typesetter.CaretStops(characters, Weight());
    // Stops become positions in the object's own space: with the line starting at -50, a stop of
    // 1.5 at size 20 lies at -20.
    for (float& stop : stops) stop = left + stop * placement.fontSize;
    return stops;
}

void Text::BuildMesh(Rect rect, float pixelsPerUnit, GraphicMesh& mesh) {
    TextResources& resources = TextResources::Get();
    TextPlacement placement = PlacementIn(rect);
    placement.pixelsPerUnit = pixelsPerUnit;
    const TextBlock block =
        resources.typesetter.Set(DecodeUtf8(text), Weight(), WrapWidth(placement.fontSize, rect.size.x));
    AppendTextQuads(block, placement, resources.atlas, mesh.quads);
    // The text is shifted as a whole, which leaves the spacing between its letters alone.
    mesh.snapping = Snapping::Origin;
}

Typesetter::Extent Text::Measure(float size, float width) const {
    return TextResources::Get().typesetter.Measure(DecodeUtf8(text), Weight(), WrapWidth(size, width));
}

TextPlacement Text::PlacementIn(Rect rect) const {
    return {.box = rect,
            .alignment = alignment.point,
            .followDirection = followDirection,
            .fontSize = FittedFontSize(),
            .lineSpacing = lineSpacing};
}

}  // namespace Tovra
