/*
 * Gives the users of medals and shares one wrapper whose store can be exchanged beneath them.
 * Calls go straight to the current store, and the store's two events are raised again as the
 * wrapper's own. The derived class only adds the first store, which injection hands to Start;
 * until then inner is empty and the forwarding methods must not be called.
 */
#include "product/progress/achievements_settings_manager.h"

#include "product/progress/medal_stores.h"

namespace Zarn {

class AchievementsSettingsManagerWrapperImpl : public AchievementsSettingsManagerWrapper {
public:
    AchievementsSettingsManager& Inner() const override { return *inner; }

    void SetInner(AchievementsSettingsManager& value) override {
        // Empty on the first call only. Without this step a replaced store would go on raising
        // events through the wrapper.
        if (inner) {
            inner->OnChanges.Unsubscribe(this);
            inner->OnShareCountChange.Unsubscribe(this);
        }
        inner = value;
        // The wrapper passes itself as the sender, so a listener that reads from it follows later
        // swaps too.
        inner->OnChanges.Subscribe(this, [this](auto&) { OnChanges.Raise(*this); });
        inner->OnShareCountChange.Subscribe(this, [this] { OnShareCountChange.Raise(); });
        // Another store can hold other medals, so listeners have to read again. OnShareCountChange
        // is not raised here, so a display of the share count needs OnChanges as well.
        OnChanges.Raise(*this);
    }

    // The reference comes from the current store, so one kept across a SetInner does not follow
    // the swap.
    const AchievementsSettings& Settings() const override { return inner->Settings(); }
    WeaponProgress GetOrCreateWeaponData(const std::string& name) override {
        return inner->GetOrCreateWeaponData(name);
    }
    float GradeMasterTime() const override { return inner->GradeMasterTime(); }
    void SetGradeMasterTime(float value) override { inner->SetGradeMasterTime(value); }
    float GradeGrandMasterTime() const override { return inner->GradeGrandMasterTime(); }
    void SetGradeGrandMasterTime(float value) override { inner->SetGradeGrandMasterTime(value); }
    int GetShareCount() const override { return inner->GetShareCount(); }
    void MadeSharing() override { inner->MadeSharing(); }
    std::string LastLaunchedVersion() const override { return inner->LastLaunchedVersion(); }
    void SaveCurrentVersion() override { inner->SaveCurrentVersion(); }
    int Complete(const std::string& name, AchievementType medal) override {
        return inner->Complete(name, medal);
    }
    void Override(const std::string& name, AchievementType medal, int count) override {
        inner->Override(name, medal, count);
    }

private:
    Ref<AchievementsSettingsManager> inner;
};

/// Starts on the game mode's store.
struct AchievementsSettingsManagerDefaultWrapperImpl final : AchievementsSettingsManagerWrapperImpl {
    static void Describe(Class<AchievementsSettingsManagerDefaultWrapperImpl>& c) {
        c.InjectMethod<&AchievementsSettingsManagerDefaultWrapperImpl::Start>("Start");
    }

    void Start(Ref<AchievementsSettingsManagerImpl> store) { SetInner(*store); }
};

void AchievementsSettingsModule::Describe(Class<AchievementsSettingsModule>& c) {
    DependsOn<UserSettingsModule, AchievementsManagerModule>(c);
}

void AchievementsSettingsModule::RegisterTypes(Container& container) {
    // Shared by the next two registrations, so that the class and its interface lead to the same
    // store.
    const Lifetime store = Singleton();
    container.RegisterType<AchievementsSettingsManagerImpl>(store);
    container.RegisterType<AchievementsSettingsManager, AchievementsSettingsManagerImpl>(store);
    container.RegisterType<AchievementsSettingsManagerNoLimitsImpl>(Singleton());
    container.RegisterType<AchievementsSettingsManagerWrapper, AchievementsSettingsManagerDefaultWrapperImpl>(
        Singleton());
}

}  // namespace Zarn
