#include "product/assembly_game/game_timer.h"

#include "engine/core/run_local.h"
#include "product/info_mode/timer_manager.h"

namespace Zarn {
namespace {

constexpr float PenaltyValue = 30;

RunLocal<double> timer;

}  // namespace

void GameTimer::Describe(Class<GameTimer>& c) {
    c.Inject<&GameTimer::settings>("settings");
    c.Field<&GameTimer::TimerText>("TimerText");
    c.Field<&GameTimer::timerManager>("timerManager");
}

float GameTimer::Timer() { return static_cast<float>(*timer); }

std::string GameTimer::floatToNiceTimer() {
    const int seconds = static_cast<int>(Timer());
    return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

void GameTimer::AddPenalty() { *timer += PenaltyValue; }

void GameTimer::OnCreate() {
    PimoBehaviourInject::OnCreate();
    Instance = this;
}

void GameTimer::OnStart() {
    *timer = 0;
    const GamePlayType type = settings->gamePlayType();
    if (!IsDemonstration(type) && !IsTimedGame(type)) Object().SetActive(false);
}

void GameTimer::OnUpdate() {
    if (!isTimerTicking || Time::Scale() <= 0) return;
    *timer += Time::RealDelta();
    const int seconds = static_cast<int>(Timer());
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    if (TimerText) TimerText->SetText(floatToNiceTimer());
    if (timerManager) timerManager->SetTime(Timer());
}

}  // namespace Zarn
