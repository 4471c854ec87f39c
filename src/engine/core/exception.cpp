/*
 * Turns a type's mangled name into dotted text, or uses the raw name when demangling fails.
 */
#include "engine/core/exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/strings.h"

namespace Tovra {

std::string FullNameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return Replace(Replace(name ? name.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string ShortNameOf(const std::type_info& type) {
    const std::string name = FullNameOf(type);
    // Searching back from the first '<' ignores dots in template arguments: "A.List<B.Item>" gives
    // "List<B.Item>". Without a dot, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace Tovra
