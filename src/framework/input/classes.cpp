/*
 * Registers the input events, the bind managers, the cursor locker and the touch classes in one
 * call, so that a lookup by class name can find them.
 */
#include "framework/classes.h"

#include "framework/input/bind_managers.h"
#include "framework/input/cursor_locker.h"
#include "framework/input/touch_filters.h"

namespace Halvane {

void RegisterInputClasses() {
    // InputPriority.json names these.
    RegisterClasses<Axis::Event, Keyboard::Event, Mouse::Event, Touches::Event, VirtualButtons::Event,
                    AxisBindManager, CursorLockerWithCounter, InputActionRawTouchBindManager,
                    LowLevelTouchHook, TouchBlockMouseFilterImplementation, VirtualButtonsBindManager>();
}

}  // namespace Halvane
