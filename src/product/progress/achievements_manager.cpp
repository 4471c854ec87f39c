/*
 * Puts one lasting wrapper in front of whichever achievements manager is in use, so that its
 * holders need not notice a swap. SetInner moves the sign-in subscription to the new manager and
 * reports its state, while the other calls are passed straight on. They don't test inner, so they
 * rely on injection having run Start, which puts the dummy in first.
 */
#include "product/progress/achievements_manager.h"

#include "product/progress/online_achievements.h"

namespace Zarn {

class AchievementsManagerWrapperImpl final : public AchievementsManagerWrapper {
public:
    static void Describe(Class<AchievementsManagerWrapperImpl>& c) {
        c.InjectMethod<&AchievementsManagerWrapperImpl::Start>("Start");
    }

    AchievementsManager& Inner() const override { return *inner; }

    void SetInner(AchievementsManager& value) override {
        // Setting the same manager again must not raise OnSignIn, as nothing has changed.
        if (inner == &value) return;
        // Otherwise a sign-in at the former manager would still be reported through this wrapper.
        if (inner) inner->OnSignIn.Unsubscribe(this);
        inner = value;
        inner->OnSignIn.Subscribe(this, [this](auto&, bool) { ReportSignIn(); });
        ReportSignIn();
    }

    bool IsEnabled() const override { return inner->IsEnabled(); }
    bool isSignedIn() const override { return inner->isSignedIn(); }
    bool IsPlayServicesAvailable() const override { return inner->IsPlayServicesAvailable(); }
    void SignIn() override { inner->SignIn(); }
    void UnlockAchievement(const std::string& name) override { inner->UnlockAchievement(name); }
    void ProgressEvent(const std::string& name, int count) override { inner->ProgressEvent(name, count); }
    void PostValueToLeaderBoard(int64_t score, const std::string& board) override {
        inner->PostValueToLeaderBoard(score, board);
    }
    void ShowAchievementUI() override { inner->ShowAchievementUI(); }
    void ShowLeaderBoardUI(const std::string& board) override { inner->ShowLeaderBoardUI(board); }

private:
    void Start(Ref<DummyAchievementsManagerImpl> dummy) { SetInner(*dummy); }
    // Listeners get the wrapper as the sender, and the state is read from the current inner.
    void ReportSignIn() { OnSignIn.Raise(*this, isSignedIn()); }

    Ref<AchievementsManager> inner;
};

void AchievementsManagerModule::RegisterTypes(Container& container) {
    container.RegisterType<DummyAchievementsManagerImpl>(Singleton());
    container.RegisterType<DefaultAchievementsManagerImpl>(Singleton());
    // Both interfaces share this one Lifetime, because a SetInner has to reach the holders of
    // either.
    const Lifetime wrapper = Singleton();
    container.RegisterType<AchievementsManagerWrapper, AchievementsManagerWrapperImpl>(wrapper);
    container.RegisterType<AchievementsManager, AchievementsManagerWrapperImpl>(wrapper);
}

}  // namespace Zarn
