/*
 * Shows and hides a scene's help screens and remembers which have been shown. On start,
 * HelpStarter passes the name from DefaultHelpName to HelpFirstActivate, which checks the saved
 * record; HelpClick reaches the same methods through Instance. Showing and hiding both end in
 * SetShown, which looks the window up by name.
 */
#include "product/shell/help.h"

namespace Zarn {

void HelpSettings::Describe(Class<HelpSettings>& c) {
    c.Field<&HelpSettings::helpScreensStarted>("helpScreensStarted");
}

void HelpElement::Describe(Class<HelpElement>& c) { c.Field<&HelpElement::helpName>("helpName"); }

void HelpWindow::Describe(Class<HelpWindow>& c) {
    c.Field<&HelpWindow::name>("name");
    c.Field<&HelpWindow::elements>("elements");
}

void HelpStarter::Describe(Class<HelpStarter>& c) {
    c.Inject<&HelpStarter::record>("record");
    c.Field<&HelpStarter::defaultHelpName>("defaultHelpName");
    c.Field<&HelpStarter::helpWindows>("helpWindows");
    c.Method<&HelpStarter::ShowDefaultHelp>("ShowDefaultHelp");
    c.Method<&HelpStarter::ShowHelpScreen>("ShowHelpScreen");
    c.Method<&HelpStarter::CloseHelpScreen>("CloseHelpScreen");
    c.Method<&HelpStarter::CloseHelpScreens>("CloseHelpScreens");
}

void HelpStarter::OnCreate() {
    Instance = this;
    PimoBehaviourInject::OnCreate();
}

void HelpStarter::HelpFirstActivate(const std::string& helpName) {
    // If helpGame is not yet recorded, the first call shows it and saves the name. From then on
    // the count is 1, in later runs too, and the call closes the screens instead.
    if (std::ranges::count(record->helpScreensStarted, helpName) != 0) return CloseHelpScreens();
    ShowHelpScreen(helpName);
    record->helpScreensStarted.push_back(helpName);
    record->Save();
}

void HelpStarter::CloseHelpScreens() {
    for (const HelpWindow& window : helpWindows) CloseHelpScreen(window.name);
}

void HelpStarter::SetShown(const std::string& helpName, bool shown) {
    // The first window of that name counts; an unknown name does nothing.
    const auto window = std::ranges::find(helpWindows, helpName, &HelpWindow::name);
    if (window == helpWindows.end()) return;
    for (const Ref<HelpElement>& element : window->elements) {
        if (element) element->Object().SetActive(shown);
    }
}

void HelpStarterGameScene::Describe(Class<HelpStarterGameScene>& c) {
    c.Inject<&HelpStarterGameScene::settings>("settings");
}

std::string HelpStarterGameScene::DefaultHelpName() const {
    // These fixed names take the place of defaultHelpName, so the scene's windows must be called
    // helpAssm and helpGame to be found.
    return IsTraining(gameType) || IsDemonstration(gameType) ? "helpAssm" : "helpGame";
}

void HelpStarterGameScene::OnStart() {
    // Has to come before the base's OnStart, which calls DefaultHelpName; in the other order that
    // would still see None.
    gameType = settings->gamePlayType();
    HelpStarter::OnStart();
}

void HelpClick::Describe(Class<HelpClick>& c) {
    c.Method<&HelpClick::OnShowDefaultHelp>("OnShowDefaultHelp");
    c.Method<&HelpClick::OnHelpFirstActivate>("OnHelpFirstActivate");
}

void HelpClick::OnShowDefaultHelp() {
    if (HelpStarter::Instance) HelpStarter::Instance->ShowDefaultHelp();
}

void HelpClick::OnHelpFirstActivate(const std::string& helpName) {
    if (HelpStarter::Instance) HelpStarter::Instance->HelpFirstActivate(helpName);
}

}  // namespace Zarn
