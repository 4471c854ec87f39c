/*
 * Cuts the list of values out of a function signature into a vector whose index is the enumeration
 * value, which both lookups rely on.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace Tovra {

EnumNames::EnumNames(std::string_view signature) {
    // "... Values = {Mode::Game, Mode::Museum, (Mode)2}]"
    const size_t open = signature.find("= {") + 3;
    for (std::string_view entry : Split(signature.substr(open, signature.rfind('}') - open), ',')) {
        // A value without a member is spelled as a cast; its empty name keeps the later members at
        // their own index.
        const bool isMember = !Trim(entry).starts_with('(');
        names.push_back(isMember ? Trim(entry.substr(entry.rfind(':') + 1)) : "");
    }
}

std::string EnumNames::NameOf(int value) const {
    const bool named = value >= 0 && value < std::ssize(names) && !names[value].empty();
    return named ? std::string(names[value]) : std::to_string(value);
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    // Empty text would otherwise match the first value without a name.
    if (name.empty() || found == names.end()) return {};
    return static_cast<int>(found - names.begin());
}

}  // namespace Tovra
