#pragma once

#include "framework/di/pimo_behaviour_inject.h"
#include "product/prelude.h"

namespace Zarn {

class AchievementsSettingsManagerWrapper;

/// Lets a button, or other code, send a signal to the graphs on an object.
class SendNodraSignal final : public Behaviour {
public:
    static void Describe(Class<SendNodraSignal>& c);

    void SendSignal();

private:
    Ref<SceneObject> objectToSignal;
    std::string signalName;
};

/// Clears the screen, has the scene's graph take a screenshot, and holds the game while its panel is open.
/// Its own object must not be among those that it hides.
class ScreenShotUILogic final : public PimoBehaviourInject {
public:
    static void Describe(Class<ScreenShotUILogic>& c);

    /// Ignored while a shot is being taken.
    void OnClick();
    /// Counts the share. The panel closes when the user comes back from it.
    void OnShareClick();
    /// The back key does the same while the panel is open.
    void OnBackClick();

private:
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    Routine TakeScreenshot();
    Routine CloseSoon();

    std::shared_ptr<AchievementsSettingsManagerWrapper> achievementsSettingsManager;
    Ref<SceneObject> ScreenShotPanel;
    /// Until the panel closes.
    std::vector<Ref<SceneObject>> ToHide;
    /// Until the panel opens.
    std::vector<Ref<SceneObject>> ToHideAndRestore;
    Ref<SendNodraSignal> Signal;
    /// Changes nothing: the game always stands while the panel is open, and always goes on after it.
    bool PauseGame = false;

    RoutineHandle shot;
    bool catchUnPause = false;
};

}  // namespace Zarn
