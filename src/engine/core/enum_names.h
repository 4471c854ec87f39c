#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tovra {

/// The names of an enumeration's members, as the compiler spells them.
class EnumNames {
public:
    /// `signature` is that of a function whose template arguments are the values 0, 1, 2 and so on.
    explicit EnumNames(std::string_view signature);

    /// The number as text when no member has it.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<std::string_view> names;
};

/// Members from 0 to below this limit have names. Specialise it for a larger enumeration.
template <class Enum>
inline constexpr int EnumLimit = 32;

namespace Detail {
template <auto... Values>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}
template <class Enum, int... Values>
const char* SignatureOf(std::integer_sequence<int, Values...>) {
    return Signature<static_cast<Enum>(Values)...>();
}
}  // namespace Detail

template <class Enum>
const EnumNames& NamesOf() {
    static const EnumNames names(
        Detail::SignatureOf<Enum>(std::make_integer_sequence<int, EnumLimit<Enum>>()));
    return names;
}

template <class Enum>
std::string EnumName(Enum value) {
    return NamesOf<Enum>().NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = NamesOf<Enum>().ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace Tovra
