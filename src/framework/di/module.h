#pragma once

#include "framework/di/container.h"

namespace Halvane {

/// Registers the services of one component. src/app/modules.cpp lists them all.
class Module : public virtual Entity {
public:
    virtual void RegisterTypes(Container& container) = 0;
};

/// A class attribute of a module: another that is registered before it.
struct ModuleDependency {
    const Type* Dependency;
};

/// For a module's Describe: `DependsOn<InputSystemModule, ActionsSystemModule>(c)`.
template <std::derived_from<Module>... Modules, class T>
void DependsOn(Class<T>& c) {
    (c.Attribute(ModuleDependency{&TypeOf<Modules>()}), ...);
}

}  // namespace Halvane
