#pragma once

#include <optional>

#include "framework/di/update_manager.h"
#include "framework/launcher/file_installer.h"
#include "framework/launcher/get_remote_md5.h"
#include "product/content/relevance_manager.h"
#include "product/content/weapon_bindings.h"
#include "product/content/weapon_content.h"

namespace Zarn {

class WeaponDescContentImpl final : public IWeaponDescContent {
public:
    WeaponDescContentImpl(const WeaponBindings::WeaponDesc& weapon, Ref<UpdateManager> updateManager,
                          Ref<RelevanceManager> relevance);

    const std::string& WeaponName() const override { return weapon.WeaponName(); }
    bool IsBuildIn() override;
    WeaponDescContentCacheState LocalCacheState() const override { return localCacheState; }
    bool IsAvaliableOnServer() const override { return isAvaliableOnServer; }
    bool IsServerStateKnown() const override { return haveFileInfoRespond; }
    bool IsDownloading() const override { return isDownloading; }
    bool HasLastDownloadFailed() const override {
        return !downloadErrorMsg.empty() && downloadErrorMsg != AbortedMessage;
    }
    std::int64_t LastDownloadMissingSpace() const override { return missingSpace; }
    float DownloadProgress() const override { return downloadProgress; }

    bool DeleteLocalCache() override;
    bool StartDownload() override;
    bool AbortDownload() override;
    bool AskServerAgain() override;

    /// Forgets what the installed package was found to be, and checks it anew.
    void ForgetState() {
        FlushRelevance();
        UpdateStateFromHost();
    }

    /// Checks the installed package unless that has been done, and asks the server about its own, again when
    /// it could not be reached.
    void UpdateStateFromHost();

private:
    static constexpr double CheckFileInfoTimeOut = 120;
    static constexpr const char* AbortedMessage = "!aborted";

    void SetLocalCacheState(WeaponDescContentCacheState value);
    void SetDownloadProgress(float value);

    /// Once a run, unless the server could not be reached.
    void RequestHostData();
    void OnHostData(GetRemoteMd5&, const std::string& md5, int size, const std::string& error);
    /// Replaces the one under way, whose answer is then ignored.
    void StartRelevanceCheck();
    void RelevanceCheckFinish(RelevanceManagerElement& element);
    void FlushRelevance();

    Routine Download();
    Routine Install();
    void NotifyDownloadEnd();

    const WeaponBindings::WeaponDesc& weapon;
    Ref<UpdateManager> updateManager;
    Ref<RelevanceManager> relevance;

    std::optional<bool> isBuildIn;
    WeaponDescContentCacheState localCacheState = WeaponDescContentCacheState::Unknown;
    std::shared_ptr<RelevanceManagerElement> relevanceManagerElement;

    std::optional<GetRemoteMd5> getRemoteMd5;
    bool haveFileInfoRespond = false;
    /// The server was out of reach before the request under way.
    bool askingAgain = false;
    bool isAvaliableOnServer = false;
    std::string remoteMD5;
    /// The package's length as the server announced it; 0 when unknown.
    int remoteSize = 0;
    std::int64_t missingSpace = 0;

    FileInstaller loader;
    bool isDownloading = false;
    bool isDownloadEndWasNotified = false;
    float downloadProgress = 0;
    std::string downloadErrorMsg;
};

}  // namespace Zarn
