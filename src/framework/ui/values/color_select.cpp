#include "framework/ui/values/color_select.h"

#include "framework/ui/helpers.h"

namespace Halvane {
namespace {

Vec3 ChannelsOf(Color color) { return {color.r, color.g, color.b}; }

glm::ivec3 BytesOf(Color color) { return glm::round(glm::clamp(ChannelsOf(color), 0.0f, 1.0f) * 255.0f); }

}  // namespace

void ColorPalette::Describe(Class<ColorPalette>& c) {
    c.Field<&ColorPalette::ColorChanged>("ColorChanged");
    c.Field<&ColorPalette::selectedColor>("selectedColor");
    c.Field<&ColorPalette::paletteImage>("paletteImage");
    c.Method<&ColorPalette::UndefineColor>("UndefineColor");
}

void ColorPalette::SetSelectedColor(Color value) {
    selectedColor = value;
    needAutodetectColor = true;
}

std::optional<Rect> ColorPalette::AutodetectSelectedColorRect() {
    const std::optional<Rect> place = IsColorPresentOnColorMap(selectedColor);
    isColorDefined = place.has_value();
    return place;
}

Image* ColorPalette::PaletteImage() {
    if (paletteImage || missingComponentWarned) return paletteImage.Get();
    paletteImage = Object().GetComponent<Image>();
    if (!paletteImage) {
        Log::Error(
            "Color palette [{0}]. Image reference was not set up, and can't find Image component near object",
            Object().Path());
        missingComponentWarned = true;
    }
    return paletteImage.Get();
}

std::optional<Rect> ColorPalette::IsColorPresentOnColorMap(Color color) {
    const Bitmap* pixels = Pixels();
    if (!pixels) return std::nullopt;
    const glm::ivec3 wanted = BytesOf(color);
    std::optional<Bounds> found;
    for (int y = 0; y < pixels->Height(); ++y) {
        for (int x = 0; x < pixels->Width(); ++x) {
            if (BytesOf(pixels->Pixel(x, y)) != wanted) continue;
            if (!found) found = Bounds{Vec3(x, y, 0), Vec3(x + 1, y + 1, 0)};
            found->Include(Vec3(x, y, 0));
        }
    }
    if (!found) return std::nullopt;
    const Vec2 size(pixels->Width(), pixels->Height());
    return Rect{Vec2(found->min) / size, Vec2(found->Size()) / size};
}

void ColorPalette::OnPointerClick(PointerEvent& event) {
    if (!IsUsable()) return;
    const std::optional<Vec2> point = Rectangle().ScreenToLocal(event.position);
    const Rect rect = Rectangle().LocalRect();
    const Bitmap* pixels = Pixels();
    if (!point || !pixels || !rect.Contains(*point)) return;

    const glm::ivec2 place((*point - rect.min) / rect.size * Vec2(pixels->Width(), pixels->Height()));
    const Color pixel = pixels->Pixel(place.x, pixels->Height() - 1 - place.y);
    if (pixel.a != 0) SetSelectedColor(pixel.WithAlpha(selectedColor.a));
    ColorChanged.Raise(selectedColor);
    SelectedColorChanged.Raise(selectedColor);
}

void ColorPalette::OnUpdate() {
    if (std::exchange(needAutodetectColor, false)) AutodetectSelectedColorRect();
}

const Bitmap* ColorPalette::Pixels() {
    const Image* image = PaletteImage();
    return image && image->GetSprite() ? &image->GetSprite()->texture->Pixels() : nullptr;
}

void ColorPaletteHighlight::Describe(Class<ColorPaletteHighlight>& c) {
    c.Field<&ColorPaletteHighlight::colorPalette>("colorPalette");
    c.Field<&ColorPaletteHighlight::higthLihthImage>("higthLihthImage");
}

void ColorPaletteHighlight::OnEnable() {
    if (!colorPalette) colorPalette = Object().GetComponent<ColorPalette>();
    if (!colorPalette || !higthLihthImage) {
        return HelpersExtensions::ReportMissing(*this, colorPalette ? "higthLihthImage" : "colorPalette");
    }
    colorPalette->ColorChanged.Subscribe(this, &ColorPaletteHighlight::UpdatePosition);
    UpdatePosition(colorPalette->SelectedColor());
}

void ColorPaletteHighlight::UpdatePosition(Color color) {
    if (!higthLihthImage) return;
    const std::optional<Rect> place = colorPalette->IsColorPresentOnColorMap(color);
    higthLihthImage->Object().SetActive(place.has_value());
    UiRect& marker = higthLihthImage->Rectangle();
    if (!place || !marker.Parent()) return;
    const Vec2 area = marker.Parent()->Size();
    marker.SetSizeDelta(place->size * area);
    marker.SetAnchoredPosition(Vec2(place->min.x, -place->Center().y) * area);
}

void ColorSelectControl::Describe(Class<ColorSelectControl>& c) {
    c.Field<&ColorSelectControl::ColorPalette>("ColorPalette");
    c.Field<&ColorSelectControl::AlphaScrollbar>("AlphaScrollbar");
    c.Field<&ColorSelectControl::ColorChanged>("ColorChanged");
    c.Field<&ColorSelectControl::SendEventsWhileAlphaChanging>("SendEventsWhileAlphaChanging");
    c.Field<&ColorSelectControl::currentColor>("currentColor");
    c.Method<&ColorSelectControl::SetCurrentColor>("SetCurrentColor");
}

void ColorSelectControl::SetCurrentColor(Color value) {
    currentColor = value;
    ShowColor();
    ColorChanged.Raise(currentColor);
}

void ColorSelectControl::OnCreate() {
    if (!ColorPalette || !AlphaScrollbar) {
        return HelpersExtensions::ReportMissing(*this, ColorPalette ? "AlphaScrollbar" : "ColorPalette");
    }
    ShowColor();
    ColorPalette->ColorChanged.Subscribe(this, &ColorSelectControl::OnPaletteChanged);
    AlphaScrollbar->onValueChanged.Subscribe(this, &ColorSelectControl::OnAlphaChanged);
    AlphaScrollbar->PointerDown.Subscribe(this, [this] { changingAlpha = true; });
    AlphaScrollbar->PointerUp.Subscribe(this, &ColorSelectControl::OnAlphaReleased);
}

void ColorSelectControl::OnDestroy() {
    if (ColorPalette) ColorPalette->ColorChanged.Unsubscribe(this);
    if (!AlphaScrollbar) return;
    AlphaScrollbar->onValueChanged.Unsubscribe(this);
    AlphaScrollbar->PointerDown.Unsubscribe(this);
    AlphaScrollbar->PointerUp.Unsubscribe(this);
}

void ColorSelectControl::ShowColor() {
    if (AlphaScrollbar) AlphaScrollbar->SetValue(currentColor.a);
    if (ColorPalette) ColorPalette->SetSelectedColor(currentColor);
}

void ColorSelectControl::OnPaletteChanged(Color picked) {
    if (glm::distance(ChannelsOf(picked), ChannelsOf(currentColor)) < 1e-5f) return;
    currentColor = picked.WithAlpha(currentColor.a);
    ColorChanged.Raise(currentColor);
}

void ColorSelectControl::OnAlphaChanged(float alpha) {
    if (Approximately(alpha, currentColor.a)) return;
    currentColor.a = alpha;
    if (!changingAlpha || SendEventsWhileAlphaChanging) ColorChanged.Raise(currentColor);
}

void ColorSelectControl::OnAlphaReleased() {
    changingAlpha = false;
    currentColor.a = AlphaScrollbar->GetValue();
    if (!SendEventsWhileAlphaChanging) ColorChanged.Raise(currentColor);
}

}  // namespace Halvane
