#include "framework/launcher/install_manager.h"

#include <filesystem>

#include "engine/core/exception.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "framework/io/path.h"
#include "framework/launcher/distributive_desc.h"

namespace Halvane {
namespace {

RunLocal<InstallManager> installManager;

/// Whether an error tells of a disk that is full.
bool IsOutOfSpace(const std::string& error) {
    for (const int code : {ENOSPC, EDQUOT}) {
        if (error.find(std::generic_category().message(code)) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

void InstallTaskQueue::Start() {
    if (taskQueue.empty() && !currentTask) {
        InitTasks();
        // The package's folder is the install's own, so whatever else is in its place goes.
        namespace fs = std::filesystem;
        const fs::path folder = Path::ConvertPath(order.directoryPath);
        std::error_code error;
        if (fs::exists(fs::symlink_status(folder, error)) &&
            !fs::is_directory(fs::symlink_status(folder, error))) {
            Log::Warning("Replacing [{0}], which is in the way of a package folder", folder.string());
            fs::remove(folder, error);
        }
    }
    // Better at once than after the whole download. What the installs under way will take counts as taken, so
    // several that would each fit but not together take turns.
    if (order.size > 0 && Shortfall(false) > 0) {
        if (InstallManager::Instance().WaitForSpace(shared_from_this())) return;
        taskQueue.clear();
        missingSpace = Shortfall(false);
        return Finish(
            Format("Not enough space: [{0}] needs {1} bytes more", order.directoryPath, missingSpace));
    }
    reserved = order.size > 0 ? NeededSpace() : 0;
    InstallManager::Instance().Reserve(reserved);
    UpdateQueue();
}

std::int64_t InstallTaskQueue::NeededSpace() const {
    // The unpacked files are about as large as the package, which is linked, not copied, from the download.
    constexpr std::int64_t Margin = 1 << 20;
    return 2 * order.size + Margin;
}

std::int64_t InstallTaskQueue::Shortfall(bool ranOut) const {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path folder = Path::ConvertPath(order.directoryPath);
    while (!fs::exists(folder, error) && folder.has_parent_path() && folder != folder.parent_path())
        folder = folder.parent_path();
    const fs::space_info space = fs::space(folder, error);
    if (error) return ranOut ? NeededSpace() : 0;
    const std::int64_t taken = InstallManager::Instance().ReservedSpace() - reserved;
    const std::int64_t missing = NeededSpace() + taken - static_cast<std::int64_t>(space.available);
    return ranOut ? std::max<std::int64_t>(missing, 1 << 20) : std::max<std::int64_t>(missing, 0);
}

void InstallTaskQueue::InitTasks() {
    const std::string tempPath = order.directoryPath + "/" + WorkingFolderName;
    const std::string tempFile = tempPath + "/" + PackageFileName(order.directoryName);
    const std::string infoFilePath = tempPath + "/" + InstallDescriptorName;
    taskQueue.push_back(std::make_unique<DowloadTask>(order.url, tempFile, deliveredTag));
    taskQueue.push_back(std::make_unique<UnPackTask>(tempFile, tempPath));
    taskQueue.push_back(
        std::make_unique<SaveETagInfoTask>(infoFilePath, order.infoName, deliveredTag, order.directoryPath));
    taskQueue.push_back(
        std::make_unique<DeleteZipFileTask>(tempPath, order.directoryPath, order.directoryName));
}

void InstallTaskQueue::Cancel() {
    cancelled = true;
    if (currentTask) return currentTask->Cancel();
    if (InstallManager::Instance().StopWaiting(*this))
        Finish("DowloadTask:Cancelled while it waited for space");
}

void InstallTaskQueue::UpdateQueue() {
    if (taskQueue.empty()) return Finish("");
    if (cancelled) return Finish("Cancelled");
    currentTask = std::move(taskQueue.front());
    taskQueue.pop_front();
    currentTask->OnProgressEvent.Subscribe(this, &InstallTaskQueue::TaskProgress);
    currentTask->OnCompleteEvent.Subscribe(this, &InstallTaskQueue::SubTaskComplete);
    try {
        currentTask->Start();
    } catch (const std::exception& error) {
        SubTaskComplete(*currentTask, error.what());
    }
}

void InstallTaskQueue::SubTaskComplete(BaseTask& task, const std::string& error) {
    if (error.empty()) return UpdateQueue();
    serversFault = task.IsServersFault();
    Finish(ShortNameOf(typeid(task)) + ":" + error);
}

void InstallTaskQueue::Finish(const std::string& error) {
    // The manager lets go of the queue in the first handler.
    const auto self = weak_from_this().lock();
    currentTask.reset();
    if (!error.empty()) {
        // What a failed step leaves in the working folder is of no use to the next try.
        std::error_code ignored;
        std::filesystem::remove_all(Path::ConvertPath(order.directoryPath + "/" + WorkingFolderName),
                                    ignored);
        if (missingSpace == 0 && IsOutOfSpace(error)) missingSpace = Shortfall(true);
    }
    InstallManager::Instance().Reserve(-std::exchange(reserved, 0));
    OnCompleteEvent.Raise(*this, error);
}

void InstallManager::Describe(Class<InstallManager>& c) { c.Name("Halvane.Launcher.InstallManager"); }

InstallManager& InstallManager::Instance() { return *installManager; }

std::shared_ptr<InstallTaskQueue> InstallManager::GetInstallTask(const std::string& tag) const {
    const auto found = installCache.find(tag);
    return found == installCache.end() ? nullptr : found->second;
}

bool InstallManager::WaitForSpace(std::shared_ptr<InstallTaskQueue> queue) {
    if (reservedSpace <= 0) return false;
    waitingForSpace.push_back(std::move(queue));
    return true;
}

bool InstallManager::StopWaiting(const InstallTaskQueue& queue) {
    return std::erase_if(waitingForSpace, [&](const auto& waiting) { return waiting.get() == &queue; }) > 0;
}

void InstallManager::Reserve(std::int64_t bytes) {
    reservedSpace += bytes;
    if (bytes >= 0 || waitingForSpace.empty()) return;
    // Each tries again, in the order in which they came; one that still can't fit waits again or fails.
    for (auto waiting = std::exchange(waitingForSpace, {}); const auto& queue : waiting) queue->Start();
}

void InstallManager::AddInstallTask(const std::string& tag, std::shared_ptr<InstallTaskQueue> queue) {
    if (installCache.emplace(tag, queue).second)
        queue->OnCompleteEvent.Subscribe(this, &InstallManager::Oncomplete);
}

void RemoveInstallLeftovers(const std::string& packagesRoot) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const auto holdsFiles = [&](const fs::path& folder) {
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
            if (!entry.is_directory(ignored)) return true;
        }
        return false;
    };
    const auto remove = [&](const fs::path& leftover) {
        // Empty folders are what installs that ended well leave, and need no word.
        if (!holdsFiles(leftover)) return;
        Log::Info("Removing [{0}], which an install that was cut off left", leftover.string());
        fs::remove_all(leftover, ignored);
    };
    remove(Path::ConvertPath(DownloadsFolder));
    for (const fs::directory_entry& package :
         fs::directory_iterator(Path::ConvertPath(packagesRoot), ignored)) {
        const fs::path working = package.path() / WorkingFolderName;
        if (!fs::exists(working, ignored)) continue;
        // Its descriptor is written once the package in it has been unpacked and checked: the install was cut
        // off while it moved its files into place, and is finished.
        if (fs::exists(working / InstallDescriptorName, ignored)) {
            try {
                MoveIntoPlace(working, package.path(), PackageFileName(package.path().filename()), true);
                Log::Info("Finished the install into [{0}], which was cut off", package.path().string());
                continue;
            } catch (const std::exception& error) {
                Log::Warning("Can't finish the install into [{0}]: {1}", package.path().string(),
                             error.what());
            }
        }
        remove(working);
        fs::remove_all(working, ignored);
    }
}

void InstallManagerModule::RegisterTypes(Container& container) {
    container.RegisterType<InstallManager>(Singleton());
}

}  // namespace Halvane
