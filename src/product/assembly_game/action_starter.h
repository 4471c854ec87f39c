#pragma once

#include "engine/animation/animation.h"
#include "product/assembly_game/basic_action.h"
#include "product/assembly_game/game_settings.h"
#include "product/widgets/clickable.h"

namespace Zarn {

class AchievementsSettingsManagerWrapper;
class UISettings;

/// Drives the assembly game, on the object that has the weapon's Animation. Clip "k" takes the weapon from
/// k - 1 steps apart to k steps apart, and "IdleDiss" is the pose after the last.
///
/// A step takes two correct taps: the first selects its part, the second performs it.
class ActionStarter final : public ClickableInject, public IActionStarter {
public:
    enum class CommonType { Unknown, Assemble, Disassembly };
    enum class EventType {
        Unknown,
        Start,
        End,
        PartNrChanged,
        ForwardStarted,
        ForwardComplited,
        RewindStarted,
        RewindComplited
    };

    /// As an event's part number: the current step, and any step.
    static constexpr int AutodetectFrameNr = -2;
    static constexpr int IgnoreFrameNr = -1;

    /// Also broadcast as the message "ActionStarterEventHandler" to the weapon and all below it.
    struct Event {
        EventType eventType = EventType::Unknown;
        int partNr = AutodetectFrameNr;
        GamePlayType gamePlayType = GamePlayType::None;
        CommonType commonType = CommonType::Unknown;
    };

    static void Describe(Class<ActionStarter>& c);

    static inline Ref<ActionStarter> Instance;
    static inline Tovra::Event<ActionStarter&, const Event&> EventHandler;

    void StartDissAssemble();
    void StartAssemble();
    void StartDemo();
    void StartDemoAssemble();

    void OnTap(BasicAction& tapped) override;
    /// As a tap on the right part.
    void StepForward();
    /// Undoes the last step performed, in training.
    void StepBack();
    /// Shows the next step, at the price of the run's medals and, in the timed game, of time. Gives whether
    /// it showed the step; it may take the price all the same.
    bool HelpClick();

    /// Flies the camera to the current step's view.
    void SetCamera();
    void PlayDispatchSound();

    void PlayForwardAnimation() override;
    void PlayBackwardAnimation() override;
    /// How long the step whose clip was last asked for should wait, in scaled seconds.
    float GetCurrentAnimTime() const { return stepSeconds; }

    /// The number of steps taken apart, except that it stays one short once a disassembly has ended.
    int CurrentDetailNumber() const { return currentDetailNumber; }
    /// The step to perform next.
    BasicAction* CurrentAction() const { return currentAction.Get(); }
    /// The part that the first correct tap selected, and the one that the last wrong tap marked.
    BasicAction* ActivatedAction() const { return activatedAction.Get(); }
    BasicAction* IncorrectAction() const { return incorrectAction.Get(); }
    /// A step is being performed.
    bool IsActing() const { return isActing; }

    GamePlayType CurrentGame() const { return settings->gamePlayType(); }
    bool IsDemo() const { return IsDemonstration(CurrentGame()); }
    bool IsGame() const { return IsTimedGame(CurrentGame()); }
    bool IsTraining() const { return Zarn::IsTraining(CurrentGame()); }

private:
    void OnCreate() override;
    void OnEnable() override { SetCurrentDetailNumber(0); }
    void OnStart() override;
    void OnDisable() override { currentDetailNumber = -1; }
    void OnDestroy() override;

    Routine StartRun();
    Routine DemonstrateStep();
    void PrepareSteps();
    void ShowNextStep();

    void HandleCorrectPart(BasicAction& part, bool perform);
    void HandleWrongPart(BasicAction& part);
    void LightArrows(const Arrows& arrows);
    void ClearMarks();
    void Perform(ActionType direction, void (ActionStarter::*onEnd)(BasicAction&, ActionType));
    void PlayClip(int number, float direction);
    /// What the current step's part draws once the step is over, found by posing the model without playing.
    std::vector<Vec3> PointsWhereTheStepEnds();

    void OnStepEnd(BasicAction& action, ActionType type);
    void OnStepBackEnd(BasicAction& action, ActionType);
    void EndRun();
    void EndTraining();
    void EndTimedGame();

    void RefreshColliders();
    Routine RefreshCollidersLater();
    Routine RefreshStepCollider();

    bool Assembles() const { return IsAssembly(CurrentGame()); }
    int StepCount() const { return static_cast<int>(ActionsList.size()); }
    void SetCurrentDetailNumber(int value);
    void NotifyEvent(EventType type, int partNr = AutodetectFrameNr);

    std::shared_ptr<GameSettings> settings;
    std::shared_ptr<UISettings> uiSettings;
    std::shared_ptr<AchievementsSettingsManagerWrapper> achievementsSettingsManager;

    /// Holds one child for each step, named "1" to "N".
    Ref<SceneObject> ModelOverlay;
    /// In the order of disassembly.
    std::vector<Ref<BasicAction>> ActionsList;
    float AnimationsSpeed = 0.75f;
    float DemoWaitNextTime = 1.5f;
    float demoDelay = 1.5f;
    /// Whether a step waits for its clip as played, rather than for its length at normal speed.
    bool useCorrectAnimTime = false;

    Ref<Animation> Anim;
    int currentDetailNumber = -1;
    Ref<BasicAction> currentAction;
    Ref<BasicAction> activatedAction;
    Ref<BasicAction> incorrectAction;
    Arrows CurrentArrow;
    bool isActing = false;
    bool usedHints = false;
    bool isDemoFirst = true;
    double TaTimerAssembly = 0;  ///< When the training began.
    float stepSeconds = 1;
};

}  // namespace Zarn
