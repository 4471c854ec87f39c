/*
 * Holds a JSON value in a variant, reads it by kind and writes it as text. The typed readers end
 * in Expect, which throws when the kind is wrong; those for numbers first try to convert from the
 * other number kind. At and Set search the members in order, as Find does. ToJson starts Write,
 * which calls itself for nested values and passes the depth along.
 */
#include "engine/core/value.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/unicode.h"

namespace Tovra {
namespace {

// Goes through text because a direct conversion would keep the float's error: 0.1f would become
// 0.10000000149011612, while its shortest text "0.1" reads back as the double 0.1.
double ShortestForm(float number) {
    const std::string text = fmt::format("{}", number);
    double shortest = number;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

void WriteString(std::string& text, std::string_view string) {
    text += '"';
    // Text that is not UTF-8 would make the whole file unreadable.
    for (const char c : EncodeUtf8(DecodeUtf8(string))) {
        switch (c) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default: text += c >= 0 && c < ' ' ? fmt::format("\\u{:04x}", int(c)) : std::string(1, c);
        }
    }
    text += '"';
}

}  // namespace

Value::Value() = default;
Value::Value(float number) : data(ShortestForm(number)) {}
Value::Value(double number) : data(number) {}
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(Array items) : data(std::move(items)) {}
Value::Value(Object members) : data(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
// Through a copy, because `other` may be a part of this value.
Value& Value::operator=(const Value& other) { return *this = Value(other); }
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::operator==(const Value& other) const {
    // The variant compares unequal whenever the kinds differ, so the integer 1 and the double 1.0
    // have to be compared as doubles. Two integers are still compared exactly.
    const bool mixedNumbers = IsNumber() && other.IsNumber() && data.index() != other.data.index();
    return mixedNumbers ? AsDouble() == other.AsDouble() : data == other.data;
}

template <class Kind>
const Kind& Value::Expect(const char* name) const {
    if (const Kind* held = std::get_if<Kind>(&data)) return *held;
    // Arrays and objects are only named, so ToJson runs on simple values alone and cannot reach
    // the depth limit. Long texts are cut to 60 bytes.
    const std::string found = IsArray() ? "an array" : IsObject() ? "an object" : ToJson().substr(0, 60);
    throw FormatException(Format("expected {0}, found {1}", name, found));
}

bool Value::AsBool() const { return Expect<bool>("true or false"); }
const std::string& Value::AsString() const { return Expect<std::string>("a text"); }
const Value::Array& Value::AsArray() const { return Expect<Array>("an array"); }
const Value::Object& Value::AsObject() const { return Expect<Object>("an object"); }

double Value::AsDouble() const {
    const int64_t* integer = std::get_if<int64_t>(&data);
    return integer ? static_cast<double>(*integer) : Expect<double>("a number");
}

float Value::AsFloat() const {
    const double number = AsDouble();
    // Tested after narrowing, since 1e39 is finite as a double but infinite as a float. An
    // infinity or NaN already held is refused as well.
    if (!std::isfinite(static_cast<float>(number))) throw FormatException(ToJson() + " is out of range");
    return static_cast<float>(number);
}

int64_t Value::AsInteger(int64_t least, int64_t most) const {
    const double* real = std::get_if<double>(&data);
    // Accepts 3.0 but not 3.5 or NaN, which go on to Expect and throw. Below 2^53 a double holds
    // every whole number exactly; from there on, neighbouring integers can share one double.
    const bool whole = real && std::trunc(*real) == *real && std::abs(*real) < 0x1p53;
    const int64_t number = whole ? static_cast<int64_t>(*real) : Expect<int64_t>("a whole number");
    if (number < least || number > most) throw FormatException(ToJson() + " is out of range");
    return number;
}

const Value* Value::Find(std::string_view key) const {
    if (const Object* members = std::get_if<Object>(&data)) {
        for (const Member& member : *members) {
            // The first member with the key wins if there are several.
            if (member.key == key) return &member.value;
        }
    }
    return nullptr;
}

const Value& Value::At(std::string_view key) const {
    // Called for its exception: Find returns null for other kinds too, and the error would then
    // speak of a missing key.
    AsObject();
    if (const Value* member = Find(key)) return *member;
    throw FormatException(Format("the key \"{0}\" is missing", key));
}

void Value::Set(std::string_view key, Value value) {
    // Only null turns into an object. Any other kind throws on the next line and stays unchanged.
    if (IsNull()) data = Object();
    AsObject();
    for (Member& member : std::get<Object>(data)) {
        if (member.key != key) continue;
        // The member is replaced where it stands, so the order of the keys does not change.
        member.value = std::move(value);
        return;
    }
    std::get<Object>(data).push_back({std::string(key), std::move(value)});
}

std::string Value::ToJson(bool pretty, int depthLimit) const {
    std::string text;
    Write(text, pretty, 0, depthLimit);
    return text;
}

void Value::Write(std::string& text, bool pretty, int depth, int depthLimit) const {
    const auto writeList = [&](const auto& list, const char* brackets, auto writeItem) {
        // `depth` counts the lists already open around this one. With a limit of 128, 128 nested
        // lists pass and the next one throws; simple values are not counted.
        if (depth >= depthLimit) throw FormatException(Format("nested deeper than {0} levels", depthLimit));
        text += brackets[0];
        for (const auto& item : list) {
            // Only the first item has the address of the list's data, so each later one is
            // preceded by a comma.
            if (&item != list.data()) text += ',';
            if (pretty) text.append("\n").append(depth + 1, '\t');
            writeItem(item);
        }
        // An empty list gets no line break and stays as [] or {}.
        if (pretty && !list.empty()) text.append("\n").append(depth, '\t');
        text += brackets[1];
    };

    if (IsObject()) {
        writeList(AsObject(), "{}", [&](const Member& member) {
            WriteString(text, member.key);
            text += pretty ? ": " : ":";
            member.value.Write(text, pretty, depth + 1, depthLimit);
        });
    } else if (IsArray()) {
        writeList(AsArray(), "[]",
                  [&](const Value& item) { item.Write(text, pretty, depth + 1, depthLimit); });
    } else if (IsString()) {
        WriteString(text, AsString());
    } else if (IsBool()) {
        text += AsBool() ? "true" : "false";
    } else if (const int64_t* integer = std::get_if<int64_t>(&data)) {
        text += std::to_string(*integer);
    } else {
        // JSON has no infinity or NaN. IsNull is tested first because AsDouble would throw for a
        // null.
        text += IsNull() || !std::isfinite(AsDouble()) ? "null" : fmt::format("{}", AsDouble());
    }
}

}  // namespace Tovra
