#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "framework/di/module.h"
#include "framework/launcher/install_tasks.h"

namespace Halvane {

/// The install of one package: download, unpack, write the descriptor, move into place. Until its last step
/// the installed copy stays as it was; one that fails or is cancelled leaves no working folder behind.
class InstallTaskQueue final : public virtual Entity, public std::enable_shared_from_this<InstallTaskQueue> {
public:
    struct Order {
        std::string url;
        std::string directoryPath;
        std::string directoryName;
        /// With `eTag`, the entry of the install descriptor.
        std::string infoName;
        std::string eTag;
        /// The package's length as the server announced it; 0 when unknown.
        std::int64_t size = 0;
    };

    explicit InstallTaskQueue(Order order) : order(std::move(order)) {}

    const std::string& Tag() const { return order.url; }
    /// After a failure for want of disk space: how many bytes more the install needs; otherwise 0.
    std::int64_t MissingSpace() const { return missingSpace; }
    /// After a failure: whether the server answered, but with something that can't be installed.
    bool IsServersFault() const { return serversFault; }
    void Start();
    /// Ends the install in an error as soon as its present step allows, before anything has been moved into
    /// place when it is still downloading or unpacking.
    void Cancel();

    Event<InstallTaskQueue&, float> OnProgressEvent;
    /// With the failed task's class name, ":" and its error; with the empty text after success.
    Event<InstallTaskQueue&, const std::string&> OnCompleteEvent;

private:
    void InitTasks();
    void UpdateQueue();
    void TaskProgress(float value) { OnProgressEvent.Raise(*this, value); }
    void SubTaskComplete(BaseTask& task, const std::string& error);
    void Finish(const std::string& error);
    /// What the install takes on the disk at most: the package, and what it unpacks to.
    std::int64_t NeededSpace() const;
    /// How much the disk lacks of `NeededSpace`, at least a little when it has just run out.
    std::int64_t Shortfall(bool ranOut) const;

    Order order;
    /// What the download step leaves for the descriptor.
    std::string deliveredTag;
    std::deque<std::unique_ptr<BaseTask>> taskQueue;
    std::unique_ptr<BaseTask> currentTask;
    bool cancelled = false;
    std::int64_t missingSpace = 0;
    bool serversFault = false;
    /// Of the disk, while it runs.
    std::int64_t reserved = 0;
};

/// Owns the installs under way, at most one for each address.
class InstallManager final : public virtual Entity {
public:
    static void Describe(Class<InstallManager>& c);
    static InstallManager& Instance();

    bool IsInstalling(const std::string& url) const { return installCache.contains(url); }
    /// Null when there is none.
    std::shared_ptr<InstallTaskQueue> GetInstallTask(const std::string& tag) const;
    /// Does nothing when the tag is taken.
    void AddInstallTask(const std::string& tag, std::shared_ptr<InstallTaskQueue> queue);

    /// What the installs under way will take of the disk at most, in bytes.
    std::int64_t ReservedSpace() const { return reservedSpace; }
    /// A negative amount gives back, and starts again the installs that wait for space.
    void Reserve(std::int64_t bytes);
    /// Holds an install that lacks space until one under way has ended; false when none is.
    bool WaitForSpace(std::shared_ptr<InstallTaskQueue> queue);
    /// Whether it was waiting.
    bool StopWaiting(const InstallTaskQueue& queue);

private:
    void Oncomplete(InstallTaskQueue& queue, const std::string&) { installCache.erase(queue.Tag()); }

    std::map<std::string, std::shared_ptr<InstallTaskQueue>> installCache;
    std::int64_t reservedSpace = 0;
    std::vector<std::shared_ptr<InstallTaskQueue>> waitingForSpace;
};

/// Removes what installs that were cut off left: partial downloads in the temporary cache, and the working
/// folder of each package folder inside `packagesRoot`. Only for a run that has the data folder to itself.
void RemoveInstallLeftovers(const std::string& packagesRoot);

struct InstallManagerModule final : Module {
    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
