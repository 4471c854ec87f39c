/*
 * Runs the live state of one weapon's content: what is installed, what the server offers and how a
 * download goes. `UpdateStateFromHost` starts the relevance check and the server request, whose
 * answers come back through `RelevanceCheckFinish` and `OnHostData`. A download is a coroutine
 * that waits for the server's answer, drives `loader` frame by frame and then has the state
 * checked anew. `downloadErrorMsg` ties these together: a text in it stops the coroutine's loops,
 * which is how an abort reaches them.
 */
#include "product/content/weapon_desc_content_impl.h"

#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/launcher/distributive_desc.h"
#include "product/content/content_helper.h"

namespace Zarn {

using enum WeaponDescContentCacheState;

// The weapon is kept by reference, so it must outlive the record, as the entries of `AllWeapons`
// do.
WeaponDescContentImpl::WeaponDescContentImpl(const WeaponBindings::WeaponDesc& weapon,
                                             Ref<UpdateManager> updateManager,
                                             Ref<RelevanceManager> relevance)
    : weapon(weapon), updateManager(updateManager), relevance(relevance) {}

bool WeaponDescContentImpl::IsBuildIn() {
    using namespace SceneNamesHelper;
    // Worked out on the first call and then kept. The event can therefore come only from that
    // call, and only when all four scenes are found.
    if (!isBuildIn) {
        const std::string& name = WeaponName();
        isBuildIn = IsBuiltIn(GetLoadingSceneName(name)) && IsBuiltIn(GetMenuSceneName(name)) &&
                    IsBuiltIn(GetInfoSceneName(name)) && IsBuiltIn(GetGameSceneName(name));
        if (*isBuildIn) OnIsBuildInStateChanged.Raise(*this);
    }
    return *isBuildIn;
}

void WeaponDescContentImpl::SetLocalCacheState(WeaponDescContentCacheState value) {
    // The new value is stored before the event, so a handler that reads the state sees it; an
    // equal value raises nothing.
    if (std::exchange(localCacheState, value) != value) OnLocalCacheStateStateChanged.Raise(*this);
}

void WeaponDescContentImpl::SetDownloadProgress(float value) {
    if (std::exchange(downloadProgress, value) != value) OnDownloadProgress.Raise(*this, value);
}

void WeaponDescContentImpl::UpdateStateFromHost() {
    // The element is kept after its check has finished, so a further call does not repeat the
    // check until `FlushRelevance` drops it.
    if (!relevanceManagerElement) StartRelevanceCheck();
    // `AskServerAgain` sends its own request when it returns true. Otherwise this sends the first
    // one, or does nothing when one has been made.
    if (!AskServerAgain()) RequestHostData();
}

void WeaponDescContentImpl::StartRelevanceCheck() {
    const std::string folder = ContentHelper::GetLocalCacheFolderForWeapon(WeaponName());
    // What is installed opens at once, however long the server takes to say whether it has something newer.
    if (File::Exists(folder + "/" + InstallDescriptorName)) SetLocalCacheState(Actual);
    // The check finishes in a later frame, so the element is stored here before
    // `RelevanceCheckFinish` compares against it.
    relevanceManagerElement =
        relevance->StartCheck(ContentHelper::GetBundleUrlForWeapon(WeaponName()), folder, WeaponName(),
                              {this, &WeaponDescContentImpl::RelevanceCheckFinish});
}

bool WeaponDescContentImpl::AskServerAgain() {
    if (!getRemoteMd5 || !haveFileInfoRespond || isAvaliableOnServer) return false;
    // Must go first, because `RequestHostData` does nothing while a request object exists. The
    // answer flag is cleared too, so that `Install` waits for the new answer.
    getRemoteMd5.reset();
    haveFileInfoRespond = false;
    askingAgain = true;
    RequestHostData();
    return true;
}

void WeaponDescContentImpl::RequestHostData() {
    if (getRemoteMd5) return;
    const std::string url = ContentHelper::GetBundleUrlForWeapon(WeaponName());
    // Subscribed before the request is sent, so that its answer cannot be missed.
    getRemoteMd5.emplace().OnRequestComplitedUnsafe.Subscribe(this, &WeaponDescContentImpl::OnHostData);
    getRemoteMd5->RequestInfo(url);
}

void WeaponDescContentImpl::OnHostData(GetRemoteMd5&, const std::string& md5, int size,
                                       const std::string& error) {
    // An answer without a tag or size leaves the earlier values in place.
    if (!md5.empty()) remoteMD5 = md5;
    if (size > 0) remoteSize = size;
    haveFileInfoRespond = true;
    isAvaliableOnServer = error.empty();
    // After a failure `askingAgain` stays set, so the first good answer later on still starts the
    // check.
    if (!isAvaliableOnServer) return;
    // What was installed passed for current while the server was out of reach.
    if (std::exchange(askingAgain, false)) StartRelevanceCheck();
    OnAvaliableOnServerStateChanged.Raise(*this);
}

void WeaponDescContentImpl::RelevanceCheckFinish(RelevanceManagerElement& element) {
    // A check from before the last install or deletion speaks of files that are gone.
    if (&element != relevanceManagerElement.get()) return;
    // The latest name of the server's package, which an update that brings the same bytes adds to its own.
    if (!element.RemoteTag().empty()) remoteMD5 = element.RemoteTag();
    switch (element.Result()) {
        case RelevanceResult::LocalFileEqualRemoteOne:
        // A server that cannot be asked does not lock an installed package: it counts as current.
        case RelevanceResult::RequestRemoteChecksummError: return SetLocalCacheState(Actual);
        case RelevanceResult::LocalFileMissing: return SetLocalCacheState(Missing);
        case RelevanceResult::ChecksummMissmatch: return SetLocalCacheState(Outdated);
        case RelevanceResult::Undefined: return;
    }
}

void WeaponDescContentImpl::FlushRelevance() {
    // With no element stored, the answer of a check under way is ignored, and
    // `UpdateStateFromHost` is free to start another.
    relevanceManagerElement.reset();
    SetLocalCacheState(Unknown);
}

bool WeaponDescContentImpl::DeleteLocalCache() {
    const std::string folder = ContentHelper::GetLocalCacheFolderForWeapon(WeaponName());
    if (!Directory::Exists(folder)) return false;
    Log::Info("delete weapon [{0}], folder [{1}]", WeaponName(), folder);
    // First, so that a folder that is half deleted never passes for an installed package.
    File::Delete(folder + "/" + InstallDescriptorName);
    Directory::Delete(folder, true);
    ForgetState();
    return true;
}

bool WeaponDescContentImpl::StartDownload() {
    if (isDownloading) return false;
    isDownloadEndWasNotified = false;
    downloadErrorMsg.clear();
    missingSpace = 0;
    OnDownloadStart.Raise(*this);
    isDownloading = true;
    updateManager->StartCoroutineImmediate(Download());
    return true;
}

bool WeaponDescContentImpl::AbortDownload() {
    if (!isDownloading) return false;
    // The text is set first, since it stops the loops of `Install` and is what `NotifyDownloadEnd`
    // passes on. `isDownloading` stays true until the coroutine has wound up, so `StartDownload`
    // refuses until then.
    downloadErrorMsg = AbortedMessage;
    loader.Cancel();
    NotifyDownloadEnd();
    return true;
}

Routine WeaponDescContentImpl::Download() {
    try {
        co_await Install();
        // The state is checked once the files are where the install leaves them.
        while (downloadErrorMsg == AbortedMessage && FileInstaller::IsInstalling(loader.Url()))
            co_await NextFrame{};
        // An abort keeps its own text, so `HasLastDownloadFailed` stays false for it; a failure of
        // the loader without a text gets one here.
        if (loader.ErrorFlag() && downloadErrorMsg.empty()) downloadErrorMsg = "!error";
        if (loader.ErrorFlag()) missingSpace = loader.MissingSpace();
        ForgetState();
    } catch (const std::exception& error) {
        // Caught here so that the lines below still run; otherwise `isDownloading` would stay true
        // and block later downloads.
        downloadErrorMsg = error.what();
    }
    // Cleared before the notice, so that a handler can start the next download from it.
    isDownloading = false;
    NotifyDownloadEnd();
}

Routine WeaponDescContentImpl::Install() {
    SetDownloadProgress(0);
    co_await NextFrame{};

    RequestHostData();
    const double deadline = Time::RealNow() + CheckFileInfoTimeOut;
    // Waits up to 120 seconds for the server. A failed answer or the end of that time does not
    // stop the install: it goes on with the tag and size known so far, the size being 0 if there
    // is none.
    while (!haveFileInfoRespond && downloadErrorMsg.empty() && Time::RealNow() <= deadline)
        co_await NextFrame{};
    if (!downloadErrorMsg.empty()) co_return;

    const std::string& name = WeaponName();
    float progress = 0;
    loader.In(ContentHelper::GetBundleUrlForWeapon(name),
              ContentHelper::GetLocalCacheFileForWeapon(name) + "/content.bin.tmp",
              ContentHelper::GetLocalCacheFolderForWeapon(name), name, name, remoteMD5, progress, remoteSize);
    // Ends when the loader has no more to do or when an abort sets the text; `Download` then tells
    // the outcomes apart.
    while (downloadErrorMsg.empty() && loader.UpdateProgress(progress)) {
        SetDownloadProgress(progress);
        co_await NextFrame{};
    }
}

// An abort gives notice at once, and `Download` calls this again at its end; the flag lets only
// the first call through. It is set before the event, so that a `StartDownload` in a handler can
// clear it for the next run.
void WeaponDescContentImpl::NotifyDownloadEnd() {
    // A copy, because a handler may start the next download.
    if (!std::exchange(isDownloadEndWasNotified, true))
        OnDownloadEnd.Raise(*this, std::string(downloadErrorMsg));
}

}  // namespace Zarn
