/*
 * Tells the container which implementation stands behind each input interface, split into modules
 * so that a program can take only the parts it needs. InputSystemModule is the base that the other
 * four depend on; they add the cursor locker, a touch source, the touch and mouse filter, and the
 * action bindings.
 */
#include "framework/input/modules.h"

#include "engine/device/device.h"
#include "framework/input/bind_managers.h"
#include "framework/input/cursor_locker.h"
#include "framework/input/input_system_impl.h"
#include "framework/input/touch_filters.h"

namespace Halvane {

void InputSystemModule::RegisterTypes(Container& container) {
    container.RegisterType<HandlersPriorityManager, HandlersPriorityManagerExtendedImpl>(Singleton());
    container.RegisterType<HandlersPriorityManagerExtended, HandlersPriorityManagerExtendedImpl>(Singleton());
    container.RegisterType<InputHandlersRefresher, InputHandlersRefresherImpl>();
    container.RegisterType<Axis::SubSystem>();
    container.RegisterType<Keyboard::SubSystem>();
    container.RegisterType<Mouse::SubSystem>();
    // Only declared: an implementation is added by a module such as TovraTouchesModule.
    container.DeclareType<Touches::TouchesSubManager>();
    container.RegisterType<Touches::TouchesManager, Touches::TouchesManagerImpl>(Singleton());
    container.RegisterType<Touches::SubSystem>();
    container.RegisterType<VirtualButtons::SubSystem>();
    // InputSystemImpl takes a list of these; this module contributes none itself.
    container.DeclareType<InputSystemPlugin>();
    // A singleton, so that subscribers and the frame update meet in the same sub-systems.
    container.RegisterType<InputSystem, InputSystemImpl>(Singleton());
}

void CursorLockerModule::Describe(Class<CursorLockerModule>& c) { DependsOn<InputSystemModule>(c); }

void CursorLockerModule::RegisterTypes(Container& container) {
    // One shared counter serves all holders: after two Locks the first Unlock leaves the count at
    // 1 and the cursor stays locked. With an instance per holder the counts would not add up.
    container.RegisterType<CursorLocker, CursorLockerWithCounter>(Singleton());
}

void TovraTouchesModule::Describe(Class<TovraTouchesModule>& c) { DependsOn<InputSystemModule>(c); }

void TovraTouchesModule::RegisterTypes(Container& container) {
    // Registered under a name, as an addition to the sub-managers declared in InputSystemModule.
    container.RegisterType<Touches::TouchesSubManager, Touches::TovraTouchesManagerImpl>(
        "TovraTouchesManager");
}

void TouchBlockMouseModule::Describe(Class<TouchBlockMouseModule>& c) { DependsOn<InputSystemModule>(c); }

void TouchBlockMouseModule::RegisterTypes(Container& container) {
    container.RegisterType<TouchBlockMouseFilter, TouchBlockMouseFilterImplementation>();
}

void InputSystemActionBingingModule::Describe(Class<InputSystemActionBingingModule>& c) {
    DependsOn<InputSystemModule, ActionsSystemModule>(c);
}

void InputSystemActionBingingModule::RegisterTypes(Container& container) {
    container.RegisterType<ActionsBindingsSerializer, ActionsBindingsSerializerImpl>();
    // Axis bindings are left out on devices with touch support. The device is asked once, at
    // registration; the raw touch bindings below are added either way.
    if (!Device::Current().touchSupported)
        container.RegisterType<ActionsManagerExtension, AxisBindManager>("Axis");
    container.RegisterType<ActionsManagerExtension, InputActionRawTouchBindManager>("Input Raw Touch");
}

}  // namespace Halvane
