/*
 * Offers the game services through static calls that share one state, and through two
 * AchievementsManager classes for code that is handed a manager. One passes its calls to the
 * static ones and repeats their sign-in event as its own; the other answers false and does
 * nothing.
 */
#pragma once

#include "product/progress/achievements_manager.h"

namespace Zarn {

/// Guards the calls to the phone's game services, as AchievementsManager describes them.
class StaticAchievementsManager final : public virtual Entity {
public:
    static bool IsEnabled();
    static bool isSignedIn();
    static bool IsPlayServicesAvailable();
    // Only the first call with services present initialises them; SignIn() makes this call itself.
    static void Init();
    static void SignIn();
    // Signed out, the unlock is dropped rather than queued, and a later sign-in doesn't repeat it.
    static void UnlockAchievement(const std::string& achievementName);
    static void ProgressEvent(const std::string& eventName, int count);
    // Needs only IsEnabled(), not a sign-in, unlike the unlocks and events above.
    static void PostValueToLeaderBoard(int64_t score, const std::string& boardId);
    static void ShowAchievementUI();
    static void ShowLeaderBoardUI(const std::string& leaderBoardId);

    static inline Event<bool> OnSignIn;

private:
    bool isInited = false;
    /// A sign-in is under way, and another would only ask twice.
    bool signingIn = false;
};

/// The game mode's.
class DefaultAchievementsManagerImpl final : public AchievementsManager {
public:
    DefaultAchievementsManagerImpl() {
        // The static event names no sender, so it is raised again with this manager as the sender.
        Static::OnSignIn.Subscribe(this, [this](bool signedIn) { OnSignIn.Raise(*this, signedIn); });
    }

    bool IsEnabled() const override { return Static::IsEnabled(); }
    bool isSignedIn() const override { return Static::isSignedIn(); }
    bool IsPlayServicesAvailable() const override { return Static::IsPlayServicesAvailable(); }
    void SignIn() override { Static::SignIn(); }
    void UnlockAchievement(const std::string& name) override { Static::UnlockAchievement(name); }
    void ProgressEvent(const std::string& name, int count) override { Static::ProgressEvent(name, count); }
    void PostValueToLeaderBoard(int64_t score, const std::string& board) override {
        Static::PostValueToLeaderBoard(score, board);
    }
    void ShowAchievementUI() override { Static::ShowAchievementUI(); }
    void ShowLeaderBoardUI(const std::string& board) override { Static::ShowLeaderBoardUI(board); }

private:
    using Static = StaticAchievementsManager;
};

/// The museum mode's.
class DummyAchievementsManagerImpl final : public AchievementsManager {
public:
    bool IsEnabled() const override { return false; }
    bool isSignedIn() const override { return false; }
    bool IsPlayServicesAvailable() const override { return false; }
    // Raises no OnSignIn, so a caller must not wait for an answer.
    void SignIn() override {}
    void UnlockAchievement(const std::string&) override {}
    void ProgressEvent(const std::string&, int) override {}
    void PostValueToLeaderBoard(int64_t, const std::string&) override {}
    void ShowAchievementUI() override {}
    void ShowLeaderBoardUI(const std::string&) override {}
};

}  // namespace Zarn
