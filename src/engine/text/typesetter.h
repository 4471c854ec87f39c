#pragma once

#include <limits>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/text/fonts.h"

namespace Tovra {

struct TextLine {
    /// In visual order. Their characters count from `first`.
    std::shared_ptr<const std::vector<ShapedGlyph>> glyphs;
    /// The index in the whole text of the line's first character.
    size_t first = 0;
    float width = 0;
    bool rightToLeft = false;
};

/// Text broken into lines. Lengths are in ems.
struct TextBlock {
    static constexpr float LineHeight = 1.3f;
    /// From the top of a line; it puts the middle of the capitals in the middle of the line.
    static constexpr float Baseline = 1.0f;

    std::vector<TextLine> lines;
    float width = 0;

    float Height(float lineSpacing) const { return HeightOf(lines.size(), lineSpacing); }
    static float HeightOf(size_t lineCount, float lineSpacing);
};

/// Breaks text into lines and shapes them, remembering what it has shaped. Text is given in reading
/// order; each paragraph takes the direction of its first letter.
class Typesetter {
public:
    static constexpr float NoWrap = std::numeric_limits<float>::infinity();

    struct Extent {
        float width = 0;
        size_t lineCount = 0;
        /// A word was longer than the line and had to be cut.
        bool cutsWord = false;
    };

    explicit Typesetter(Fonts& fonts) : fonts(fonts) {}

    /// Wraps after blanks and hyphens at `maxWidth` ems. An empty text has one empty line.
    TextBlock Set(std::u32string_view text, FontWeight weight, float maxWidth = NoWrap);

    /// What `Set` would give, without shaping the wrapped lines.
    Extent Measure(std::u32string_view text, FontWeight weight, float maxWidth = NoWrap);

    /// Where a caret stands, in ems from the line's left edge, before each character of a one-line text
    /// and after the last.
    std::vector<float> CaretStops(std::u32string_view line, FontWeight weight);

    /// The zero of the digits that 0 to 9 are drawn as: '0', or another, as U+0660 for the Arabic-Indic ones.
    /// Texts keep their characters; only what is drawn of them changes, from their next layout on.
    void SetDigits(char32_t zero) { digitZero = zero; }
    char32_t Digits() const { return digitZero; }

private:
    using Glyphs = std::shared_ptr<const std::vector<ShapedGlyph>>;

    struct Break {
        size_t first = 0;
        size_t length = 0;
        float width = 0;
        bool rightToLeft = false;
        bool cutsWord = false;
    };

    std::vector<Break> BreakLines(std::u32string_view text, FontWeight weight, float maxWidth);
    void BreakParagraph(std::u32string_view paragraph, size_t offset, FontWeight weight, float maxWidth,
                        std::vector<Break>& breaks);
    Glyphs Shape(std::u32string_view line, FontWeight weight, bool rightToLeft);

    Fonts& fonts;
    std::unordered_map<std::u32string, Glyphs> shaped;
    char32_t digitZero = U'0';
};

}  // namespace Tovra
