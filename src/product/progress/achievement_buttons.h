#pragma once

#include "engine/ui/graphics/image.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/progress/achievements_manager.h"
#include "product/progress/game_mode.h"

namespace Zarn {

/// The base of behaviours that use the phone's game services.
class AchievementsBehaviour : public PimoBehaviourInject {
public:
    static void Describe(Class<AchievementsBehaviour>& c);

protected:
    std::shared_ptr<AchievementsManagerWrapper> achievementsManagerWrapper;

private:
    /// Building it is what points the wrapper at the real services.
    std::shared_ptr<GameModeManager> gameModeManager;
};

/// Asks for the sign-in when it is created while nobody is signed in, so that one that failed is tried again
/// at the next scene that has one.
class SignInOnStart final : public AchievementsBehaviour {
    void OnCreate() override;
};

/// Hidden where there are no game services. While nobody is signed in it stays, and a tap asks for the
/// sign-in again.
class ShowAchievementsListOnClick final : public AchievementsBehaviour {
public:
    static void Describe(Class<ShowAchievementsListOnClick>& c);

    void OnClick() { achievementsManagerWrapper->ShowAchievementUI(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void SignedIn(AchievementsManager& sender, bool signedIn);

    std::shared_ptr<Sprite> GooglePlaySprite;
    Ref<Image> TargetImage;
};

/// Hidden where there are no game services. While nobody is signed in it stays, and a tap asks for the
/// sign-in again.
class ShowLeaderBoardOnClick final : public AchievementsBehaviour {
public:
    static void Describe(Class<ShowLeaderBoardOnClick>& c);

    void OnClick() { achievementsManagerWrapper->ShowLeaderBoardUI(LeaderBoardId); }

private:
    void OnCreate() override;
    void OnStart() override;
    void SignedIn(AchievementsManager& sender, bool signedIn);

    std::string LeaderBoardId;
};

class UnlockAchievementOnClick final : public AchievementsBehaviour {
public:
    static void Describe(Class<UnlockAchievementOnClick>& c);

    void OnClick() { achievementsManagerWrapper->UnlockAchievement(AchievementName); }

private:
    std::string AchievementName;
};

class UnlockAchievementOnStart final : public AchievementsBehaviour {
public:
    static void Describe(Class<UnlockAchievementOnStart>& c);

private:
    void OnStart() override { achievementsManagerWrapper->UnlockAchievement(AchievementName); }

    std::string AchievementName;
};

}  // namespace Zarn
