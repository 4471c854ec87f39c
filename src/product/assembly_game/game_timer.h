#pragma once

#include "engine/ui/graphics/text.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/assembly_game/game_settings.h"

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
    static std::string floatToNiceTimer();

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

}  // namespace Zarn
