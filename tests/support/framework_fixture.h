#pragma once

#include "framework/classes.h"
#include "framework/di/root_context.h"
#include "support/engine_fixture.h"

namespace Halvane {

/// A running engine whose container starts with these modules, and those they depend on. A root context that
/// survives scene loads ticks it, so the test's scenes need none.
template <class... Modules>
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        RegisterFrameworkClasses();
        TovraContainer::UseModules({&TypeOf<Modules>()...});
        AddRootContext();
    }

    void Restart() override {
        EngineTest::Restart();
        AddRootContext();
    }

    template <class T>
    static std::shared_ptr<T> Resolve(std::string name = {}) {
        return RootContext::GetContainer().Resolve<T>(std::move(name));
    }

private:
    static void AddRootContext() {
        SceneObject& root = SceneObject::Create("RootContext");
        root.KeepAcrossLoads();
        root.AddComponent<RootContext>();
    }
};

}  // namespace Halvane
