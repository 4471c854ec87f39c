#include "product/classes.h"

#include "product/shell/menu_handler.h"

namespace Zarn {

void RegisterShellClasses() {
    RegisterClasses<HideInGameOnBackButton, HideMenuOnClick, MenuHandler, ShowMenuOnClick>();
}

}  // namespace Zarn
