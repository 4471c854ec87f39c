#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tovra {

/// A JSON value. Objects keep the order of their members. Reading one as the wrong kind throws
/// FormatException.
class Value {
public:
    struct Member;
    using Array = std::vector<Value>;
    using Object = std::vector<Member>;

    static constexpr int DefaultDepthLimit = 128;

    Value();
    Value(std::same_as<bool> auto flag) : data(flag) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer number) : data(static_cast<int64_t>(number)) {}
    /// Keeps the shortest decimal form, so that 0.1f is written as 0.1.
    Value(float number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(Array items);
    Value(Object members);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    /// Throws FormatException, with line and column, for malformed text, and for nesting beyond the limit.
    static Value Parse(std::string_view text, int depthLimit = DefaultDepthLimit);
    /// `pretty` indents with one tab a level. Numbers that are not finite are written as null.
    std::string ToJson(bool pretty = false, int depthLimit = DefaultDepthLimit) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
    bool IsBool() const { return std::holds_alternative<bool>(data); }
    bool IsNumber() const {
        return std::holds_alternative<int64_t>(data) || std::holds_alternative<double>(data);
    }
    bool IsString() const { return std::holds_alternative<std::string>(data); }
    bool IsArray() const { return std::holds_alternative<Array>(data); }
    bool IsObject() const { return std::holds_alternative<Object>(data); }

    bool AsBool() const;
    /// Only a whole number within the range will do.
    int64_t AsInteger(int64_t least = INT64_MIN, int64_t most = INT64_MAX) const;
    int AsInt() const { return static_cast<int>(AsInteger(INT32_MIN, INT32_MAX)); }
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// Null when this is no object or has no such member.
    const Value* Find(std::string_view key) const;
    /// Throws when the member is missing.
    const Value& At(std::string_view key) const;
    /// Adds or replaces a member. A null value becomes an object first.
    void Set(std::string_view key, Value value);

    bool operator==(const Value& other) const;

private:
    template <class Kind>
    const Kind& Expect(const char* name) const;
    void Write(std::string& text, bool pretty, int depth, int depthLimit) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> data;
};

struct Value::Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

}  // namespace Tovra
