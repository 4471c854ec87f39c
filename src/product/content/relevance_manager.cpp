#include "product/content/relevance_manager.h"

#include "engine/core/strings.h"
#include "framework/launcher/distributive_desc.h"
#include "framework/launcher/get_remote_md5.h"

namespace Zarn {
namespace {

/// Every tag under which the installed bytes have been offered; empty when nothing usable is installed.
std::vector<std::string> ReadInstalledTags(const std::string& folder) try {
    const auto descriptor = DistributiveDesc::Load(folder + "/" + InstallDescriptorName);
    std::vector<std::string> tags;
    if (descriptor)
        std::ranges::transform(descriptor->Data, std::back_inserter(tags), &DistributiveDesc::FileDesc::md5);
    return tags;
} catch (const Exception& error) {
    Log::Warning("The install descriptor in [{0}] is of no use: {1}", folder, error.what());
    return {};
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
    const std::string& RemoteTag() const override { return remoteTag; }

    void NotifyComplite(RelevanceResult outcome, std::string tag) {
        result = outcome;
        remoteTag = std::move(tag);
        OnComplite.Raise(*this);
    }

private:
    std::string descUrl;
    std::string savingPath;
    std::string assetId;
    std::string remoteTag;
    RelevanceResult result = RelevanceResult::Undefined;
};

void RelevanceChecker::Check(std::shared_ptr<RelevanceManagerElementImpl> element) {
    StartRoutine(Run(std::move(element)));
}

Routine RelevanceChecker::Run(std::shared_ptr<RelevanceManagerElementImpl> element) {
    using enum RelevanceResult;
    // The server is asked at once, so that it may answer while this frame is drawn, but the answer comes no
    // sooner than the next frame, when whoever asked has subscribed to it.
    const std::vector<std::string> localTags = ReadInstalledTags(element->SavingPath());
    GetRemoteMd5 request;
    int size = 0;
    std::string remoteTag;
    if (!localTags.empty()) request.In(element->DescUrl(), size, remoteTag);
    co_await NextFrame{};

    RelevanceResult result = LocalFileMissing;
    if (!localTags.empty()) {
        while (request.UpdateProgress(size, remoteTag)) co_await NextFrame{};

        const bool same = std::ranges::any_of(localTags, [&](const std::string& localTag) {
            return remoteTag == localTag || Replace(remoteTag, "\"", "") == localTag;
        });
        result = request.HasFailed() ? RequestRemoteChecksummError
                 : same              ? LocalFileEqualRemoteOne
                                     : ChecksummMissmatch;
    }
    element->NotifyComplite(result, remoteTag);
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
