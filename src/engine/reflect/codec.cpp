/*
 * Reads, writes and copies the fields of described classes, and converts the plain value types to
 * and from Value. ReadFields goes by the keys in the data and looks up a field for each, while
 * WriteFields and CopyFields go by the fields of the type and leave the member to its codec.
 * Codecs lead back here through ReadValue and WriteValue: to ReadPlain and WritePlain for plain
 * types, and to ReadFields and WriteFields for nested records.
 */
#include "engine/reflect/codec.h"

#include <array>
#include <charconv>
#include <ranges>

#include "engine/core/exception.h"
#include "engine/core/format.h"

namespace Tovra {
namespace {

constexpr std::array AxisKeys{"x", "y", "z", "w"};

// An array must hold exactly Size numbers. An object is read by its first Size axis keys, and
// other keys in it are ignored.
template <int Size>
glm::vec<Size, float> ReadNumbers(const Value& value) {
    if (!value.IsObject() && value.AsArray().size() != Size) {
        throw FormatException(Format("expected {0} numbers", Size));
    }
    glm::vec<Size, float> numbers;
    for (int i = 0; i < Size; ++i) {
        numbers[i] = (value.IsObject() ? value.At(AxisKeys[i]) : value.AsArray()[i]).AsFloat();
    }
    return numbers;
}

template <int Size>
Value WriteNumbers(const glm::vec<Size, float>& numbers) {
    Value object;
    for (int i = 0; i < Size; ++i) object.Set(AxisKeys[i], numbers[i]);
    return object;
}

Color ParseColor(std::string_view text) {
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The size is tested first, so text[0] exists and eight digits at most fit the 32 bits.
    // from_chars stops at the first character that is no hex digit, hence the comparison with the
    // end.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw FormatException(Format("\"{0}\" is not #RRGGBB or #RRGGBBAA", text));
    }
    // Without alpha the colour is opaque: "#FF8000" gives 0xFF8000FF, so red is 1, green 128/255,
    // blue 0 and alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void ForEachField(const Type& type, auto action) {
    for (const Type* level : type.Lineage() | std::views::reverse) {
        for (const FieldInfo& field : level->Own().fields) action(field);
    }
}

}  // namespace

Entity& ReadContext::Resolve(const std::string&, Matcher) {
    throw FormatException("only a scene file can refer to an object");
}

AssetSource& ReadContext::Assets() { throw FormatException("only a scene file can refer to an asset"); }

Entity* CloneMap::Find(Entity* original) const {
    const auto found = copies.find(original);
    return found == copies.end() ? nullptr : found->second;
}

// Null changes nothing, and fields that the data does not name keep their values. Those set before
// an error stay set.
void ReadFields(Instance target, const Value& value, ReadContext& context) {
    if (value.IsNull()) return;
    for (const auto& [key, member] : value.AsObject()) {
        try {
            if (const FieldInfo* field = target.type->FindField(key)) {
                field->Read(target, member, context);
            } else if (context.RejectsUnknownKeys()) {
                throw FormatException(Format("{0} has no such field", target.type->Name()));
            }
        } catch (const Exception& error) {
            // Each level of nesting adds its own key in front, as in: field "a": field "b":
            // expected 3 numbers.
            throw FormatException(Format("field \"{0}\": {1}", key, error.what()));
        }
    }
}

Value WriteFields(Instance source) {
    Value::Object members;
    ForEachField(*source.type, [&](const FieldInfo& field) {
        // Fields that can only be set have no `write`. `locate` casts from the owner's class, so
        // the pointer is first converted to that class.
        if (field.codec->write)
            members.push_back({field.name, field.codec->write(field.locate(source.As(*field.owner)))});
    });
    return members;
}

// RemapValue passes one object as both target and source, so a codec's `copy` must bear a field
// being assigned to itself.
void CopyFields(Instance target, Instance source, const CloneMap& map) {
    ForEachField(*source.type, [&](const FieldInfo& field) {
        if (!field.codec->copy) return;
        field.codec->copy(field.locate(target.As(*field.owner)), field.locate(source.As(*field.owner)), map);
    });
}

namespace Detail {

void ReadPlain(bool& target, const Value& value) { target = value.AsBool(); }
void ReadPlain(float& target, const Value& value) { target = value.AsFloat(); }
void ReadPlain(double& target, const Value& value) { target = value.AsDouble(); }
void ReadPlain(std::string& target, const Value& value) { target = value.IsNull() ? "" : value.AsString(); }
void ReadPlain(Value& target, const Value& value) { target = value; }
void ReadPlain(Vec2& target, const Value& value) { target = ReadNumbers<2>(value); }
void ReadPlain(Vec3& target, const Value& value) { target = ReadNumbers<3>(value); }
void ReadPlain(Vec4& target, const Value& value) { target = ReadNumbers<4>(value); }

void ReadPlain(Quat& target, const Value& value) {
    if (value.IsArray() && value.AsArray().size() == 3) {
        target = FromEuler(ReadNumbers<3>(value));
    } else {
        const Vec4 numbers = ReadNumbers<4>(value);
        // Files hold x, y, z, w, but the constructor takes w first.
        target = Quat(numbers.w, numbers.x, numbers.y, numbers.z);
    }
}

void ReadPlain(Color& target, const Value& value) {
    // WritePlain gives this form, which keeps channels that #RRGGBBAA would round or cut off.
    // Alpha can't be left out here.
    if (value.IsArray()) {
        const Vec4 numbers = ReadNumbers<4>(value);
        target = {numbers.x, numbers.y, numbers.z, numbers.w};
    } else {
        target = ParseColor(value.AsString());
    }
}

void ReadPlain(Rect& target, const Value& value) {
    const Vec4 numbers = ReadNumbers<4>(value);
    target = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

int ReadEnum(const EnumNames& names, const Value& value) {
    // A number is taken as it is, even if no member has that value.
    if (value.IsNumber()) return value.AsInt();
    if (const std::optional<int> member = names.ValueOf(value.AsString())) return *member;
    throw FormatException(Format("\"{0}\" is not a member of the enumeration", value.AsString()));
}

Value WritePlain(const Vec2& source) { return WriteNumbers(source); }
Value WritePlain(const Vec3& source) { return WriteNumbers(source); }
Value WritePlain(const Vec4& source) { return WriteNumbers(source); }
Value WritePlain(const Quat& source) { return WriteNumbers(Vec4(source.x, source.y, source.z, source.w)); }
Value WritePlain(const Color& source) { return Value::Array{source.r, source.g, source.b, source.a}; }
Value WritePlain(const Rect& source) {
    return Value::Array{source.min.x, source.min.y, source.size.x, source.size.y};
}

void ThrowNotStorable(const std::type_info& info) {
    throw FormatException("a " + ShortNameOf(info) + " can't be stored in a file");
}

}  // namespace Detail
}  // namespace Tovra
