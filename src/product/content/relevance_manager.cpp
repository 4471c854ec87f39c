#include "product/content/relevance_manager.h"

#include "engine/core/strings.h"
#include "framework/io/file.h"
#include "framework/launcher/distributive_desc.h"
#include "framework/launcher/get_remote_md5.h"
#include "framework/launcher/install_manager.h"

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

/// Enough for the package descriptor at the start of a package, which lists a few files.
constexpr size_t DescriptorBytes = 64 * 1024;

/// Whether the package that the server offers lists the same files as the installed one, by the descriptor
/// that its first bytes hold. The installed copy then needs no update, whatever the server calls it.
bool ListsTheInstalledFiles(const std::string& folder, const WebResponse& firstBytes) {
    const std::string installed = folder + "/" + PackageDescriptorName;
    if (!firstBytes.IsOk() || !File::Exists(installed)) return false;
    const std::optional<std::string> offered = LeadingPackageDescriptor(firstBytes.body);
    return offered && *offered == File::ReadAllText(installed);
}

/// Adds a tag under which the server offers the installed bytes, so that the next check knows it.
void AddInstalledTag(const std::string& folder, const std::string& tag) try {
    const std::string path = folder + "/" + InstallDescriptorName;
    std::optional<DistributiveDesc> descriptor = DistributiveDesc::Load(path);
    if (!descriptor || descriptor->Data.empty()) return;
    descriptor->Data.push_back({descriptor->Data.front().name, tag});
    descriptor->Save(path);
} catch (const Exception& error) {
    Log::Warning("Can't add a tag to the install descriptor in [{0}]: {1}", folder, error.what());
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
    int RemoteSize() const override { return remoteSize; }

    void NotifyComplite(RelevanceResult outcome, std::string tag, int size) {
        result = outcome;
        remoteTag = std::move(tag);
        remoteSize = std::max(size, 0);
        OnComplite.Raise(*this);
    }

private:
    std::string descUrl;
    std::string savingPath;
    std::string assetId;
    std::string remoteTag;
    int remoteSize = 0;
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
    if (result == ChecksummMissmatch && !remoteTag.empty()) {
        // Mirrors, and a package published again unchanged, give the same bytes tags of their own. A look at
        // the start of the package tells them from a real change, at the cost of a few bytes once per tag.
        WebClient client;
        client.Send(
            {.url = element->DescUrl(), .firstBytes = DescriptorBytes, .timeout = std::chrono::seconds(5)});
        while (client.IsRunning()) co_await NextFrame{};
        // An install that has started meanwhile replaces the descriptor.
        if (ListsTheInstalledFiles(element->SavingPath(), client.Response()) &&
            !InstallManager::Instance().IsInstalling(element->DescUrl())) {
            Log::Info("[{0}] is offered as [{1}] with the installed files", element->AssetId(), remoteTag);
            AddInstalledTag(element->SavingPath(), remoteTag);
            result = LocalFileEqualRemoteOne;
        }
    }
    element->NotifyComplite(result, remoteTag, size);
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
