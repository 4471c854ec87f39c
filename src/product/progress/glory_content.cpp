/*
 * Keeps one lasting front before the store of unlocked content, and counts the fact cards among
 * the bought entries. Queries and changes go straight through to the store held at the moment,
 * whose change event is raised again as the front's own. Listeners can therefore stay subscribed
 * to the front while the store behind it is swapped. Injection hands it the game mode's store to
 * begin with.
 */
#include "product/progress/glory_content.h"

#include <ranges>

#include "product/progress/content_stores.h"

namespace Zarn {

void GloryContentSettings::Describe(Class<GloryContentSettings>& c) {
    c.Field<&GloryContentSettings::BoughtContent>("BoughtContent");
}

// Looks at the keys and ignores the values: {"Fact1": false, "Fact2": true, "Rifle": true} gives
// 2.
int GloryContentSettings::FactCount() const {
    return static_cast<int>(
        std::ranges::count_if(BoughtContent | std::views::keys, &GloryContentManagerFactNames::IsFact));
}

// Matches either spelling anywhere in the id, so "OldFact7" and "fact_2" pass while "FACT" does
// not.
bool GloryContentManagerFactNames::IsFact(const std::string& contentName) {
    return contentName.find(factString) != contentName.npos ||
           contentName.find(factString2) != contentName.npos;
}

class GloryContentManagerWrapperImpl : public GloryContentManagerWrapper {
public:
    GloryContentManager& Inner() const override { return *inner; }

    void SetInner(GloryContentManager& value) override {
        // Setting the same store again must neither subscribe twice nor tell listeners of a
        // change.
        if (inner == &value) return;
        // Without this the store left behind would still raise events through the wrapper.
        if (inner) inner->OnChanges.Unsubscribe(this);
        inner = value;
        inner->OnChanges.Subscribe(this, [this](auto&) { OnChanges.Raise(*this); });
        // Comes after the swap, so that a listener asking the wrapper already reads the new store.
        OnChanges.Raise(*this);
    }

    bool IsContentUnlocked(const std::string& name) const override { return inner->IsContentUnlocked(name); }
    bool IsContentExists(const std::string& name) const override { return inner->IsContentExists(name); }
    const std::map<std::string, bool>& GetUnlockedContent() const override {
        return inner->GetUnlockedContent();
    }
    int UnlockedContentCount() const override { return inner->UnlockedContentCount(); }
    void UnlockContent(const std::string& name, bool toCloud) override {
        inner->UnlockContent(name, toCloud);
    }
    void LockContent(const std::string& name, bool toCloud) override { inner->LockContent(name, toCloud); }

private:
    Ref<GloryContentManager> inner;
};

/// Starts on the game mode's store.
struct GloryContentManagerWrapperDefaultImpl final : GloryContentManagerWrapperImpl {
    static void Describe(Class<GloryContentManagerWrapperDefaultImpl>& c) {
        c.InjectMethod<&GloryContentManagerWrapperDefaultImpl::Start>("Start");
    }

    // The forwarding methods dereference the inner store unchecked, so this has to run before any
    // of them is called.
    void Start(Ref<GloryContentManagerImpl> store) { SetInner(*store); }
};

void GloryContentManagerModule::Describe(Class<GloryContentManagerModule>& c) {
    DependsOn<AchievementsManagerModule, UserSettingsModule>(c);
}

void GloryContentManagerModule::RegisterTypes(Container& container) {
    const Lifetime store = Singleton();
    container.RegisterType<GloryContentManager, GloryContentManagerImpl>(store);
    container.RegisterType<GloryContentManagerImpl>(store);
    container.RegisterType<GloryContentManagerNoLimits>(Singleton());
    container.RegisterType<GloryContentManagerWrapper, GloryContentManagerWrapperDefaultImpl>(Singleton());
}

}  // namespace Zarn
