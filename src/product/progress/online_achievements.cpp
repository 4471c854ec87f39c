/*
 * Passes calls on to the phone's game services where the device is a mobile one that has them;
 * elsewhere they end without effect. Sign-in has one attempt under way at a time, and its answer
 * goes out through OnSignIn.
 */
#include "product/progress/online_achievements.h"

#include "engine/core/run_local.h"
#include "engine/device/device.h"
#include "engine/device/phone_services.h"

namespace Zarn {
namespace {

RunLocal<StaticAchievementsManager> state;

// Callers check IsEnabled() first, as the pointer may be null.
GameServices& Games() { return *PhoneServices::Current().games; }

}  // namespace

bool StaticAchievementsManager::IsEnabled() {
    return Device::Current().IsMobile() && PhoneServices::Current().games;
}

bool StaticAchievementsManager::isSignedIn() { return IsEnabled() && Games().IsAuthenticated(); }
bool StaticAchievementsManager::IsPlayServicesAvailable() { return IsEnabled() && Games().IsAvailable(); }

void StaticAchievementsManager::Init() {
    // IsEnabled() comes first, so a call without services doesn't use up the one initialisation.
    if (IsEnabled() && !std::exchange(state->isInited, true)) Games().Initialize();
}

void StaticAchievementsManager::SignIn() {
    if (!IsEnabled() || std::exchange(state->signingIn, true)) return;
    Init();
    Games().Authenticate({&*state, [](bool success) {
                              // Cleared before the event, so that a handler may call SignIn()
                              // again at once.
                              state->signingIn = false;
                              OnSignIn.Raise(success);
                          }});
}

void StaticAchievementsManager::UnlockAchievement(const std::string& achievementName) {
    if (isSignedIn()) Games().ReportAchievement(achievementName, 100);
}

void StaticAchievementsManager::ProgressEvent(const std::string& eventName, int count) {
    if (isSignedIn()) Games().IncrementEvent(eventName, count);
}

void StaticAchievementsManager::PostValueToLeaderBoard(int64_t score, const std::string& boardId) {
    if (IsEnabled()) Games().ReportScore(boardId, score);
}

// Signed out, this only starts a sign-in; its answer doesn't open the window.
void StaticAchievementsManager::ShowAchievementUI() { isSignedIn() ? Games().ShowAchievements() : SignIn(); }

void StaticAchievementsManager::ShowLeaderBoardUI(const std::string& leaderBoardId) {
    isSignedIn() ? Games().ShowLeaderboard(leaderBoardId) : SignIn();
}

}  // namespace Zarn
