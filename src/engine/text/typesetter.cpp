/*
 * Breaks text into lines and shapes them, with widths in ems. BreakLines splits at newlines and
 * BreakParagraph wraps each paragraph by the advances of its glyphs; Measure stops there, while
 * Set shapes each resulting line again. Shaping goes through a cache, so measuring a text and then
 * setting it can reuse the paragraph's glyphs.
 */
#include "engine/text/typesetter.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace Tovra {
namespace {

/// Running clocks and counters make new texts without end, so the cache starts over at this size.
constexpr size_t MaxShapedLines = 4096;

/// Lets a text fit a box that was sized to its own measured width.
constexpr float WidthTolerance = 0.002f;

// The first strong character decides. Digits and spaces are passed over, and a text without strong
// characters counts as left to right.
bool IsRightToLeft(std::u32string_view paragraph) {
    for (char32_t c : paragraph)
        if (const FriBidiCharType type = fribidi_get_bidi_type(c); FRIBIDI_IS_STRONG(type))
            return FRIBIDI_IS_RTL(type);
    return false;
}

// Needs i of at least 1. In "well-known" a line may start at the k, but a hyphen after a space, as
// in " -5", stays with what follows it. Among several spaces only the character after the last one
// qualifies.
bool CanBreakBefore(std::u32string_view text, size_t i) {
    const bool afterHyphen = text[i - 1] == U'-' && i >= 2 && text[i - 2] != U' ';
    return text[i] != U' ' && (text[i - 1] == U' ' || afterHyphen);
}

float WidthOf(const std::vector<ShapedGlyph>& glyphs) {
    return std::accumulate(glyphs.begin(), glyphs.end(), 0.0f,
                           [](float sum, const ShapedGlyph& glyph) { return sum + glyph.advance; });
}

}  // namespace

// The first line counts in full and each further one by the spacing: 3 lines at 1.5 take 4 line
// heights.
float TextBlock::HeightOf(size_t lineCount, float lineSpacing) {
    return LineHeight * (1 + lineSpacing * (static_cast<float>(lineCount) - 1));
}

TextBlock Typesetter::Set(std::u32string_view text, FontWeight weight, float maxWidth) {
    TextBlock block;
    for (const Break& line : BreakLines(text, weight, maxWidth)) {
        // Shaped anew, since letters can join and reorder differently once the line is cut from
        // its paragraph.
        Glyphs glyphs = Shape(text.substr(line.first, line.length), weight, line.rightToLeft);
        const float width = WidthOf(*glyphs);
        block.lines.push_back({std::move(glyphs), line.first, width, line.rightToLeft});
        block.width = std::max(block.width, width);
    }
    return block;
}

Typesetter::Extent Typesetter::Measure(std::u32string_view text, FontWeight weight, float maxWidth) {
    Extent extent;
    for (const Break& line : BreakLines(text, weight, maxWidth)) {
        extent.width = std::max(extent.width, line.width);
        extent.cutsWord |= line.cutsWord;
        ++extent.lineCount;
    }
    return extent;
}

std::vector<float> Typesetter::CaretStops(std::u32string_view line, FontWeight weight) {
    struct Span {
        float left = NoWrap;
        float right = 0;
    };
    std::vector<Span> spans(line.size());
    float pen = 0;
    const Glyphs glyphs = Shape(line, weight, IsRightToLeft(line));
    for (const ShapedGlyph& glyph : *glyphs) {
        Span& span = spans[glyph.character];
        span = {std::min(span.left, pen), pen + glyph.advance};
        pen += glyph.advance;
    }

    // The characters of a ligature share its width evenly.
    std::vector<float> stops(line.size() + 1);
    // A character whose span still has NoWrap has no glyph of its own and joins the group before
    // it. Three letters on a ligature from 1.0 to 1.9 get stops at 1.0, 1.3 and 1.6; the 1.9 at
    // the end is overwritten by the next group, if there is one.
    for (size_t first = 0, end = 0; first < line.size(); first = end) {
        for (end = first + 1; end < line.size() && spans[end].left == NoWrap;) ++end;
        auto [from, to] = spans[first];
        const FriBidiCharType type = fribidi_get_bidi_type(line[first]);
        if (FRIBIDI_IS_RTL(type) || (line[first] == U' ' && IsRightToLeft(line))) std::swap(from, to);
        for (size_t i = first; i <= end; ++i)
            stops[i] = from + (to - from) * static_cast<float>(i - first) / static_cast<float>(end - first);
    }
    return stops;
}

std::vector<Typesetter::Break> Typesetter::BreakLines(std::u32string_view text, FontWeight weight,
                                                      float maxWidth) {
    std::vector<Break> breaks;
    // The <= gives an empty text, or one that ends in a newline, its empty last line.
    for (size_t first = 0; first <= text.size();) {
        const size_t end = std::min(text.find(U'\n', first), text.size());
        std::u32string_view paragraph = text.substr(first, end - first);
        if (paragraph.ends_with(U'\r')) paragraph.remove_suffix(1);
        BreakParagraph(paragraph, first, weight, maxWidth + WidthTolerance, breaks);
        first = end + 1;
    }
    return breaks;
}

void Typesetter::BreakParagraph(std::u32string_view paragraph, size_t offset, FontWeight weight,
                                float maxWidth, std::vector<Break>& breaks) {
    const bool rightToLeft = IsRightToLeft(paragraph);
    // starts[i] is the width of everything before character i.
    std::vector<float> starts(paragraph.size() + 1);
    const Glyphs glyphs = Shape(paragraph, weight, rightToLeft);
    // Glyphs come in visual order, but adding by character gives widths in text order. Advances of
    // 0.5 and 0.6 lead to starts of 0, 0.5 and 1.1.
    for (const ShapedGlyph& glyph : *glyphs) starts[glyph.character + 1] += glyph.advance;
    std::partial_sum(starts.begin(), starts.end(), starts.begin());

    size_t first = 0;
    size_t lastChance = 0;
    for (size_t i = 1; i < paragraph.size(); ++i) {
        if (CanBreakBefore(paragraph, i)) lastChance = i;
        // Spaces and characters without an advance never force a break, so they may hang over the
        // edge.
        const bool takesRoom = paragraph[i] != U' ' && starts[i + 1] > starts[i];
        // Runs again when the word moved to the new line is itself too wide, and then cuts it
        // before i. The test first < i ends the loop once a line begins at i, however narrow the
        // box.
        while (takesRoom && first < i && starts[i + 1] - starts[first] > maxWidth) {
            const bool cutsWord = lastChance <= first;
            const size_t next = cutsWord ? i : lastChance;
            size_t end = next;
            while (end > first && paragraph[end - 1] == U' ') --end;
            breaks.push_back(
                {offset + first, end - first, starts[end] - starts[first], rightToLeft, cutsWord});
            first = next;
        }
    }
    // Unlike the lines before it, the last one keeps its trailing spaces and their width.
    breaks.push_back({offset + first, paragraph.size() - first, starts.back() - starts[first], rightToLeft});
}

Typesetter::Glyphs Typesetter::Shape(std::u32string_view line, FontWeight weight, bool rightToLeft) {
    // One digit for another keeps every character's place, so the glyphs still count as the text does.
    std::u32string drawn(line);
    if (digitZero != U'0') {
        for (char32_t& c : drawn) {
            if (c >= U'0' && c <= U'9') c = digitZero + (c - U'0');
        }
    }
    std::u32string key = drawn;
    // Keeps weights and directions apart: bold right to left appends 3. The digits are replaced
    // before this, so a change of digitZero leads to other keys.
    key += static_cast<char32_t>(static_cast<int>(weight) * 2 + rightToLeft);
    if (const auto found = shaped.find(key); found != shaped.end()) return found->second;

    // Blocks share ownership of their glyphs, so emptying the cache leaves them intact.
    if (shaped.size() >= MaxShapedLines) shaped.clear();
    Glyphs glyphs = std::make_shared<const std::vector<ShapedGlyph>>(fonts.Shape(drawn, weight, rightToLeft));
    shaped.emplace(std::move(key), glyphs);
    return glyphs;
}

}  // namespace Tovra
