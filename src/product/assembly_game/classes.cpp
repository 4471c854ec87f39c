/*
 * Registers the component classes of the assembly game, in groups by the part of the game they
 * serve.
 */
#include "product/classes.h"

#include "product/assembly_game/achievements_results.h"
#include "product/assembly_game/anim_action.h"
#include "product/assembly_game/details_counter.h"
#include "product/assembly_game/dragging.h"
#include "product/assembly_game/events_control_handler.h"
#include "product/assembly_game/finish_panels.h"
#include "product/assembly_game/floating_text.h"
#include "product/assembly_game/game_timer.h"
#include "product/assembly_game/mode_buttons.h"
#include "product/assembly_game/ray_cast_controller.h"
#include "product/assembly_game/shader_change.h"
#include "product/assembly_game/show_page_action.h"
#include "product/assembly_game/step_buttons.h"
#include "product/assembly_game/step_sounds.h"
#include "product/assembly_game/ui_helper.h"

namespace Zarn {

void RegisterAssemblyGameClasses() {
    // BasicAction is missing because its constructor is protected: only its concrete kinds, such
    // as AnimAction, can be put on an object. Highlight is a plain member of the parts, not a
    // component, so it has no place here either. Arrow and SubAnimClicker are listed although code
    // adds them at run time.
    RegisterClasses<ActionStarter, ActionStarterEventsControlHandler, AnimAction, Arrow, ImagesContainer,
                    MultiArrowAction, ShowPageAction, StepSounds, SubAnimClicker>();
    RegisterClasses<AddDraggableToChildren, DragAndDrop, DraggedDetail, RayCastController,
                    RayCastDragController, ShaderChange>();
    RegisterClasses<DetailsCounter, DetailsPositionHelper, FloatingDetailText, FloatingTextManager, GameTimer,
                    GradeTimesText, UIHelper>();
    // Names run alphabetically within each call, which makes a missing or doubled class easy to
    // spot when one is added.
    RegisterClasses<ButtonStates, DemoClick, GameSceneUI, GameTypeSwitcher, PauseWhileShown,
                    ShowInstructionsOnClick, StepAgainHint, StepBack, StepBackButtonHider, StepForward>();
    RegisterClasses<AchievementsResultsUI, AssembleFinishedUI, FinishDemoModeOnClick, GameFinishedUI,
                    RestartOnClick>();
}

}  // namespace Zarn
