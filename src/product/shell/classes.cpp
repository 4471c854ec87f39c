#include "product/classes.h"

#include "product/shell/main_menu_panels.h"
#include "product/shell/menu_handler.h"

namespace Zarn {

void RegisterShellClasses() {
    RegisterClasses<GlobalGloryPointsPanel, IntroPanelLogic, MainMenuNoEnoughGloryHelper, MainMenuUIHelper,
                    SelectGameModePanel>();
    RegisterClasses<HideInGameOnBackButton, HideMenuOnClick, MenuHandler, ShowMenuOnClick>();
}

}  // namespace Zarn
