/*
 * Registers the fader and scaler behaviours, elements and camera settings alike, with one
 * RegisterClasses call, so that the framework knows all of them.
 */
#include "framework/classes.h"

#include "framework/ui/relative_to_camera/fader.h"
#include "framework/ui/relative_to_camera/scalers.h"

namespace Halvane {

void RegisterRelativeToCameraClasses() {
    RegisterClasses<FadeableUICameraSettingsPimoBehavior, FadeableUIElementPimoBehavior,
                    RelativeToCameraCustomScalerElementPimoBehavior, ScalableElementSettingsPimoBehavior,
                    ScaleUICameraSettingsPimoBehavior, UIElementsScalerPimoBehavior>();
}

}  // namespace Halvane
