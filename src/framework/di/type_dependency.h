#pragma once

#include <compare>
#include <string>

#include "engine/reflect/type.h"
#include "framework/prelude.h"

namespace Halvane {

/// What identifies a registration: a service type, and a name that may be empty.
struct TypeDependency {
    const Type* type;
    std::string name;

    auto operator<=>(const TypeDependency&) const = default;
};

/// "Halvane.Camera (main)", as every message of the container names a dependency.
inline std::string FormatTypeName(const TypeDependency& dependency) {
    return dependency.type->FullName() + (dependency.name.empty() ? "" : " (" + dependency.name + ")");
}

}  // namespace Halvane
