#pragma once

#include <string>

#include "framework/launcher/install_manager.h"

namespace Halvane {

/// One caller's view of an install. Its events are raised by `UpdateProgress` alone, and a caller that stops
/// polling leaves the install to finish in the background.
class FileInstaller final : public virtual Entity {
public:
    static bool IsInstalling(const std::string& url) { return InstallManager::Instance().IsInstalling(url); }
    static std::shared_ptr<InstallTaskQueue> GetInstaller(const std::string& url);

    /// Starts the install of `url` into `directoryPath`, or joins the one under way. `eTag` is what the
    /// descriptor will hold; `filePath` only appears in the warning about a failure.
    /// `size` is the package's announced length, when known, which lets an install that can't fit fail at
    /// once.
    void In(std::string url, std::string filePath, std::string directoryPath, std::string directoryName,
            std::string infoName, std::string eTag, float& progress, std::int64_t size = 0);
    /// True while the install runs. Afterwards each call raises `Complete` or `Error`.
    bool UpdateProgress(float& progress);
    /// Cancels the install, for every installer that shares it; it ends in an error unless it is past
    /// unpacking.
    void Cancel();

    /// That of the last `In`.
    const std::string& Url() const { return order.url; }
    /// Set for both outcomes.
    bool CompleteFlag() const { return completeFlag; }
    bool ErrorFlag() const { return !errorMessage.empty(); }
    const std::string& ErrorMessage() const { return errorMessage; }
    /// After an error for want of disk space, how many bytes more the install needs; otherwise 0.
    std::int64_t MissingSpace() const { return missingSpace; }
    /// After an error: whether the server answered, but with something that can't be installed.
    bool IsServersFault() const { return serversFault; }

    Event<FileInstaller&> Progress;
    Event<FileInstaller&> Complete;
    Event<FileInstaller&> Error;

private:
    void OnProgressEvent(InstallTaskQueue& sender, float value);
    void OnCompleteEvent(InstallTaskQueue& sender, const std::string& error);

    InstallTaskQueue::Order order;
    std::string recordedFilePath;
    float lastProgress = 0;
    float progressInstall = 0;
    bool completeFlag = false;
    std::string errorMessage;
    std::int64_t missingSpace = 0;
    bool serversFault = false;
};

}  // namespace Halvane
