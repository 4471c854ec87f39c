/*
 * Checks how text with numbered placeholders is filled, how numbers are written, and how text is
 * parsed back into numbers. Formatting does not throw on a bad pattern: it logs once and returns
 * the pattern. Parsing gives an empty result for anything but a whole, finite number in range.
 */
#include "engine/core/format.h"

#include <cmath>

#include "engine/core/strings.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

enum class Mode { Single, Burst };

TEST(Format, FillsPlaceholdersOfEveryKind) {
    // Doubled braces stand for one, so "{{{2}}}" is a brace, argument 2 and a brace: "{True}".
    EXPECT_EQ(Format("{1} {0} {1} {{{2}}} {3}", "a", 2, true, Mode::Burst), "2 a 2 {True} Burst");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}", "{1}"), "{1}");
    // The lowest value has no positive counterpart in 64 bits, so its digits cannot come from
    // simply negating it.
    EXPECT_EQ(Format("{0} {0:D2}", INT64_MIN), "-9223372036854775808 -9223372036854775808");
}

TEST(Format, WritesNumbersAsPeopleExpect) {
    // Every number here is passed as a float, -7 included. Halves round away from zero, a result
    // of zero loses its minus, and the width in D3 counts digits without the sign: "-007".
    const std::tuple<const char*, float, const char*> cases[] = {
        {"{0}", 0.1f, "0.1"},       {"{0}", 1 / 3.0f, "0.3333333"},
        {"{0}", 100, "100"},        {"{0}", -0.0f, "0"},
        {"{0}", NAN, "NaN"},        {"{0:F1}", -INFINITY, "-Infinity"},
        {"{0:F0}", 2.5f, "3"},      {"{0:F0}", -2.5f, "-3"},
        {"{0:F2}", 0.125f, "0.13"}, {"{0:F}", 9.999f, "10.00"},
        {"{0:F1}", -0.04f, "0.0"},  {"{0:D3}", -7, "-007"},
        {"{0:00}", 5, "05"},        {"{0:00}", 120, "120"},
        {"{0:0.0#}", 1.5f, "1.5"},  {"{0:0.0#}", 1.256f, "1.26"},
        {"{0:0.##}", 100, "100"},
    };
    for (const auto& [format, number, text] : cases) EXPECT_EQ(Format(format, number), text) << format;
}

TEST(Format, ABadTextIsLoggedAndComesBackAsItIs) {
    LogRecorder log;
    for (const char* format :
         {"{", "a}", "{0", "{}", "{1}", "{-1}", "{x}", "{0:Q}", "{0:F-1}", "{0:F999999}"}) {
        EXPECT_EQ(Format(format, 1), format);
        EXPECT_EQ(log.Take("Bad format text"), 1) << format;
    }
}

TEST(Strings, OnlyAWholeFiniteNumberParses) {
    EXPECT_EQ(ParseInt(" -12 "), -12);
    EXPECT_EQ(ParseFloat("1.5e2"), 150);
    // The last text is one above the largest int.
    for (const char* text : {"", " ", "1.5", "12x", "1 2", "+-1", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

}  // namespace
}  // namespace Tovra
