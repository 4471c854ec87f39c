#include "framework/di/pimo_behaviour_inject.h"

#include "framework/di/root_context.h"

namespace Halvane {

void InjectHelper::InjectPimoBehaviour(Component& component) try {
    if (std::exchange(injected, true)) return;
    RootContext::GetContainer().Inject(component, {Offer<SceneObject>(component.Object(), InjectGOTag)});
} catch (const std::exception& error) {
    Log::Error("Inject in pimobehavior '{0}' exception: {1} : {2}", Type::Of(component).Name(),
               ShortNameOf(typeid(error)), error.what());
    // Its callbacks count on the services.
    component.SetEnabled(false);
}

}  // namespace Halvane
