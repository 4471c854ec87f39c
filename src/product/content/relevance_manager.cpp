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

bool IsKnown(const std::vector<std::string>& localTags, const std::string& remoteTag) {
    // A server without tags calls every package the same, so the empty tag names nothing.
    if (remoteTag.empty()) return false;
    return std::ranges::any_of(localTags, [&](const std::string& localTag) {
        return remoteTag == localTag || Replace(remoteTag, "\"", "") == localTag;
    });
}

/// The package descriptor that the first bytes of an answer hold; empty when they are not the start of a
/// package, such as a sign-in page, an error or a body cut short.
std::optional<std::string> OfferedDescriptor(const WebResponse& firstBytes) try {
    if (!firstBytes.IsOk()) return std::nullopt;
    std::optional<std::string> offered = LeadingPackageDescriptor(firstBytes.body);
    if (offered) DistributiveDesc::LoadFromString(*offered);
    return offered;
} catch (const Exception&) {
    return std::nullopt;
}

std::optional<std::string> InstalledDescriptor(const std::string& folder) try {
    const std::string installed = folder + "/" + PackageDescriptorName;
    if (!File::Exists(installed)) return std::nullopt;
    return File::ReadAllText(installed);
} catch (const Exception&) {
    return std::nullopt;
}

/// Adds a tag under which the server offers the installed bytes, so that the next check knows it.
void AddInstalledTag(const std::string& folder, const std::string& tag) try {
    const std::string path = folder + "/" + InstallDescriptorName;
    std::optional<DistributiveDesc> descriptor = DistributiveDesc::Load(path);
    if (!descriptor || descriptor->Data.empty()) return;
    descriptor->Data.push_back({descriptor->Data.front().name, tag});
    if (descriptor->Data.size() > SaveETagInfoTask::MostTags)
        descriptor->Data.erase(descriptor->Data.begin() + 1);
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
        result = request.HasFailed()             ? RequestRemoteChecksummError
                 : IsKnown(localTags, remoteTag) ? LocalFileEqualRemoteOne
                                                 : ChecksummMissmatch;
    }
    if (result == ChecksummMissmatch) {
        // Mirrors, and a package published again unchanged, give the same bytes tags of their own, and a
        // server may give none. The start of the package tells a real change from a new name. Only what that
        // answer carried counts, its tag with its bytes: the answer to the HEAD may have come from another
        // mirror.
        WebClient client;
        client.Send(
            {.url = element->DescUrl(), .firstBytes = DescriptorBytes, .timeout = std::chrono::seconds(5)});
        while (client.IsRunning()) co_await NextFrame{};
        const WebResponse& peek = client.Response();
        const std::string peekTag = peek.HeaderValue("ETag");
        const std::optional<std::string> offered = OfferedDescriptor(peek);
        if (!offered) {
            Log::Info("Can't tell whether [{0}] has changed: its first bytes are no package ({1})",
                      element->AssetId(), peek.IsOk() ? "another kind of answer" : peek.error);
            result = RequestRemoteChecksummError;
        } else if (IsKnown(localTags, peekTag) || offered == InstalledDescriptor(element->SavingPath())) {
            result = LocalFileEqualRemoteOne;
            // The tag of the answer that showed the installed files names them; the HEAD's may be another
            // mirror's. An install that has started meanwhile replaces the descriptor.
            if (!IsKnown(localTags, peekTag) && !peekTag.empty() &&
                !InstallManager::Instance().IsInstalling(element->DescUrl())) {
                Log::Info("[{0}] is offered as [{1}] with the installed files", element->AssetId(), peekTag);
                AddInstalledTag(element->SavingPath(), peekTag);
            }
        } else {
            // Other files: the update that the download will bring is named by the answer that shows them.
            remoteTag = peekTag;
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
