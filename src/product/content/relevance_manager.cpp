#include "product/content/relevance_manager.h"

#include "engine/core/strings.h"
#include "framework/launcher/distributive_desc.h"
#include "framework/launcher/get_remote_md5.h"

namespace Zarn {
namespace {

std::optional<std::string> ReadInstalledTag(const std::string& folder) try {
    const auto descriptor = DistributiveDesc::Load(folder + "/" + InstallDescriptorName);
    if (!descriptor || descriptor->Data.empty()) return std::nullopt;
    return descriptor->Data.front().md5;
} catch (const Exception& error) {
    Log::Warning("The install descriptor in [{0}] is of no use: {1}", folder, error.what());
    return std::nullopt;
}

}  // namespace

class RelevanceManagerElementImpl final : public RelevanceManagerElement {
public:
    RelevanceManagerElementImpl(std::string descUrl, std::string savingPath, std::string assetId)
        : descUrl(std::move(descUrl)), savingPath(std::move(savingPath)), assetId(std::move(assetId)) {}

    RelevanceResult Result() const override { return result; }
    const std::string& DescUrl() const override { return descUrl; }
    const std::string& SavingPath() const override { return savingPath; }
    const std::string& AssetId() const override { return assetId; }

    void NotifyComplite(RelevanceResult outcome) {
        result = outcome;
        OnComplite.Raise(*this);
    }

private:
    std::string descUrl;
    std::string savingPath;
    std::string assetId;
    RelevanceResult result = RelevanceResult::Undefined;
};

void RelevanceChecker::Check(std::shared_ptr<RelevanceManagerElementImpl> element) {
    StartRoutine(Run(std::move(element)));
}

Routine RelevanceChecker::Run(std::shared_ptr<RelevanceManagerElementImpl> element) {
    using enum RelevanceResult;
    co_await NextFrame{};

    RelevanceResult result = LocalFileMissing;
    if (const std::optional<std::string> localTag = ReadInstalledTag(element->SavingPath())) {
        GetRemoteMd5 request;
        int size = 0;
        std::string remoteTag;
        request.In(element->DescUrl(), size, remoteTag);
        while (request.UpdateProgress(size, remoteTag)) co_await NextFrame{};

        const bool same = remoteTag == localTag || Replace(remoteTag, "\"", "") == localTag;
        result = request.HasFailed() ? RequestRemoteChecksummError
                 : same              ? LocalFileEqualRemoteOne
                                     : ChecksummMissmatch;
    }
    element->NotifyComplite(result);
    OnCheckFinish.Raise(result, element->AssetId());
}

RelevanceManagerImplementation::RelevanceManagerImplementation() {
    SceneObject& host = SceneObject::Create("Revelance Manager");
    host.KeepAcrossLoads();
    checker = host.AddComponent<RelevanceChecker>();
    checker->OnCheckFinish.Subscribe(this, [this](RelevanceResult result, const std::string& assetId) {
        OnCheckFinish.Raise(result, assetId);
    });
}

std::shared_ptr<RelevanceManagerElement> RelevanceManagerImplementation::StartCheck(
    std::string descUrl, std::string savingPath, std::string assetId,
    Delegate<void(RelevanceManagerElement&)> onComplite) {
    auto element = std::make_shared<RelevanceManagerElementImpl>(std::move(descUrl), std::move(savingPath),
                                                                 std::move(assetId));
    if (onComplite) element->OnComplite.Subscribe(onComplite);
    checker->Check(element);
    return element;
}

void Loading::ScenesManagerModule::RegisterTypes(Container& container) {
    container.RegisterType<RelevanceManager, RelevanceManagerImplementation>(Singleton());
}

}  // namespace Zarn
