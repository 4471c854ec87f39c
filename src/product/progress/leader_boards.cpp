/*
 * Turns the player's times on the weapon boards into one total and posts it to the global board.
 * Submitting a time posts it to its own board and then starts a routine that asks for the scores
 * one by one, waiting for each answer before the next request. Each score is parsed to seconds,
 * weighed against the board's average time and added up.
 */
#include "product/progress/leader_boards.h"

#include <charconv>

#include "engine/device/phone_services.h"
#include "product/services/service_config.h"

namespace Zarn {

void LeaderBoardsManager::Describe(Class<LeaderBoardsManager>& c) {
    c.Inject<&LeaderBoardsManager::achievementsManagerWrapper>("achievementsManagerWrapper");
}

LeaderBoardsManager::LeaderBoardsManager() {
    // Each board gets just its id here and keeps the default average time.
    for (const std::string& id : ServiceConfig::Current().weaponLeaderboards) LeaderBoardIds.push_back({id});
    SceneObject& host = SceneObject::Create("LeaderBoards Manager");
    // The routine waits over many frames, and a scene change would otherwise destroy its host
    // midway.
    host.KeepAcrossLoads();
    behaviour = host.AddComponent<LeaderBoardsManagerBehaviour>();
}

void LeaderBoardsManager::SubmitValue(int64_t scoreValue, const std::string& leaderboardId) {
    achievementsManagerWrapper->PostValueToLeaderBoard(scoreValue, leaderboardId);
    GetCurrentValuesAndSubmitToShared();
}

void LeaderBoardsManager::GetCurrentValuesAndSubmitToShared() {
    // A second call does not wait for a running pass; each pass has its own total.
    if (achievementsManagerWrapper->IsEnabled()) behaviour->StartRoutine(SubmitTotal());
}

int64_t LeaderBoardsManager::GetDataFromLeaderBoardInSeconds(const std::string& formattedValue) {
    int64_t milliseconds = 0;
    const char* end = formattedValue.data() + formattedValue.size();
    const auto [stop, error] = std::from_chars(formattedValue.data(), end, milliseconds);
    // The whole text must be a number: "12500" gives 12, while "12.5" stops at the point and is
    // logged. A negative number parses, but is raised to 0.
    if (error == std::errc() && stop == end) return std::max<int64_t>(milliseconds, 0) / 1000;
    Log::Error("converstion of {0} failed!", formattedValue);
    return 0;
}

Routine LeaderBoardsManager::SubmitTotal() {
    const Entity thisPass;  // Owns the requests, so that none is answered into a routine that has ended.
    int64_t total = 0;
    for (const LeaderBoardDataContainer& board : LeaderBoardIds) {
        bool hasResponed = false;
        const auto add = [&](const std::optional<std::string>& score) {
            if (score) total += WorthOf(board, GetDataFromLeaderBoardInSeconds(*score));
            // Set even when there is no score, or the loop below would wait forever.
            hasResponed = true;
        };
        PhoneServices::Current().games->LoadPlayerScore(board.LeaderBoardId, {&thisPass, add});
        while (!hasResponed) co_await NextFrame{};
    }
    Log::Info("submitting {0} to global leaderBoard", total);
    achievementsManagerWrapper->PostValueToLeaderBoard(total, ServiceConfig::Current().globalLeaderboard);
}

int64_t LeaderBoardsManager::WorthOf(const LeaderBoardDataContainer& board, int64_t seconds) {
    const int64_t limit = 2 * board.averageTime;
    // Zero seconds also stands for an unreadable score, which would otherwise earn the full worth.
    if (seconds <= 0 || seconds >= limit) return 0;
    // Falls evenly with time. With an average of 3000 the limit is 6000, so 1500 seconds give 0.75
    // and a worth of 750, and 3000 seconds give 500.
    const float share = static_cast<float>(limit - seconds) / static_cast<float>(limit);
    Log::Info("coeff is {0}", share);
    const auto worth = static_cast<int64_t>(std::floor(share * ScoreCoefficeint));
    Log::Info("added {0} to total value", worth);
    return worth;
}

void LeaderBoardsManagerModule::RegisterTypes(Container& container) {
    container.RegisterType<LeaderBoardsManager>(Singleton());
}

}  // namespace Zarn
