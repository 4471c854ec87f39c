/*
 * Runs taking a model apart and putting it together, step by step, as training, demonstration or
 * timed game. `currentDetailNumber` counts the steps that are apart and, with the direction from
 * Assembles, selects `currentAction`. StartRun begins the run; a tap or DemonstrateStep reaches
 * HandleCorrectPart, which first marks the part and, when called again, performs the step;
 * OnStepEnd then moves the number on or calls EndRun. `isActing` shuts out taps and undoing while
 * a step plays. Clips and events take their numbers from the same count, so the order in which it
 * changes matters.
 */
#include "product/assembly_game/action_starter.h"

#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "product/assembly_game/details_counter.h"
#include "product/assembly_game/events_control_handler.h"
#include "product/assembly_game/game_timer.h"
#include "product/assembly_game/time_scale_manager.h"
#include "product/assembly_game/ui_helper.h"
#include "product/camera_control/camera_anchor_controller.h"
#include "product/camera_control/exhibit_framing.h"
#include "product/debugging.h"
#include "product/progress/achievement_progress_handler.h"
#include "product/progress/achievements_settings_manager.h"
#include "product/services/analytics.h"
#include "product/services/sounds.h"
#include "product/shell/ui_settings.h"

namespace Zarn {
namespace {

constexpr float GameModeSpeedBonus = 2;

// The counter takes an index from 0, so 5 steps apart show as 4, and none as -1.
void ShowCount(int stepsApart) {
    if (DetailsCounter::Instance) DetailsCounter::Instance->SetCurrentDetail(stepsApart - 1);
}

}  // namespace

void ActionStarter::Describe(Class<ActionStarter>& c) {
    c.Attribute(CreationOrder{1});  // After the DetailsCounter, which it tells the number of steps.
    c.Inject<&ActionStarter::settings>("settings");
    c.Inject<&ActionStarter::uiSettings>("uiSettings");
    c.Inject<&ActionStarter::achievementsSettingsManager>("achievementsSettingsManager");
    c.Field<&ActionStarter::ModelOverlay>("ModelOverlay");
    c.Field<&ActionStarter::ActionsList>("ActionsList");
    c.Field<&ActionStarter::AnimationsSpeed>("AnimationsSpeed");
    c.Field<&ActionStarter::DemoWaitNextTime>("DemoWaitNextTime");
    c.Field<&ActionStarter::demoDelay>("demoDelay");
    c.Field<&ActionStarter::useCorrectAnimTime>("useCorrectAnimTime");
    c.Method<&ActionStarter::SetCamera>("SetCamera");
}

// Life cycle

void ActionStarter::OnCreate() {
    ClickableInject::OnCreate();
    Instance = this;
    Anim = Object().GetComponent<Animation>();
    // Steps are numbered from 1, like the animation clips.
    for (int i = 0; i < StepCount(); ++i) ActionsList[i]->Init(*this, *ModelOverlay, i + 1);
    if (DetailsCounter::Instance) DetailsCounter::Instance->SetMaxDetails(StepCount());

    if (IsGame()) AnimationsSpeed *= GameModeSpeedBonus;
    // A handler below this object, even an inactive one, makes stepSeconds follow the real playing
    // time.
    if (!useCorrectAnimTime &&
        Object().GetComponentInChildren<ActionStarterEventsControlHandler>(Inactive::Include)) {
        useCorrectAnimTime = true;
        if (Debugging::ExtendedLogging) Log::Info("Forced using correct animation time");
    }
}

void ActionStarter::OnStart() {
    settings->SetIsGameFinished(false);
    DetailsCounter::Instance->SetDetailName("");
    StartRoutine(RefreshCollidersLater());
    StartRoutine(StartRun());
}

// The time scale outlasts this object, so it is put back to normal.
void ActionStarter::OnDestroy() { TimeScaleManager::SetTimeScale(1); }

// Starting a run

Routine ActionStarter::StartRun() {
    co_await NextFrame{};
    // EndTraining measures the finishing time from here.
    TaTimerAssembly = Time::Now();
    switch (CurrentGame()) {
        case GamePlayType::DemoDissasemble: StartDemo(); break;
        case GamePlayType::DemoAssemble: StartDemoAssemble(); break;
        case GamePlayType::Assemble: StartAssemble(); break;
        // A timed game starts by taking the model apart; EndRun changes it to GameAssemble, which
        // is why that type has no case here.
        case GamePlayType::Dissasemble:
        case GamePlayType::GameDissasemble: StartDissAssemble(); break;
        default: break;
    }
}

void ActionStarter::StartDissAssemble() {
    NotifyEvent(EventType::Start);
    PrepareSteps();
}

void ActionStarter::StartAssemble() {
    for (const Ref<BasicAction>& action : ActionsList) action->AddDetails();
    NotifyEvent(EventType::Start);
    if (Debugging::ExtendedLogging) Log::Info("Anim play [{0}/IdleDiss]", Object().Name());
    Anim->Play("IdleDiss");
    // Everything is apart now, and the number counts down from here. PrepareSteps needs it already
    // set to pick the last part.
    SetCurrentDetailNumber(StepCount());
    PrepareSteps();
}

void ActionStarter::StartDemo() {
    settings->SetGamePlayType(GamePlayType::DemoDissasemble);
    PrepareSteps();
    StartRoutine(DemonstrateStep());
}

void ActionStarter::StartDemoAssemble() {
    settings->SetGamePlayType(GamePlayType::DemoAssemble);
    StartAssemble();
    StartRoutine(DemonstrateStep());
}

// Unmarks the step left from an earlier half and picks the first one of this run. The back button
// goes, as there is nothing to undo yet.
void ActionStarter::PrepareSteps() {
    if (currentAction) currentAction->SetOldMaterial();
    isActing = false;
    ShowNextStep();
    UIHelper::Instance->HideBackButton();
}

void ActionStarter::ShowNextStep() {
    // With 2 steps apart, taking apart goes on with index 2, the third part, and putting together
    // with index 1, the second, which came off last.
    currentAction = ActionsList.at(Assembles() ? currentDetailNumber - 1 : currentDetailNumber);
    ShowCount(currentDetailNumber);
}

// Does what a user does with two taps: the first call marks the part, the second performs the
// step. OnStepEnd starts this routine again for the next step. isDemoFirst gives the first step a
// wait of 1 second instead of DemoWaitNextTime.
Routine ActionStarter::DemonstrateStep() {
    co_await Seconds{std::exchange(isDemoFirst, false) ? 1 : DemoWaitNextTime};
    HandleCorrectPart(*currentAction, true);
    co_await Seconds{demoDelay};
    HandleCorrectPart(*currentAction, true);
}

// Taps and buttons

void ActionStarter::OnTap(BasicAction& tapped) {
    if (!IsTraining() && !IsGame()) return;
    if (!currentAction || isActing || settings->IsGameFinished() || uiSettings->UiLocked()) return;

    // Another part may stand for the current step, with separate overrides for the two directions.
    // A null override matches nothing, as currentAction was checked above.
    const Ref<BasicAction>& standsFor = Assembles() ? tapped.doActionOverride : tapped.altActionOverride;
    if (&tapped == CurrentAction() || standsFor == currentAction) {
        HandleCorrectPart(tapped, true);
    } else {
        HandleWrongPart(tapped);
    }
}

void ActionStarter::StepForward() {
    if (currentAction) OnTap(*currentAction);
}

void ActionStarter::StepBack() {
    if (uiSettings->UiLocked() || isActing) return;
    OnClick();
    if (!IsTraining()) return;

    // After the last step of taking apart the number stays at StepCount() - 1, because OnStepEnd
    // goes to EndRun without moving it. With 5 steps it reads 4 though 5 are apart, hence the 1.
    const int stepsApart = currentDetailNumber + (settings->IsGameFinished() && !Assembles() ? 1 : 0);
    // With 3 apart, the step performed last is index 3 when putting together and index 2 when
    // taking apart. At the start of a run the result is out of range, and there is nothing to
    // undo.
    const int lastPerformed = Assembles() ? stepsApart : stepsApart - 1;
    if (lastPerformed < 0 || lastPerformed >= StepCount()) return;

    // Comes before currentAction changes, so that the part marked until now gets its material
    // back.
    ClearMarks();
    settings->SetIsGameFinished(false);
    // The clip is chosen from this number, so it must be right before Perform.
    SetCurrentDetailNumber(stepsApart);
    currentAction = ActionsList[lastPerformed];
    // Undoing plays the step against the direction of the run, and ends in its own handler, which
    // moves the number the other way.
    Perform(Assembles() ? ActionType::Forward : ActionType::Backward, &ActionStarter::OnStepBackEnd);
}

bool ActionStarter::HelpClick() {
    if (uiSettings->UiLocked() || settings->IsGameFinished()) return false;
    OnClick();
    // Set even if a step is playing and no hint can be given; from then on EndTraining and
    // EndTimedGame complete no achievement.
    usedHints = true;
    if (isActing || (!IsTraining() && !IsGame())) return false;
    // `perform` is false, so a second hint does not carry out the step.
    if (currentAction) HandleCorrectPart(*currentAction, false);
    if (IsGame()) GameTimer::Instance->AddPenalty();
    return static_cast<bool>(currentAction);
}

// `part` is the one touched and may stand for the current step; the arrows, the name and the
// movement come from currentAction.
void ActionStarter::HandleCorrectPart(BasicAction& part, bool perform) {
    LightArrows(Assembles() ? currentAction->BackwardArrow() : currentAction->ForwardArrow());
    if (incorrectAction) std::exchange(incorrectAction, nullptr)->SetOldMaterial();

    if (!activatedAction) {
        activatedAction = part;
        part.SetClickableMaterial();
        DetailsCounter::Instance->SetDetailName(currentAction->DetailName);
        if (IsDemo()) SetCamera();
    } else if (perform && !isActing) {
        currentAction->SetMotionMaterial();
        LightArrows({});
        Perform(Assembles() ? ActionType::Backward : ActionType::Forward, &ActionStarter::OnStepEnd);
    }
}

void ActionStarter::HandleWrongPart(BasicAction& part) {
    // This also forgets a right part that was already marked, so it needs two taps again. It must
    // come before incorrectAction is set, which it clears.
    ClearMarks();
    incorrectAction = part;
    DetailsCounter::Instance->SetDetailName(part.DetailName);
    part.SetBadMaterial();
}

void ActionStarter::LightArrows(const Arrows& arrows) {
    // Old arrows go out before new ones light, so an arrow in both sets ends up lit.
    for (const Ref<Arrow>& arrow : CurrentArrow) arrow->Object().SetActive(false);
    CurrentArrow = arrows;
    for (const Ref<Arrow>& arrow : CurrentArrow) arrow->Object().SetActive(true);
}

void ActionStarter::ClearMarks() {
    LightArrows({});
    for (const Ref<BasicAction>& marked : {currentAction, activatedAction, incorrectAction}) {
        if (marked) marked->SetOldMaterial();
    }
    activatedAction = incorrectAction = nullptr;
    DetailsCounter::Instance->SetDetailName("");
}

void ActionStarter::SetCamera() {
    if (!CameraAnchorController::Instance || !currentAction) return;
    const SceneObject* view = currentAction->TargetPosition();
    const SceneObject* target = currentAction->TargetRotation();
    if (!view || !target) return;
    // The view may be drawn for another screen. The part is to be seen whole where it is, and where the step
    // leaves it, out of the way of the controls; and the parts that were taken off before it, which lie
    // about, not under them.
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return CameraAnchorController::Instance->SetPosition(view->Position(), target->Position());
    std::vector<Vec3> part = DrawnPoints(currentAction->Object());
    std::ranges::copy(PointsWhereTheStepEnds(), std::back_inserter(part));
    std::vector<std::vector<Vec3>> aside;
    for (const Ref<BasicAction>& step : ActionsList) {
        // In both directions the steps listed before the current one are off the model.
        if (step == currentAction) break;
        aside.push_back(DrawnPoints(step->Object()));
    }
    const CameraView clear = ClearOfControls(*camera, {view->Position(), target->Position()}, part, aside);
    CameraAnchorController::Instance->SetPosition(clear.eye, clear.look);
}

// Finds where the current part will lie by posing the real model at the end of the clip, reading
// the points and putting the moved objects back, all within one call. The clip's number is the one
// the step will play. Without such a clip there are no points.
std::vector<Vec3> ActionStarter::PointsWhereTheStepEnds() {
    const AnimationState* clip =
        Anim ? Anim->Find(std::to_string(Assembles() ? currentDetailNumber : currentDetailNumber + 1))
             : nullptr;
    if (!clip) return {};
    struct Kept {
        Ref<SceneObject> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    std::vector<Kept> kept;
    for (const AnimationTrack& track : clip->Clip().Tracks()) {
        SceneObject* object = track.path.empty() ? &Anim->Object() : Anim->Object().Find(track.path);
        if (object)
            kept.push_back({*object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
    }
    // Putting together plays the clip backwards, so that step ends at time 0.
    Anim->Sample(clip->Name(), Assembles() ? 0 : clip->Clip().Length());
    std::vector<Vec3> points = DrawnPoints(currentAction->Object());
    for (const Kept& each : kept) {
        each.object->SetLocalPosition(each.position);
        each.object->SetLocalRotation(each.rotation);
        each.object->SetLocalScale(each.scale);
    }
    return points;
}

// Performing a step

void ActionStarter::Perform(ActionType direction, void (ActionStarter::*onEnd)(BasicAction&, ActionType)) {
    // The handler must unsubscribe itself when the step ends, as a later Perform subscribes to the
    // same part again.
    currentAction->OnActionEnd.Subscribe(this, onEnd);
    direction == ActionType::Forward ? currentAction->DoAction() : currentAction->AltAction();
    isActing = true;
}

void ActionStarter::PlayForwardAnimation() {
    NotifyEvent(EventType::ForwardStarted);
    // The same clip serves both ways: with 0 apart clip 1 plays forward, and with 1 apart
    // PlayBackwardAnimation plays clip 1 in reverse.
    PlayClip(currentDetailNumber + 1, 1);
    PlayDispatchSound();
}

void ActionStarter::PlayBackwardAnimation() {
    NotifyEvent(EventType::RewindStarted);
    PlayClip(currentDetailNumber, -1);
}

void ActionStarter::PlayClip(int number, float direction) {
    // Stays in force when no clip has this number.
    stepSeconds = 1;
    AnimationState* clip = Anim->Find(std::to_string(number));
    if (!clip) return;
    clip->SetSpeed(direction * AnimationsSpeed);
    // Reversed playback has to begin at the end.
    clip->SetNormalizedTime(direction > 0 ? 0 : 1);
    Anim->Play(clip->Name());
    // A Length of 3 at AnimationsSpeed 2 gives 1.5 with useCorrectAnimTime and 3 without.
    stepSeconds = useCorrectAnimTime ? clip->Length() / AnimationsSpeed : clip->Length();
}

void ActionStarter::PlayDispatchSound() {
    if (DispatchSounds::Instance) DispatchSounds::Instance->PlayNow();
}

void ActionStarter::OnStepEnd(BasicAction& action, ActionType type) {
    action.OnActionEnd.Unsubscribe(this);
    isActing = false;
    RefreshColliders();
    StartRoutine(RefreshCollidersLater());
    // Taking apart has already sounded when the clip began, in PlayForwardAnimation.
    if (Assembles() && !IsDemo()) PlayDispatchSound();
    ClearMarks();
    // Sent before the number moves, so the event carries the number with which the step began.
    if (type == ActionType::Forward) NotifyEvent(EventType::ForwardComplited);
    if (type == ActionType::Backward) NotifyEvent(EventType::RewindComplited);

    // With 5 steps, taking apart ends at 4 and putting together at 1.
    if (Assembles() ? currentDetailNumber <= 1 : currentDetailNumber >= StepCount() - 1) return EndRun();
    SetCurrentDetailNumber(currentDetailNumber + (Assembles() ? -1 : 1));
    ShowNextStep();
    if (IsTraining()) UIHelper::Instance->ShowBackButton();
    if (IsDemo()) StartRoutine(DemonstrateStep());
    StartRoutine(RefreshStepCollider());
}

void ActionStarter::OnStepBackEnd(BasicAction& action, ActionType) {
    action.OnActionEnd.Unsubscribe(this);
    isActing = false;
    RefreshColliders();
    // Neither a page nor a step that another performs sees to its own label.
    Assembles() ? action.AddDetails() : action.DestroyDetail();

    // Kept for the event below, which like those of OnStepEnd carries the number from before the
    // change.
    const int before = currentDetailNumber;
    SetCurrentDetailNumber(before + (Assembles() ? 1 : -1));
    ShowNextStep();
    const bool atStart = currentDetailNumber == (Assembles() ? StepCount() : 0);
    atStart ? UIHelper::Instance->HideBackButton() : UIHelper::Instance->ShowBackButton();
    NotifyEvent(Assembles() ? EventType::ForwardComplited : EventType::RewindComplited, before);
}

// Ending a run

void ActionStarter::EndRun() {
    if (Assembles()) SetCurrentDetailNumber(0);
    ShowCount(Assembles() ? 0 : StepCount());

    if (IsTraining()) {
        EndTraining();
    } else if (IsDemo()) {
        currentAction = nullptr;
        UIHelper::Instance->DemoAssembleObjShow();
        GameTimer::Instance->StopTimer();
    } else if (Assembles()) {
        EndTimedGame();
    } else {
        // Second half of the timed game: the type must change before StartAssemble, which works in
        // the new direction, and the timer is left running until EndTimedGame.
        settings->SetGamePlayType(GamePlayType::GameAssemble);
        StartAssemble();
    }
}

void ActionStarter::EndTraining() {
    settings->SetIsGameFinished(true);
    const auto seconds = static_cast<float>(Time::Now() - TaTimerAssembly);
    TaSendEvent::SendEvent(Assembles() ? "WeaponAssemblyFinishTime" : "WeaponDisAssemblyFinishTime",
                           {{TaWeaponID::CurrentId(), seconds}});

    const Ref<AchievementProgressHandler>& progress = AchievementProgressHandler::Instance;
    if (Assembles()) {
        currentAction->DestroyDetail();
        if (progress && !usedHints) progress->CompeteAssemble();
        UIHelper::Instance->AssembleObjShow();
    } else {
        if (progress && !usedHints) progress->CompleteDissaseble();
        UIHelper::Instance->DissasembleObjShow();
    }
}

void ActionStarter::EndTimedGame() {
    settings->SetIsGameFinished(true);
    GameTimer::Instance->StopTimer();
    currentAction = nullptr;

    if (const Ref<AchievementProgressHandler>& progress = AchievementProgressHandler::Instance) {
        const float seconds = GameTimer::Timer();
        progress->PostResult(std::lrint(seconds));
        // The limits are in minutes and must be beaten: with 2, a time of 120 seconds is too slow.
        // The unrounded time counts, so 119.6 passes though it is posted as 120. The two medals
        // are tested separately, so one run can earn both.
        if (!usedHints && seconds < achievementsSettingsManager->GradeMasterTime() * 60) {
            progress->CompleteMasterAchievement();
        }
        if (!usedHints && seconds < achievementsSettingsManager->GradeGrandMasterTime() * 60) {
            progress->CompleteGrandMasterAchievement();
        }
    }
    UIHelper::Instance->GameEndObjectShow();
}

// Colliders of skinned parts

void ActionStarter::RefreshColliders() {
    for (auto* refresher : Object().GetComponentsInChildren<CollisionMeshRefresher>()) refresher->Refresh();
}

Routine ActionStarter::RefreshCollidersLater() {
    co_await Seconds{AnimationsSpeed * 2};
    RefreshColliders();
    co_await NextFrame{};
    RefreshColliders();
}

Routine ActionStarter::RefreshStepCollider() {
    // Looked up before the wait, because currentAction may be another step afterwards.
    const Ref<CollisionMeshRefresher> refresher =
        currentAction->Object().GetComponent<CollisionMeshRefresher>();
    if (!refresher) co_return;
    co_await RealSeconds{0.5};
    refresher->Refresh();
    co_await NextFrame{};
    refresher->Refresh();
}

// Events

void ActionStarter::SetCurrentDetailNumber(int value) {
    // Setting the same value again raises no event, and listeners are told after the field holds
    // the new one.
    if (std::exchange(currentDetailNumber, value) != value) NotifyEvent(EventType::PartNrChanged);
}

void ActionStarter::NotifyEvent(EventType type, int partNr) {
    const bool playing = IsTraining() || IsDemo() || IsGame();
    const Event event{type, partNr == AutodetectFrameNr ? currentDetailNumber : partNr, CurrentGame(),
                      !playing      ? CommonType::Unknown
                      : Assembles() ? CommonType::Assemble
                                    : CommonType::Disassembly};
    if (Debugging::ExtendedLogging) {
        Log::Info("Event [{0}/part {1}/game type {2}/common type {3}]", event.eventType, event.partNr,
                  event.gamePlayType, event.commonType);
    }
    EventHandler.Raise(*this, event);
    Object().BroadcastMessage("ActionStarterEventHandler", {event});
}

}  // namespace Zarn
