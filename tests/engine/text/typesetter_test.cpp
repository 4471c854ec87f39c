/*
 * Lays out short texts and checks the glyphs, line breaks and caret stops, with a plain test of
 * the UTF-8 and case functions at the end. Set and LineStarts wrap the shared typesetter, whose
 * digit setting stays until it is changed. In a glyph, character is the index into the text and id
 * names the glyph drawn.
 */
#include <algorithm>

#include "engine/core/unicode.h"
#include "engine/text/text_resources.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

using testing::ElementsAre;

class TypesetterTest : public EngineTest {
protected:
    TextBlock Set(std::u32string_view text, float width = Typesetter::NoWrap) {
        return typesetter.Set(text, FontWeight::Regular, width);
    }

    std::vector<size_t> LineStarts(std::u32string_view text, float width) {
        std::vector<size_t> starts;
        for (const TextLine& line : Set(text, width).lines) starts.push_back(line.first);
        return starts;
    }

    Typesetter& typesetter = TextResources::Get().typesetter;
};

TEST_F(TypesetterTest, EveryScriptFindsAFace) {
    for (FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
        const TextBlock block = typesetter.Set(U"Größe Ёж متحف ٣ ★✓→ AK", weight);
        // Index 0 is the glyph that a font draws for characters it lacks.
        for (const ShapedGlyph& glyph : *block.lines[0].glyphs)
            EXPECT_NE(glyph.id.index, 0) << glyph.character;
    }
}

TEST_F(TypesetterTest, ArabicIsJoinedAndRunsRightToLeftAroundLatin) {
    const TextLine line = Set(U"ممم AK").lines[0];
    EXPECT_TRUE(line.rightToLeft);
    std::vector<uint32_t> order;
    for (const ShapedGlyph& glyph : *line.glyphs) order.push_back(glyph.character);
    // Glyphs run left to right on the screen: A and K (4, 5), the blank (3), then the Arabic
    // letters backwards.
    EXPECT_THAT(order, ElementsAre(4, 5, 3, 2, 1, 0));

    const uint16_t isolated = Set(U"م").lines[0].glyphs->front().id.index;
    for (size_t i = 3; i < 6; ++i) EXPECT_NE((*line.glyphs)[i].id.index, isolated);
}

TEST_F(TypesetterTest, DigitsAreDrawnAsTheChosenOnesWhateverTheTextHolds) {
    const auto glyphs = [&](std::u32string_view text) {
        std::vector<uint16_t> ids;
        for (const ShapedGlyph& glyph : *Set(text).lines[0].glyphs) ids.push_back(glyph.id.index);
        return ids;
    };
    const std::vector<uint16_t> western = glyphs(U"71/71");
    const std::vector<uint16_t> eastern = glyphs(U"٧١/٧١");
    ASSERT_NE(western, eastern);
    typesetter.SetDigits(U'\u0660');
    EXPECT_EQ(glyphs(U"71/71"), eastern) << "a counter as a year in the dictionary";
    EXPECT_EQ(glyphs(U"٧١/٧١"), eastern);
    EXPECT_EQ(Set(U"71/71").lines[0].glyphs->size(), 5u) << "one glyph a character, as before";
    typesetter.SetDigits(U'0');
    EXPECT_EQ(glyphs(U"71/71"), western);
}

TEST_F(TypesetterTest, WrapsAfterBlanksAndHyphensAndCutsOnlyOverlongWords) {
    const float width = Set(U"one two").width;
    // The width fits "one two" exactly, so the blank at 7 must hang over the edge without
    // counting.
    EXPECT_THAT(LineStarts(U"one two one", width), ElementsAre(0, 8));
    EXPECT_THAT(LineStarts(U"one-twenty", width), ElementsAre(0, 4));
    EXPECT_THAT(LineStarts(U"a\n\nb", width), ElementsAre(0, 2, 3));
    // Even with no room a line takes one character, or the layout would never end.
    EXPECT_THAT(LineStarts(U"abc", 0), ElementsAre(0, 1, 2));
    EXPECT_THAT(LineStarts(U"", width), ElementsAre(0));
    EXPECT_FALSE(typesetter.Measure(U"one two one", FontWeight::Regular, width).cutsWord);
    EXPECT_TRUE(typesetter.Measure(U"immeasurable", FontWeight::Regular, width).cutsWord);
}

TEST_F(TypesetterTest, CaretStopsFollowTheDirectionAndSplitLigatures) {
    const std::vector<float> latin = typesetter.CaretStops(U"office", FontWeight::Regular);
    ASSERT_EQ(latin.size(), 7u);
    // Finds no neighbours where the left is at least the right, so the stops strictly rise. Six
    // letters need seven stops even if "ffi" is one glyph.
    EXPECT_EQ(std::ranges::adjacent_find(latin, std::greater_equal()), latin.end());
    const std::vector<float> arabic = typesetter.CaretStops(U"سلام", FontWeight::Regular);
    EXPECT_EQ(std::ranges::adjacent_find(arabic, std::less_equal()), arabic.end());
}

TEST(Unicode, RoundTripsAndReplacesMalformedBytes) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aЖ€😀")), "aЖ€😀");
    // C0 80 is an overlong form and E2 82 breaks off early; each bad byte gets its own
    // replacement.
    EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
    // "×" sits among the capitals in Unicode, where a plain offset would turn it into "÷".
    EXPECT_EQ(FoldCase("ÄBЁЖŁ×ß"), "äbёжł×ß");
}

}  // namespace
}  // namespace Tovra
