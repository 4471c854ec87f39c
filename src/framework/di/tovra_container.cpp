/*
 * Brings up a container in two phases: the base services come first, because a module's
 * RegisterTypes works on this same container and may build on them. The modules then follow depth
 * first, each behind its dependencies, with one set shared by the whole walk so that a module
 * reached along two paths is created once.
 */
#include "framework/di/tovra_container.h"

#include "engine/device/device.h"
#include "framework/di/advanced_log.h"
#include "framework/di/pimo_behaviour_inject.h"

namespace Halvane {

void TovraContainer::Init(const std::shared_ptr<TovraContainer>& self) {
    Traced(Log(), "Init", [&] {
        Traced(Log(), "RegisterBaseTypes", [&] { RegisterBaseTypes(self); });
        Traced(Log(), "RegisterTypes", [&] {
            Traced(Log(), "InitModules", [&] {
                std::set<const Type*> done;
                for (const Type* type : CollectModules()) RegisterModule(done, *type);
            });
        });
    });
    if (Log()) Log()->BeginNode("Main");
}

void TovraContainer::RegisterBaseTypes(const std::shared_ptr<TovraContainer>& self) {
    RegisterInstance<Container>(self);
    RegisterInstance<ApplicationEvents>(self);
    RegisterInstance<UpdateManager>(updateManager);
    RegisterInstance<InjectionTypesRegistry>(self);
    DeclareType<SceneObject>(InjectHelper::InjectGOTag);
}

void TovraContainer::RegisterModule(std::set<const Type*>& done, const Type& type) {
    // Marked before its dependencies are visited, so a cycle ends here: if A needs B and B needs
    // A, starting at A registers B first, then A.
    if (!done.insert(&type).second) return;
    for (const auto* first : type.Own().attributes.All<ModuleDependency>())
        RegisterModule(done, *first->Dependency);

    const auto values = [&] { return AdvancedLog::Values{{"module", std::string(type.Name())}}; };
    Traced(Log(), "CreateModule", values, [&] {
        try {
            // The module is stored before it registers its types, so one that throws in
            // RegisterTypes stays in `modules`. The modules that depend on it are still
            // registered.
            dynamic_cast<Module&>(*modules.emplace_back(type.Create())).RegisterTypes(*this);
        } catch (const DIException& error) {
            if (Log()) Log()->Node("Exeption", {{"type", FullNameOf(typeid(error))}, {"msg", error.what()}});
            if (!Device::Current().IsMobile())
                Log::Error("Module {0} registration fail: {1}", type.Name(), error.what());
        }
    });
}

}  // namespace Halvane
