/*
 * Measures a run in seconds and writes times as minutes and seconds. The count is shared at file
 * level: a GameTimer clears it on start, adds real time in its updates and takes penalties on top,
 * while the static getters read it without needing an instance. GradeTimesText uses the same
 * format for the grade limits.
 */
#include "product/assembly_game/game_timer.h"

#include <cmath>

#include "engine/core/run_local.h"
#include "product/info_mode/timer_manager.h"

namespace Zarn {
namespace {

constexpr float PenaltyValue = 30;

// A double loses less than a float when many small frame steps are added to a growing sum.
RunLocal<double> timer;

}  // namespace

void GameTimer::Describe(Class<GameTimer>& c) {
    c.Inject<&GameTimer::settings>("settings");
    c.Field<&GameTimer::TimerText>("TimerText");
    c.Field<&GameTimer::timerManager>("timerManager");
}

float GameTimer::Timer() { return static_cast<float>(*timer); }

std::string GameTimer::NiceTime(float seconds) {
    // Fractions are cut, not rounded: 75.9 becomes 75 and reads "01:15". Hours are not split off,
    // so 3661 reads "61:01".
    const int whole = static_cast<int>(seconds);
    return Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

void GradeTimesText::Describe(Class<GradeTimesText>& c) {
    c.Inject<&GradeTimesText::localization>("localization");
    c.Inject<&GradeTimesText::achievementsSettingsManager>("achievementsSettingsManager");
    c.Field<&GradeTimesText::token>("token");
}

// Rounding comes first because NiceTime cuts fractions: a limit that works out at 74.9999 seconds
// would otherwise read "01:14".
std::string GradeTimesText::Say(const std::string& text, const AchievementsSettingsManager& grades) {
    // The limits are given in minutes.
    return Format(text, GameTimer::NiceTime(std::round(grades.GradeMasterTime() * 60)),
                  GameTimer::NiceTime(std::round(grades.GradeGrandMasterTime() * 60)));
}

void GradeTimesText::OnEnable() {
    if (Text* text = Object().GetComponent<Text>())
        text->SetText(Say(localization->Localize(token), *achievementsSettingsManager));
}

void GameTimer::AddPenalty() { *timer += PenaltyValue; }

void GameTimer::OnCreate() {
    PimoBehaviourInject::OnCreate();
    Instance = this;
}

void GameTimer::OnStart() {
    *timer = 0;
    const GamePlayType type = settings->gamePlayType();
    // The count has been cleared by now, so a training run drops the last time too, though its
    // clock is switched off.
    if (!IsDemonstration(type) && !IsTimedGame(type)) Object().SetActive(false);
}

void GameTimer::OnUpdate() {
    if (!isTimerTicking || Time::Scale() <= 0) return;
    *timer += Time::RealDelta();
    const int seconds = static_cast<int>(Timer());
    // Redraws only when the whole second changes. Starting from -1 makes the first tick draw
    // "00:00".
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    if (TimerText) TimerText->SetText(floatToNiceTimer());
    if (timerManager) timerManager->SetTime(Timer());
}

}  // namespace Zarn
