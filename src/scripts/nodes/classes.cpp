/*
 * Registers the node classes in two groups, action nodes and event nodes, so that the runtime can
 * look them up by class. The lists are kept by hand, in alphabetical order.
 */
#include "scripts/classes.h"

#include "scripts/nodes/action_nodes.h"
#include "scripts/nodes/app_state_nodes.h"
#include "scripts/nodes/camera_nodes.h"
#include "scripts/nodes/content_state_nodes.h"
#include "scripts/nodes/control_events.h"
#include "scripts/nodes/control_nodes.h"
#include "scripts/nodes/mouse_nodes.h"
#include "scripts/nodes/screenshot_nodes.h"
#include "scripts/nodes/touch_nodes.h"
#include "scripts/nodes/utility_nodes.h"

namespace Zarn {

// A new action node that has services injected belongs in the first list, and a new event node in
// the second. The camera nodes show where the line runs: the three that derive from
// CameraManagerNode are listed, while NodraAct_CameraTeleport and
// NodraAct_OrbitViewCameraSetTarget, which take all they need as arguments, are not. Shared bases
// such as ActionCallNode and CameraManagerNode are left out too; the concrete classes stand for
// them.
void RegisterNodeClasses() {
    // The action nodes that are injected. The others are never looked up.
    RegisterClasses<NodraAcr_QuilComboBoxSetSelectedIndex, NodraAct_ActivateContentState,
                    NodraAct_ARGetActiveTargetInfo, NodraAct_CallAction, NodraAct_CallActionWithFloatParam,
                    NodraAct_GetActiveCamera, NodraAct_GetActiveCameraComponent,
                    NodraAct_HalvaneCameraInitializer, NodraAct_InputSystemMouseButtonEvent,
                    NodraAct_Instantinate, NodraAct_IsActivateContentSubState, NodraAct_NavigationFlyState,
                    NodraAct_NavigationState, NodraAct_NavigationWalkState, NodraAct_OrbitViewState,
                    NodraAct_QuilColorSelectControlSetColor, NodraAct_QuilFloatInputFieldSetValue,
                    NodraAct_QuilSetToggleState, NodraAct_TakeScreenshot,
                    NodraAction_ContentStateActiveChanged, Nodra_CursorLocker>();

    // The event nodes.
    RegisterClasses<Nodra_CursorLockerEvent, Nodra_HandleFreeTouch, Nodra_HandleFreeTouchRotate,
                    Nodra_HandleFreeTouchZoom, Nodra_KeyPointsEditorEvent, Nodra_MouseMoveEvent,
                    Nodra_QuilButtonClickEvent, Nodra_QuilColorPaletteEvent,
                    Nodra_QuilColorSelectControlEvents, Nodra_QuilComboBoxEvents,
                    Nodra_QuilDynamicRangeScrollbarValueChangedEvent,
                    Nodra_QuilDynamicRangeSliderValueChangedEvent, Nodra_QuilExtraEventsButtonEvents,
                    Nodra_QuilFloatInputFieldEvents, Nodra_QuilInputFieldEvents, Nodra_QuilListItemSelected,
                    Nodra_QuilListViewEvents, Nodra_QuilScrollbarValueChangedEvent,
                    Nodra_QuilToggleButtonEvents, Nodra_QuilTouchButtonEvents>();
}

}  // namespace Zarn
