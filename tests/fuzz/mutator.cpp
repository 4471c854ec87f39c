/*
 * Changes inputs either as bytes or, where they hold JSON, as a tree that is written out again in
 * sound form. Learning files the members of known documents by the key they were found under, and
 * the tree changes plant them where the same key turns up, so inputs should be learned before any
 * are mutated. All choices draw on one random generator through Below, whose limit must not be
 * zero, hence the checks for empty lists before a draw.
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/core/exception.h"

namespace Tovra::Fuzz {
namespace {

constexpr size_t LongestRun = 64;
constexpr uint32_t EdgeWords[] = {0,          1,          0x7F,       0xFF,       0x7FFF,    0xFFFF,
                                  0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x7F800000, 0x7F7FFFFF};
constexpr double EdgeNumbers[] = {0,   1,     -1,  2,          3,           4,          0.5,  1e-30, 255,
                                  1e4, 65536, 1e7, 2147483647, -2147483648, 4294967296, 3e38, -3e38, 1e300};
constexpr const char* EdgeTexts[] = {"",   ".",   "..",   "../",     "/",   "**", "\\",    "($persistent)",
                                     "##", "{0}", "${a}", "\n\n \t", "NaN", "-1", "عربي 😀"};

/// An input, cut around its JSON.
struct Document {
    // A GLB holds its total size at byte 8, the size of its JSON chunk at 12, the chunk's type at
    // 16 and the JSON itself from 20 on.
    static constexpr size_t GlbSizeAt = 8, GlbJsonSizeAt = 12, GlbJsonAt = 20;

    static std::optional<Document> Parse(const std::string& input) try {
        if (!input.starts_with("glTF") || input.size() < GlbJsonAt)
            return Document{"", Value::Parse(input), ""};
        uint32_t size = 0;
        std::memcpy(&size, &input[GlbJsonSizeAt], sizeof size);
        // The stated size may go past the end. In a file of 100 bytes that claims 500 of JSON,
        // substr yields the 80 there are, and min keeps the tail's start at 100, beyond which
        // substr would throw.
        return Document{input.substr(0, GlbJsonAt), Value::Parse(input.substr(GlbJsonAt, size)),
                        input.substr(std::min(GlbJsonAt + size, input.size()))};
    } catch (const FormatException&) {
        return std::nullopt;
    }

    std::string Write() const {
        std::string text = json.ToJson(false, 2 * Value::DefaultDepthLimit);
        if (head.empty()) return text;
        // GLB chunks are multiples of four bytes, and JSON may end in spaces. The unsigned
        // negation gives what is lacking: 10 bytes get 2 more. The sizes below are taken after
        // this, so they include the padding.
        text.append(-text.size() % 4, ' ');
        std::string file = head + text + tail;
        const uint32_t fileSize = file.size(), jsonSize = text.size();
        std::memcpy(&file[GlbSizeAt], &fileSize, sizeof fileSize);
        std::memcpy(&file[GlbJsonSizeAt], &jsonSize, sizeof jsonSize);
        return file;
    }

    // Empty for plain JSON, otherwise the first 20 bytes, into which the new sizes are written.
    std::string head;
    Value json;
    std::string tail;
};

}  // namespace

void Mutator::Learn(const std::string& input) {
    if (const std::optional<Document> document = Document::Parse(input)) LearnMembers(document->json, "");
}

// Items of an array go by the array's own key. From {"children": [{"name": "a"}]}, the member
// children is filed under the empty key, name under "children", and "a" joins the texts.
void Mutator::LearnMembers(const Value& value, const std::string& key) {
    if (value.IsString()) texts.push_back(value.AsString());
    if (value.IsArray()) {
        for (const Value& item : value.AsArray()) LearnMembers(item, key);
    } else if (value.IsObject()) {
        for (const Value::Member& member : value.AsObject()) {
            members[key].push_back(member);
            LearnMembers(member.value, member.key);
        }
    }
}

std::string Mutator::Mutate(std::string input, const std::string& donor) {
    std::optional<Document> document = Below(8) == 0 ? std::nullopt : Document::Parse(input);
    // One to six changes, with few more likely: about two times in five it is a single one.
    for (size_t count = 1 + Below(1 + Below(6)); count > 0; --count) {
        if (!document) {
            MutateBytes(input, donor);
        } else if (!document->tail.empty() && Below(3) == 0) {
            const size_t size = document->tail.size();
            MutateBytes(document->tail, donor);
            // Only the total size and that of the JSON are written anew, so the tail must keep its
            // length. It is cut, or filled up with zero bytes.
            document->tail.resize(size);
        } else {
            document->json = MutateTree(document->json, "");
        }
    }
    return document ? document->Write() : input;
}

void Mutator::MutateBytes(std::string& bytes, const std::string& donor) {
    // Headers come first, so half of the changes do too.
    const size_t at = Below((Below(2) == 0 ? std::min<size_t>(bytes.size(), 256) : bytes.size()) + 1);
    // replace removes no more than there is but writes the data in full, so four bytes put over
    // the last one lengthen the input by three. The position may also be the very end.
    const auto overwrite = [&](size_t from, const void* data, size_t size) {
        bytes.replace(from, size, static_cast<const char*>(data), size);
    };
    const char old = bytes[at];
    const char changed[] = {char(old ^ 1 << Below(8)), char(old + 1), char(old - 1), char(random())};
    switch (Below(10)) {
        case 0: overwrite(at, &OneOf(EdgeWords), 1 + Below(4)); break;
        case 1: overwrite(at / 4 * 4, &OneOf(EdgeWords), 4); break;
        case 2: bytes.erase(at, Below(8) == 0 ? bytes.npos : 1 + Below(LongestRun)); break;
        case 3: bytes.insert(at, donor, Below(donor.size() + 1), 1 + Below(LongestRun)); break;
        case 4: bytes.insert(at, OneOf(EdgeTexts)); break;
        case 5: {
            const std::string_view text = OneOf(EdgeTexts);
            overwrite(at, text.data(), text.size());
            break;
        }
        default: overwrite(at, &OneOf(changed), 1);
    }
}

Value Mutator::MutateTree(const Value& value, const std::string& key) {
    const auto reshape = [&](auto& list) {
        // A copy, since inserting can move the elements of the list. A doubled member leaves an
        // object with the same key twice.
        const auto item = OneOf(list);
        const auto place = list.begin() + Below(list.size());
        Below(2) == 0 ? list.erase(place) : list.insert(place, item);
    };
    // Zero replaces the value as a whole, at whatever depth. Otherwise a list is mostly entered,
    // one level per call, until a plain value or an empty array reaches Replacement. An empty
    // object gets a known member, or stays as it is if its key was never learned.
    const size_t dice = Below(40);
    if (value.IsArray() && !value.AsArray().empty() && dice > 0) {
        Value::Array items = value.AsArray();
        if (dice < 6) {
            reshape(items);
        } else {
            Value& item = items[Below(items.size())];
            item = MutateTree(item, key);
        }
        return items;
    }
    if (value.IsObject() && dice > 0) {
        Value::Object own = value.AsObject();
        if ((dice < 5 || own.empty()) && members.contains(key)) {
            own.push_back(OneOf(members[key]));
        } else if (!own.empty() && dice < 7) {
            reshape(own);
        } else if (!own.empty()) {
            // The larger of two, which leads to where the substance is.
            Value::Member *one = &own[Below(own.size())], *other = &own[Below(own.size())];
            // A plain value is taken only if both draws hit one. With one container among four
            // members, the container is chosen in 7 of 16 cases instead of 4.
            if (other->value.IsArray() || other->value.IsObject()) one = other;
            one->value = MutateTree(one->value, one->key);
        }
        return own;
    }
    return Replacement(value, key);
}

Value Mutator::Replacement(const Value& value, const std::string& key) {
    if (Below(10) > 0) {
        if (value.IsBool()) return !value.AsBool();
        // The sum is a double before 2 is taken off, so the step runs from -2 to 2 without
        // unsigned wrapping.
        if (value.IsNumber()) return Below(3) == 0 ? value.AsDouble() + Below(5) - 2 : OneOf(EdgeNumbers);
    }
    if (value.IsString() && !value.AsString().starts_with('$') && Below(4) > 0) {
        // There is always a text to draw, as the list starts out with an empty one.
        if (Below(2) == 0) return OneOf(texts);
        std::string text = value.AsString();
        MutateBytes(text, OneOf(texts));
        return text;
    }
    if (members.contains(key) && Below(2) == 0) return Value::Object{OneOf(members[key])};
    // Changes the kind of the value as well. An empty object put in here can be given members by a
    // later change.
    const Value anything[] = {{},           true,           OneOf(EdgeNumbers), OneOf(EdgeTexts),
                              OneOf(texts), Value::Array(), Value::Object()};
    return OneOf(anything);
}

}  // namespace Tovra::Fuzz
