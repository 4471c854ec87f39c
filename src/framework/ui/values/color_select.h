#pragma once

#include "framework/ui/values/extended_controls.h"

namespace Halvane {

/// A picture whose pixels are picked by clicking them.
class ColorPalette : public Selectable {
public:
    static void Describe(Class<ColorPalette>& c);

    Color SelectedColor() const { return selectedColor; }
    /// Raises no event.
    void SetSelectedColor(Color value);
    /// Whether the selected colour occurs in the picture, as of the last frame.
    bool IsColorDefined() const { return isColorDefined; }
    void UndefineColor() { isColorDefined = false; }
    /// Brings IsColorDefined up to date at once.
    std::optional<Rect> AutodetectSelectedColorRect();

    /// The one on its own object unless the scene sets another. Null, and logged once, when there is none.
    Image* PaletteImage();
    /// Where the colour occurs, alpha aside, in fractions of the picture from its top left.
    std::optional<Rect> IsColorPresentOnColorMap(Color color);

    void OnPointerClick(PointerEvent& event) override;

    /// Both are raised by every click inside the palette, even one on a clear pixel, which picks nothing.
    SceneEvent<Color> ColorChanged;
    Event<Color> SelectedColorChanged;

protected:
    void OnUpdate() override;

private:
    const Bitmap* Pixels();

    bool isColorDefined = false;
    bool needAutodetectColor = true;
    Color selectedColor;
    Ref<Image> paletteImage;
    bool missingComponentWarned = false;
};

/// Puts a marker where the picked colour occurs. The marker's parent covers the palette, and the marker is
/// anchored at its top left with the pivot (0, 0.5).
class ColorPaletteHighlight final : public Behaviour {
public:
    static void Describe(Class<ColorPaletteHighlight>& c);

private:
    void OnEnable() override;
    void UpdatePosition(Color color);

    Ref<ColorPalette> colorPalette;
    Ref<Image> higthLihthImage;
};

/// Joins a palette and a scrollbar for opacity into one colour.
class ColorSelectControl : public Behaviour {
public:
    static void Describe(Class<ColorSelectControl>& c);

    Color CurrentColor() const { return currentColor; }
    void SetCurrentColor(Color value);

    Ref<Halvane::ColorPalette> ColorPalette;
    Ref<ExtendedScrollbar> AlphaScrollbar;
    SceneEvent<Color> ColorChanged;
    /// Otherwise a drag of the scrollbar is reported once, at its end.
    bool SendEventsWhileAlphaChanging = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowColor();
    void OnPaletteChanged(Color picked);
    void OnAlphaChanged(float alpha);
    void OnAlphaReleased();

    Color currentColor;
    bool changingAlpha = false;
};

}  // namespace Halvane
