#pragma once

#include "engine/scene/behaviour.h"
#include "product/progress/achievements_manager.h"

namespace Zarn {

struct LeaderBoardDataContainer {
    std::string LeaderBoardId;
    int64_t averageTime = 3000;  ///< In seconds. A board is worth nothing from twice this time on.
};

/// Runs the manager's routines, which outlast scenes.
class LeaderBoardsManagerBehaviour final : public Behaviour {};

/// Posts the times of the timed game, and keeps the global board at the sum of what the best times are worth.
class LeaderBoardsManager final : public virtual Entity {
public:
    static void Describe(Class<LeaderBoardsManager>& c);

    LeaderBoardsManager();

    /// In milliseconds.
    void SubmitValue(int64_t scoreValue, const std::string& leaderboardId);
    /// Reads the weapons' boards one after another, over several frames.
    void GetCurrentValuesAndSubmitToShared();

    /// 0 for a score that is not positive or not a number, which is logged.
    static int64_t GetDataFromLeaderBoardInSeconds(const std::string& formattedValue);

private:
    /// The worth of a board at a time of zero.
    static constexpr int64_t ScoreCoefficeint = 1000;

    Routine SubmitTotal();
    static int64_t WorthOf(const LeaderBoardDataContainer& board, int64_t seconds);

    std::shared_ptr<AchievementsManagerWrapper> achievementsManagerWrapper;
    std::vector<LeaderBoardDataContainer> LeaderBoardIds;
    Ref<LeaderBoardsManagerBehaviour> behaviour;
};

class LeaderBoardsManagerModule final : public Module {
public:
    static void Describe(Class<LeaderBoardsManagerModule>& c) { DependsOn<AchievementsManagerModule>(c); }

    void RegisterTypes(Container& container) override;
};

}  // namespace Zarn
