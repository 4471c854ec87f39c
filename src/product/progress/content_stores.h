#pragma once

#include "product/progress/achievements_manager.h"
#include "product/progress/glory_content.h"
#include "product/progress/progress_record.h"

namespace Zarn {

/// The game mode's store.
class GloryContentManagerImpl final : public GloryContentManager {
public:
    /// The number of fact cards that earns their achievement.
    static constexpr int QuestContentCount = 53;

    static void Describe(Class<GloryContentManagerImpl>& c);

    bool IsContentUnlocked(const std::string& contentName) const override;
    bool IsContentExists(const std::string& name) const override {
        return record->BoughtContent.contains(name);
    }
    const std::map<std::string, bool>& GetUnlockedContent() const override { return record->BoughtContent; }
    int UnlockedContentCount() const override { return record->FactCount(); }
    void UnlockContent(const std::string& contentName, bool saveToCloud) override;
    void LockContent(const std::string& contentName, bool saveToCloud) override;

private:
    std::shared_ptr<GloryContentSettings> record;
    std::shared_ptr<AchievementsManagerWrapper> achievementsManagerWrapper;
    /// Made with the store, so that no save of its record escapes the sync record.
    std::shared_ptr<ProgressRecord> progress;
};

/// The museum mode's store, in which everything is unlocked.
class GloryContentManagerNoLimits final : public GloryContentManager {
public:
    bool IsContentUnlocked(const std::string&) const override { return true; }
    bool IsContentExists(const std::string&) const override { return true; }
    const std::map<std::string, bool>& GetUnlockedContent() const override {
        throw InvalidOperationException("The museum mode keeps no list of unlocked content");
    }
    int UnlockedContentCount() const override { return -1; }
    void UnlockContent(const std::string&, bool) override {}
    void LockContent(const std::string&, bool) override {}
};

}  // namespace Zarn
