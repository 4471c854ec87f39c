#pragma once

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "product/assembly_game/game_settings.h"
#include "product/shell/ui_settings.h"
#include "product/widgets/clickable.h"

namespace Zarn {

/// Loads the active scene again, which starts a run of the play type that is set.
void ReloadActiveScene();

/// The toggle between a training run and its demonstration.
class DemoClick final : public ClickableInject {
public:
    static void Describe(Class<DemoClick>& c);

    /// Reloads the scene in the other play type, if the current one has such. The scene's DemoClick must have
    /// started.
    static void Handle();

    void OnClick() override;

private:
    void OnStart() override;

    Routine UnlockSoon();
    void ShowColor();

    static inline Ref<GameSettings> settings;

    std::shared_ptr<GameSettings> injSsettings;
    std::shared_ptr<UISettings> uiSettings;
    Ref<Toggle> toggle;
    /// Keeps a second quick tap from reloading the scene that the first has just opened.
    bool uiLocked = true;
};

/// Hides its object at the start in the play types that it is not meant for.
class GameTypeSwitcher final : public PimoBehaviourInject {
public:
    static void Describe(Class<GameTypeSwitcher>& c);

private:
    void OnStart() override;

    bool ShowsIn(GamePlayType type) const;

    std::shared_ptr<GameSettings> settings;
    bool ShowInAssemble = true;
    bool ShowInDissAssemble = true;
    bool ShowInGame = true;
    bool ShowInDemo = true;
};

/// Colours the caption of the last of three buttons that was clicked.
class ButtonStates final : public Component {
public:
    static void Describe(Class<ButtonStates>& c);

    void AssemblyClick() { Mark(assemblyText); }
    void DissAssemblyClick() { Mark(dissText); }
    void DemoClick() { Mark(demoText); }

private:
    void Mark(const Ref<Text>& chosen);

    Ref<Text> assemblyText;
    Ref<Text> dissText;
    Ref<Text> demoText;
};

}  // namespace Zarn
