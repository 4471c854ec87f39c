/*
 * Registers the view states and their state machine with the container, each in a module of its
 * own. Both view states are injected with a CameraManager, hence their dependency on
 * CameraManagerModule.
 */
#include "framework/app_states/modules.h"

#include "framework/app_states/application_fsm.h"
#include "framework/cameras/modules.h"

namespace Halvane {

void NavigationStateModule::Describe(Class<NavigationStateModule>& c) { DependsOn<CameraManagerModule>(c); }

void NavigationStateModule::RegisterTypes(Container& container) {
    container.RegisterType<ApplicationStates::Navigation>();
}

void OrbitViewStateModule::Describe(Class<OrbitViewStateModule>& c) { DependsOn<CameraManagerModule>(c); }

void OrbitViewStateModule::RegisterTypes(Container& container) {
    container.RegisterType<ApplicationStates::OrbitView>(SceneScoped());
}

void ApplicationFSMModule::Describe(Class<ApplicationFSMModule>& c) { DependsOn<StateMachineModule>(c); }

void ApplicationFSMModule::RegisterTypes(Container& container) {
    // Scene scope gives the hooks of one scene the same machine, whose events they subscribe to.
    container.RegisterType<ApplicationFSM>(SceneScoped());
}

}  // namespace Halvane
