#include "framework/launcher/file_installer.h"

#include "engine/core/log.h"

namespace Halvane {

std::shared_ptr<InstallTaskQueue> FileInstaller::GetInstaller(const std::string& url) {
    return InstallManager::Instance().GetInstallTask(url);
}

void FileInstaller::In(std::string url, std::string filePath, std::string directoryPath,
                       std::string directoryName, std::string infoName, std::string eTag, float& progress,
                       std::int64_t size) {
    progress = lastProgress = progressInstall = 0;
    completeFlag = false;
    errorMessage.clear();
    missingSpace = 0;
    serversFault = false;
    recordedFilePath = std::move(filePath);
    order = {std::move(url),      std::move(directoryPath), std::move(directoryName),
             std::move(infoName), std::move(eTag),          size};

    auto queue = GetInstaller(order.url);
    const bool isNew = !queue;
    if (isNew) {
        queue = std::make_shared<InstallTaskQueue>(order);
        InstallManager::Instance().AddInstallTask(order.url, queue);
    }
    queue->OnProgressEvent.Subscribe(this, &FileInstaller::OnProgressEvent);
    queue->OnCompleteEvent.Subscribe(this, &FileInstaller::OnCompleteEvent);
    if (isNew) queue->Start();
}

bool FileInstaller::UpdateProgress(float& progress) {
    progress = progressInstall;
    if (progress != lastProgress) {
        lastProgress = progress;
        Progress.Raise(*this);
    }
    if (!completeFlag) return true;
    (ErrorFlag() ? Error : Complete).Raise(*this);
    return false;
}

void FileInstaller::Cancel() {
    if (const auto queue = GetInstaller(order.url)) queue->Cancel();
}

void FileInstaller::OnProgressEvent(InstallTaskQueue& sender, float value) {
    if (sender.Tag() == order.url) progressInstall = value;
}

void FileInstaller::OnCompleteEvent(InstallTaskQueue& sender, const std::string& error) {
    if (sender.Tag() != order.url) return;
    completeFlag = true;
    errorMessage = error;
    missingSpace = sender.MissingSpace();
    serversFault = sender.IsServersFault();
    if (!ErrorFlag()) return;
    Log::Warning(
        "NodraAct_InstallFiles Error! [uri:{0}], [filePath:{1}], [dirPath:{2}], [dirName:{3}], "
        "[eTag:{4}]. [Err:{5}]",
        order.url, recordedFilePath, order.directoryPath, order.directoryName, order.eTag, error);
}

}  // namespace Halvane
