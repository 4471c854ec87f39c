/*
 * Checks the JSON value type: parsing, writing, typed access and assignment. Reading is strict and
 * throws FormatException, while writing repairs what JSON cannot hold, so that its output parses
 * again. Numbers keep their exact integer value where they have one, and both parser and writer
 * limit the nesting.
 */
#include "engine/core/value.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/exception.h"

namespace Tovra {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Value, SurvivesTheRoundTripWithItsOrderAndDigits) {
    // The keys are out of alphabetical order on purpose, and one is empty. The big number is 2^53
    // + 1, which a double would round.
    const std::string text =
        R"({"z":[1,-2.5,true,null,{},[]],"a":"Жук \"\\\n\u0001","big":9007199254740993,"":{"x":[[0.1]]}})";
    const Value value = Value::Parse(text);
    EXPECT_EQ(value.ToJson(), text);
    EXPECT_EQ(Value::Parse(value.ToJson(true)).ToJson(), text);
    EXPECT_EQ(Value(Value::Array{0.1f, NAN, INFINITY}).ToJson(), "[0.1,null,null]");
    // A leading byte order mark is skipped, and the two escaped surrogates join into one
    // character.
    EXPECT_EQ(Value::Parse("\xEF\xBB\xBF\"\\ud83d\\ude00\""), "😀");
}

TEST(Value, WhatItWritesCanAlwaysBeReadAgain) {
    EXPECT_EQ(Value::Parse(Value("a\xFFz, cut \xD0").ToJson()), "a\uFFFDz, cut \uFFFD");
    // An overlong encoding and an encoded surrogate, both invalid in UTF-8 although their bytes
    // look like sequences.
    EXPECT_NO_THROW(Value::Parse(Value("\xC0\xAF \xED\xA0\x80").ToJson()));
}

TEST(Value, RefusesMalformedAndDeepText) {
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "1 2", "nul", "\"\xFF\"", "1e999"})
        EXPECT_THROW(Value::Parse(text), FormatException) << text;
    EXPECT_THAT([] { Value::Parse("{\n\n  \"a\": ?}"); },
                ThrowsMessage<FormatException>(HasSubstr("line 3")));
    EXPECT_THAT([] { Value::Parse(std::string(1'000'000, '[')); },
                ThrowsMessage<FormatException>(HasSubstr("nested deeper")));
    // The limit is inclusive: three nested lists pass at 3 and fail at 2.
    EXPECT_NO_THROW(Value::Parse("[[[]]]", 3));
    EXPECT_THROW(Value::Parse("[[[]]]", 2), FormatException);
    EXPECT_THROW(Value::Parse("[[[]]]").ToJson(false, 2), FormatException);
}

TEST(Value, IsReadOnlyAsWhatItIs) {
    EXPECT_EQ(Value::Parse("3.0").AsInt(), 3);
    EXPECT_EQ(Value(3), Value(3.0));
    // As doubles both would round to 2^63 and compare equal, so integers must be compared as
    // integers.
    EXPECT_NE(Value(INT64_MAX), Value(INT64_MAX - 1));
    for (const char* text : {"3.5", "2147483648", "1e30", "18446744073709551615", "\"3\"", "true", "null"})
        EXPECT_THROW(Value::Parse(text).AsInt(), FormatException) << text;
    // The largest float is about 3.4e38.
    EXPECT_THROW(Value(1e39).AsFloat(), FormatException);
    EXPECT_THROW(Value(1).Set("a", 1), FormatException);
    EXPECT_THAT([] { Value::Parse("{}").At("size"); }, ThrowsMessage<FormatException>(HasSubstr("\"size\"")));
}

TEST(Value, MayBeReplacedByAPartOfItself) {
    Value value = Value::Parse(R"({"inner": {"list": ["a text too long to be kept in place"]}, "other": 1})");
    // The source lives inside the target, so it must be copied or moved out before the old content
    // is released.
    value = value.At("inner");
    value = value.At("list");
    value = value.AsArray()[0];
    EXPECT_EQ(value, "a text too long to be kept in place");
}

}  // namespace
}  // namespace Tovra
