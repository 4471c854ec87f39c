#pragma once

#include <string>

#include "engine/ui/graphics/graphic.h"

namespace Tovra {

/// Shows UTF-8 text, given in reading order whatever its script. The pointer passes through it unless
/// `raycastTarget` is set. What does not fit the rectangle sticks out of it.
class Text final : public Graphic {
public:
    static void Describe(Class<Text>& c);

    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);

    /// The height of an em, in units of the canvas.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);

    /// Best fit takes the largest whole size, from `minFontSize` to the font size, at which the text fits its
    /// rectangle with no word cut.
    void SetBestFit(bool value);
    /// The size that is drawn, in units of the canvas.
    float FittedFontSize() const;

    /// Without wrapping.
    float PreferredWidth() const;
    /// At the rectangle's present width.
    float PreferredHeight() const;
    LayoutSizes MeasureLayout(int axis) override;

    /// For editing a text of one line: where the caret stands before each character and after the last, as x
    /// in the object's own space.
    std::vector<float> CaretStops() const;

private:
    void BuildMesh(Rect rect, float pixelsPerUnit, GraphicMesh& mesh) override;

    Typesetter::Extent Measure(float size, float width) const;
    TextPlacement PlacementIn(Rect rect) const;
    float WrapWidth(float size, float width) const { return wrap ? width / size : Typesetter::NoWrap; }
    FontWeight Weight() const { return bold ? FontWeight::Bold : FontWeight::Regular; }

    std::string text;
    float fontSize = 20;
    bool bold = false;
    Alignment alignment;
    /// Turns left alignment into right alignment for right-to-left paragraphs.
    bool followDirection = false;
    bool wrap = true;
    float lineSpacing = 1;
    bool bestFit = false;
    float minFontSize = 12;
};

}  // namespace Tovra
