/*
 * Registers the sharing behaviours; a new one has to be added to this list.
 */
#include "product/classes.h"

#include "product/sharing/screenshot_ui_logic.h"
#include "product/sharing/sharing.h"

namespace Zarn {

void RegisterSharingClasses() {
    RegisterClasses<GeneralSharing, ScreenShotUILogic, SendNodraSignal, SetGlobalShareValues>();
}

}  // namespace Zarn
