/*
 * Wires the input system together once its dependencies are injected, then drives it from the
 * update manager. Inject sorts the five sub-systems by their class attribute, and both Update and
 * UnsubscribeAll walk that sorted list.
 */
#include "framework/input/input_system_impl.h"

#include "engine/reflect/class.h"

namespace Halvane {

void InputSystemImpl::Describe(Class<InputSystemImpl>& c) {
    c.Name("Halvane.Input.InputSystemImpl");
    c.Inject<&InputSystemImpl::plugins>("plugins");
    c.Inject<&InputSystemImpl::updateManager>("updateManager");
    c.Inject<&InputSystemImpl::axisSubSystem>("axisSubSystem");
    c.Inject<&InputSystemImpl::keyboardSubSystem>("keyboardSubSystem");
    c.Inject<&InputSystemImpl::mouseSubSystem>("mouseSubSystem");
    c.Inject<&InputSystemImpl::touchesSubSystem>("touchesSubSystem");
    c.Inject<&InputSystemImpl::virtualButtonsSubSystem>("virtualButtonsSubSystem");
    // Inject reads the fields listed above, so it has to run after they are filled.
    c.AfterInject<&InputSystemImpl::Inject>("Inject");
}

void InputSystemImpl::Inject() {
    // Added in this order, they run as touches, virtual buttons, mouse, keyboard, axes.
    const std::shared_ptr<InputSubSystem> all[] = {axisSubSystem, keyboardSubSystem, mouseSubSystem,
                                                   touchesSubSystem, virtualButtonsSubSystem};
    for (const auto& subSystem : all) {
        // The attribute may sit on a base class; without one the pointer is null and the priority
        // is 0.
        const auto* attribute = Type::Of(*subSystem).FindInherited<SubSystemPriority>();
        subSystems.Add(subSystem, attribute ? attribute->Priority : 0);
    }
    updateManager->UpdateAdd({this, &InputSystemImpl::Update});
    // Plugins come last, so that a plugin which subscribes or reads SubSystems while attaching
    // finds the full list.
    for (const auto& plugin : plugins) plugin->Attach(*this);
}

void InputSystemImpl::Update() {
    for (const auto& subSystem : subSystems) subSystem->Update();
}

void InputSystemImpl::UnsubscribeAll(InputEventTarget& target) {
    // The target's kinds need not be known here: a sub-system ignores a target of another kind.
    for (const auto& subSystem : subSystems) subSystem->Unsubscribe(target);
}

}  // namespace Halvane
