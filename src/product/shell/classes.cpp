/*
 * Registers the shell's classes in groups, such as the menus, the settings and the help. The lists
 * are kept by hand, so a new class has to be added to one.
 */
#include "product/classes.h"

#include "product/shell/help.h"
#include "product/shell/links.h"
#include "product/shell/main_menu_panels.h"
#include "product/shell/menu_handler.h"
#include "product/shell/settings_controls.h"
#include "product/shell/settings_handler.h"
#include "product/shell/small_behaviours.h"
#include "product/shell/stagents_attachements.h"
#include "product/shell/target_info.h"

namespace Zarn {

void RegisterShellClasses() {
    RegisterClasses<GlobalGloryPointsPanel, IntroPanelLogic, MainMenuNoEnoughGloryHelper, MainMenuUIHelper,
                    SelectGameModePanel>();
    RegisterClasses<HideInGameOnBackButton, HideMenuOnClick, MenuHandler, ShowMenuOnClick>();
    // BackKeyTarget is not listed: its OnBackKey is pure, so no object of exactly that type can
    // exist.
    RegisterClasses<CallOnBackButton, ExitAppOnBackButton, HideSettingsOnBackButton, HideSettingsOnClick,
                    HideStagentOnBackButton, SettingsHandler, ShowSettingsOnClick>();
    RegisterClasses<AnyWayToggle, GUIQualityItem, GUIQualitySettings, GUISoundSwitcher, SettingsUI>();
    // HelpSettings is the saved record that HelpStarter has injected, not a behaviour. HelpWindow
    // is a plain value inside HelpStarter's list and is not registered here.
    RegisterClasses<HelpClick, HelpElement, HelpSettings, HelpStarter, HelpStarterGameScene>();
    RegisterClasses<GUIVersion, InfoAnimsPlayer, InfoMarkersSetFilterPimoBehavior, InitLocalization,
                    MuseumInfoPanel, OpenLinkFromLocalisationOnClick, OpenURL, OpenUrlOnClick, SetFullscreen,
                    StagentsAttachements, SwitchState, TargetInfo>();
}

}  // namespace Zarn
