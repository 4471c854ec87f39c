#pragma once

#include "framework/di/pimo_behaviour_inject.h"
#include "framework/settings/user_settings.h"
#include "product/assembly_game/game_settings.h"

namespace Zarn {

struct HelpSettings final : UserSettings {
    static void Describe(Class<HelpSettings>& c);

    std::vector<std::string> helpScreensStarted;  ///< Those that have been shown once, in that order.
};

/// Marks an object of a help screen.
class HelpElement final : public Behaviour {
public:
    static void Describe(Class<HelpElement>& c);

private:
    std::string helpName;
};

struct HelpWindow {
    static void Describe(Class<HelpWindow>& c);

    std::string name;
    std::vector<Ref<HelpElement>> elements;
};

/// Shows its scene's help screen the first time ever, and later on request.
class HelpStarter : public PimoBehaviourInject {
public:
    static void Describe(Class<HelpStarter>& c);

    static inline Ref<HelpStarter> Instance;

    virtual std::string DefaultHelpName() const { return defaultHelpName; }

    /// Shows it and remembers that; if it has been shown before, closes every screen instead.
    void HelpFirstActivate(const std::string& helpName);
    void HelpFirstActivate() { HelpFirstActivate(DefaultHelpName()); }

    void ShowDefaultHelp() { ShowHelpScreen(DefaultHelpName()); }
    void ShowHelpScreen(const std::string& helpName) { SetShown(helpName, true); }
    void CloseHelpScreen(const std::string& helpName) { SetShown(helpName, false); }
    void CloseHelpScreens();

protected:
    void OnStart() override { HelpFirstActivate(); }

private:
    void OnCreate() override;
    void SetShown(const std::string& helpName, bool shown);

    std::shared_ptr<HelpSettings> record;
    std::string defaultHelpName;
    std::vector<HelpWindow> helpWindows;
};

/// Chooses between the help for training and for the timed game.
class HelpStarterGameScene final : public HelpStarter {
public:
    static void Describe(Class<HelpStarterGameScene>& c);

    std::string DefaultHelpName() const override;

private:
    void OnStart() override;

    std::shared_ptr<GameSettings> settings;
    GamePlayType gameType = GamePlayType::None;
};

/// For help buttons. Does nothing in a scene without a starter.
class HelpClick final : public Behaviour {
public:
    static void Describe(Class<HelpClick>& c);

    void OnShowDefaultHelp();
    void OnHelpFirstActivate(const std::string& helpName);
};

}  // namespace Zarn
