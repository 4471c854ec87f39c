#pragma once

#include "framework/di/module.h"
#include "product/prelude.h"

namespace Zarn {

/// The phone's achievements, events and leaderboards. On other devices every call does nothing, and what is
/// reported while nobody is signed in is dropped.
class AchievementsManager : public virtual Entity {
public:
    virtual bool IsEnabled() const = 0;
    virtual bool isSignedIn() const = 0;
    virtual bool IsPlayServicesAvailable() const = 0;
    /// Ends in OnSignIn.
    virtual void SignIn() = 0;

    virtual void UnlockAchievement(const std::string& achievementName) = 0;
    virtual void ProgressEvent(const std::string& eventName, int count) = 0;
    virtual void PostValueToLeaderBoard(int64_t score, const std::string& boardId) = 0;

    // While nobody is signed in, these start a sign-in instead.
    virtual void ShowAchievementUI() = 0;
    virtual void ShowLeaderBoardUI(const std::string& leaderBoardId) = 0;

    Event<AchievementsManager&, bool> OnSignIn;
};

/// Follows the game mode, and raises OnSignIn when that changes. It does nothing until the GameModeManager
/// has been built.
class AchievementsManagerWrapper : public AchievementsManager {
public:
    virtual AchievementsManager& Inner() const = 0;
    virtual void SetInner(AchievementsManager& value) = 0;
};

class AchievementsManagerModule final : public Module {
public:
    void RegisterTypes(Container& container) override;
};

}  // namespace Zarn
