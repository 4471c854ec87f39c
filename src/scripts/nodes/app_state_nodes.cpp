/*
 * Moves the application's state machine on request of a graph. The fly, walk and orbit nodes share
 * Enter, which demands a camera before it tries the transition. The nodes' events don't come from
 * here but from the machine's own reports.
 */
#include "scripts/nodes/app_state_nodes.h"

#include "framework/cameras/tovra_camera.h"
#include "scripts/nodes/node_checks.h"

namespace Zarn {
namespace {

template <class TState>
void Enter(const Entity& node, const std::shared_ptr<ApplicationFSM>& machine,
           const Ref<SceneObject>& object) {
    auto* camera = Require<TovraCamera>(node, object, "Object {0} must have component TovraCamera");
    // Both checks precede the transition, so a missing camera or machine leaves the current state
    // as it was.
    if (!camera || !HasService(node, machine)) return;
    try {
        machine->Transit<TState>(camera);
    } catch (const TransitException& error) {
        Log::Exception(error);
    }
}

}  // namespace

void NodraAct_NavigationState::Activate() try {
    // No camera is needed for this state, unlike those entered through Enter.
    if (HasService(*this, ApplicationFSM())) ApplicationFSM()->Transit<ApplicationStates::Navigation>();
} catch (const FSMException& error) {
    Log::Exception(error);
}

void NodraAct_NavigationFlyState::Activate(Ref<SceneObject> camera) {
    Enter<ApplicationStates::Navigation::Fly>(*this, ApplicationFSM(), camera);
}

void NodraAct_NavigationWalkState::Activate(Ref<SceneObject> camera) {
    Enter<ApplicationStates::Navigation::Walk>(*this, ApplicationFSM(), camera);
}

void NodraAct_OrbitViewState::Activate(Ref<SceneObject> camera) {
    Enter<ApplicationStates::OrbitView>(*this, ApplicationFSM(), camera);
}

}  // namespace Zarn
