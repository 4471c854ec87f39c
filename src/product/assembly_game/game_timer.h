#pragma once

#include "engine/ui/graphics/text.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/localization/localization.h"
#include "product/assembly_game/game_settings.h"
#include "product/progress/achievements_settings_manager.h"

namespace Zarn {

class TimerManager;

/// The clock of the timed game and the demonstrations. It counts real time, but not while the game is paused.
class GameTimer final : public PimoBehaviourInject {
public:
    static void Describe(Class<GameTimer>& c);

    static inline Ref<GameTimer> Instance;

    /// Seconds. They outlive the scene, until the next timer starts.
    static float Timer();
    /// "01:15".
    static std::string floatToNiceTimer() { return NiceTime(Timer()); }
    /// Whole seconds as minutes and seconds: "01:15".
    static std::string NiceTime(float seconds);

    void StopTimer() { isTimerTicking = false; }
    void AddPenalty();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::shared_ptr<GameSettings> settings;
    Ref<Text> TimerText;
    Ref<TimerManager> timerManager;

    bool isTimerTicking = true;
    int shownSeconds = -1;
};

/// Says the timed game's limits, the Master's and the Grand Master's: its text is the token `token` with the
/// two times for {0} and {1}.
class GradeTimesText final : public PimoBehaviourInject {
public:
    static void Describe(Class<GradeTimesText>& c);

    /// The text of a token with the two limits put in.
    static std::string Say(const std::string& text, const AchievementsSettingsManager& grades);

private:
    void OnEnable() override;

    std::shared_ptr<Localization> localization;
    std::shared_ptr<AchievementsSettingsManagerWrapper> achievementsSettingsManager;
    std::string token;
};

}  // namespace Zarn
