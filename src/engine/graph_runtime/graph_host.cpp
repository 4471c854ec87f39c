/*
 * Passes a behaviour's life-cycle calls on to the graph it holds. OnCreate has to run first: when
 * the versions differ it drops the graph, and the null checks then turn the other calls into
 * no-ops.
 */
#include "engine/graph_runtime/graph_host.h"

namespace Tovra {

void GraphHost::OnCreate() {
    ExposedVariables->SetParent(Object());
    if (ExposedVariables->RequiredVersion() == Graph::RuntimeVersion) return;
    Log::Error("The generated code is not compatible with your current Nodra Runtime {0}",
               Graph::RuntimeVersion);
    // The member is null before Detach runs; the temporary keeps the graph alive until it returns.
    std::exchange(ExposedVariables, nullptr)->Detach();
}

void GraphHost::OnEnable() {
    if (ExposedVariables) ExposedVariables->Enable();
}

void GraphHost::OnStart() {
    if (ExposedVariables) ExposedVariables->Start();
}

void GraphHost::OnUpdate() {
    if (ExposedVariables) ExposedVariables->Poll();
}

void GraphHost::OnDisable() {
    if (ExposedVariables) ExposedVariables->Disable();
}

void GraphHost::OnDestroy() {
    if (ExposedVariables) ExposedVariables->Detach();
}

}  // namespace Tovra
