/*
 * Turns scene-file values into edges, anchors and alignments. Each Read first reduces its value to
 * four floats, from a named entry in the table, from an array or, for edges, from a single number,
 * and then overwrites its object. An unknown name, or an array that has neither two nor four
 * numbers, throws before the object is touched.
 */
#include "engine/ui/alignment.h"

#include "engine/core/exception.h"
#include "engine/core/format.h"

namespace Tovra {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec4 span;
};

constexpr NamedAnchor NamedAnchors[] = {
    {"top-left", {0, 1, 0, 1}},
    {"top", {0.5f, 1, 0.5f, 1}},
    {"top-right", {1, 1, 1, 1}},
    {"left", {0, 0.5f, 0, 0.5f}},
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},
    {"bottom-left", {0, 0, 0, 0}},
    {"bottom", {0.5f, 0, 0.5f, 0}},
    {"bottom-right", {1, 0, 1, 0}},
    {"top-stretch", {0, 1, 1, 1}},
    {"center-stretch", {0, 0.5f, 1, 0.5f}},
    {"bottom-stretch", {0, 0, 1, 0}},
    {"left-stretch", {0, 0, 0, 1}},
    {"stretch-center", {0.5f, 0, 0.5f, 1}},
    {"right-stretch", {1, 0, 1, 1}},
    {"stretch", {0, 0, 1, 1}},
};

/// Four numbers, or two that stand for both pairs.
Vec4 ReadPairs(const Value& value) {
    const Value::Array& numbers = value.AsArray();
    if (numbers.size() != 2 && numbers.size() != 4) throw FormatException("Expected two or four numbers");
    Vec4 pairs;
    // With two numbers the index wraps: [8, 4] becomes 8, 4, 8, 4, which edges read as 8 left and
    // right, 4 top and bottom, and an anchor as one point.
    for (int i = 0; i < 4; ++i) pairs[i] = numbers[i % numbers.size()].AsFloat();
    return pairs;
}

Vec4 ReadSpan(const Value& value) {
    if (!value.IsString()) return ReadPairs(value);
    for (const NamedAnchor& anchor : NamedAnchors) {
        if (anchor.name == value.AsString()) return anchor.span;
    }
    throw FormatException(Format("Unknown anchor [{0}]", value.AsString()));
}

}  // namespace

void Edges::Read(const Value& value, ReadContext&) {
    const Vec4 sides = value.IsNumber() ? Vec4(value.AsFloat()) : ReadPairs(value);
    *this = {sides[0], sides[1], sides[2], sides[3]};
}

void Anchor::Read(const Value& value, ReadContext&) {
    const Vec4 span = ReadSpan(value);
    *this = {{span[0], span[1]}, {span[2], span[3]}};
}

// Keeps the first pair only, so a stretched name gives its minimum corner.
void Alignment::Read(const Value& value, ReadContext&) { point = Vec2(ReadSpan(value)); }

}  // namespace Tovra
