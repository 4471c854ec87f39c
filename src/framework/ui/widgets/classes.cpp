/*
 * Hands the UI widget components to the class registry in a single call.
 */
#include "framework/classes.h"

#include "framework/ui/scene_input_filter.h"
#include "framework/ui/widgets/auto_size.h"
#include "framework/ui/widgets/simple_widgets.h"
#include "framework/ui/widgets/sprite_switchers.h"
#include "framework/ui/widgets/touch_button.h"

namespace Halvane {

// Only components are listed; plain data such as ExtendedSpriteState is not. A new widget must be
// added here to be registered along with these.
void RegisterUiWidgetClasses() {
    RegisterClasses<AutoSizeTarget, AutosizeByContent, ChangeHelpImage, ChangeImage, ForceInitialize,
                    FullscreenToggle, GUISceneElementsComponent, IgnoreRaycast, SizeElement,
                    StagentActivityChangeEvent, ToggleChangeImage, ToggleChangeSprites,
                    ToggleChangeSpritesAutomation, TouchButton, UpdateImageColor, UpdateImageFromObject,
                    UpdateTextFromObject>();
}

}  // namespace Halvane
