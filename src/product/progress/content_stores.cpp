/*
 * Marks content as bought or locked in the settings record and saves that at once; only with
 * `saveToCloud` do the online events and the cloud hear of it.
 */
#include "product/progress/content_stores.h"

#include "product/progress/cloud_save_manager.h"
#include "product/services/service_config.h"

namespace Zarn {

void GloryContentManagerImpl::Describe(Class<GloryContentManagerImpl>& c) {
    c.Inject<&GloryContentManagerImpl::record>("record");
    c.Inject<&GloryContentManagerImpl::achievementsManagerWrapper>("achievementsManagerWrapper");
    c.Inject<&GloryContentManagerImpl::progress>("progress");
}

bool GloryContentManagerImpl::IsContentUnlocked(const std::string& contentName) const {
    // The existence check comes first because `at` throws for a name that the map lacks.
    return IsContentExists(contentName) && record->BoughtContent.at(contentName);
}

void GloryContentManagerImpl::UnlockContent(const std::string& contentName, bool saveToCloud) {
    record->BoughtContent[contentName] = true;
    record->Save();
    if (!saveToCloud) return;

    const ServiceConfig& config = ServiceConfig::Current();
    if (GloryContentManagerFactNames::IsFact(contentName)) {
        achievementsManagerWrapper->ProgressEvent(config.factsEvent, 1);
    }
    // Counted after the mark above, so the card that brings the count from 52 to 53 already earns
    // the achievement.
    if (UnlockedContentCount() >= QuestContentCount) {
        achievementsManagerWrapper->UnlockAchievement(config.factsAchievement);
    }
    CloudSaveManager::ProgressChanged();
}

void GloryContentManagerImpl::LockContent(const std::string& contentName, bool saveToCloud) {
    // The entry stays in the map as false, so the content still exists.
    record->BoughtContent[contentName] = false;
    record->Save();
    if (saveToCloud) CloudSaveManager::ProgressChanged();
}

}  // namespace Zarn
