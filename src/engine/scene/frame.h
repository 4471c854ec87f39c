#pragma once

#include "engine/scene/scene_event.h"

namespace Tovra {

/// The moments of a frame at which the engine's systems do their work, in order.
enum class Phase {
    Input,
    UiEvents,
    // Behaviours start and update, then routines step.
    Animation,
    Physics,
    // Behaviours start and late-update.
    Effects,  ///< Particles and sound, which follow the frame's final poses.
    Layout,
    Cameras,
    DrawUi,
    Gui,  ///< Behaviours' OnGui follows.
    // End-of-frame routines step, what was destroyed goes, and scenes switch.
    End
};

namespace Frame {

/// Raised in every frame, drawn or not. A handler's exception is logged, and the others still run.
SceneEvent<>& On(Phase phase);

/// Whether this frame is drawn. All else is the same in a frame that is not.
bool IsDrawing();
/// Has the rest of this frame and the next one drawn, for whoever will read the screen back.
void RequestDrawing();

}  // namespace Frame
}  // namespace Tovra
