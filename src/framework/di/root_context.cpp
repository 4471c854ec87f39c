#include "framework/di/root_context.h"

#include "engine/core/run_local.h"
#include "framework/di/advanced_log.h"

namespace Halvane {
namespace {

/// The container holds itself as a service, so letting go of it would not free it.
struct RunContainer {
    ~RunContainer() { container->Shutdown(); }

    std::shared_ptr<TovraContainer> container = std::make_shared<TovraContainer>();
};
RunLocal<RunContainer> run;

}  // namespace

void RootContext::Describe(Class<RootContext>& c) {
    // After the build data is unpacked, and before anything that needs services.
    c.Attribute(CreationOrder{-100});
    c.Method<&RootContext::OnDrawGizmos>("OnDrawGizmos");
}

TovraContainer& RootContext::GetContainer() {
    // Made before it is filled, so a module that asks for it gets this one.
    if (!run.IfMade()) run->container->Init(run->container);
    return *run->container;
}

void RootContext::OnApplicationQuit() {
    TovraContainer& container = GetContainer();
    container.applicationQuit.Invoke();
    if (AdvancedLog* log = container.Log()) {
        log->Close();
        container.SetLog(nullptr);
    }
}

}  // namespace Halvane
