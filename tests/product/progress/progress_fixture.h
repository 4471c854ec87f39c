#pragma once

#include "product/progress/achievement_progress_handler.h"
#include "support/product_fixture.h"

namespace Zarn {

class ProgressTest : public ProductTest {
protected:
    /// Starts a run as a phone, and waits until it has signed in and read its saved game.
    void SignIn() {
        RestartOnAndroid();
        LoadFirstScene();
        Step(10);
    }

    /// Opens a scene of that weapon, with a coefficient of 10.
    AchievementProgressHandler& Visit(const std::string& weapon) {
        LoadObjects(Replace(R"([{"name": "Results", "active": false}, {"components": {
            "SetGloryCoefficient": {"GloryCoefficient": 10},
            "AchievementProgressHandler": {"WeaponName": "ID", "LeaderBoardId": "ID", "ResultsPanel": "Results"}}}])",
                            "ID", weapon));
        return *AchievementProgressHandler::Instance;
    }

    static AchievementsSettingsManager& Medals() { return Service<AchievementsSettingsManagerWrapper>(); }
    static GloryContentManager& Content() { return Service<GloryContentManagerWrapper>(); }
    static GloryPointsManager& Points() { return Service<GloryPointsManager>(); }
    static int Balance() { return Points().CurrentGloryPointsValue(); }
    static void SetMode(GameMode mode) { Service<GameModeManager>().SetMode(mode); }
};

}  // namespace Zarn
