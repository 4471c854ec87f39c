#include "framework/classes.h"

#include "framework/ui/widgets/auto_size.h"
#include "framework/ui/widgets/simple_widgets.h"
#include "framework/ui/widgets/sprite_switchers.h"

namespace Halvane {

void RegisterUiWidgetClasses() {
    RegisterClasses<ChangeImage, ToggleChangeSprites, AutoSizeTarget, AutosizeByContent, ChangeHelpImage,
                    ForceInitialize, FullscreenToggle, IgnoreRaycast, SizeElement, StagentActivityChangeEvent,
                    ToggleChangeImage, ToggleChangeSpritesAutomation, UpdateImageColor, UpdateImageFromObject,
                    UpdateTextFromObject>();
}

}  // namespace Halvane
