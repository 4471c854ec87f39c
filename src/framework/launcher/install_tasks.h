#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/background.h"
#include "engine/core/event.h"
#include "framework/launcher/distributive_desc.h"
#include "framework/launcher/file_packer.h"
#include "framework/launcher/www_loader.h"

namespace Halvane {

/// One step of an install. It works on other threads and raises its events on the main one.
class BaseTask : public virtual Entity {
public:
    virtual void Start() {}
    /// Asks a started task to end early, with an error.
    virtual void Cancel() {}
    /// After an error: whether it came of what the server sent, not of the network or the disk.
    virtual bool IsServersFault() const { return false; }

    Event<float> OnProgressEvent;
    /// With the error, or the empty text after success. A handler may destroy the task.
    Event<BaseTask&, const std::string&> OnCompleteEvent;

protected:
    void OnProgress(float value) { OnProgressEvent.Raise(value); }
    void OnComplete(const std::string& error) { OnCompleteEvent.Raise(*this, error); }
};

/// Downloads `url` by way of the temporary cache, so that `filePath` only ever holds a whole file. At the end
/// `deliveredTag`, which must outlive the task, holds the entity tag that came with the bytes.
class DowloadTask final : public BaseTask {
public:
    DowloadTask(std::string url, std::string filePath, std::string& deliveredTag)
        : url(std::move(url)), filePath(std::move(filePath)), deliveredTag(deliveredTag) {}

    void Start() override;
    void Cancel() override;
    bool IsServersFault() const override { return loader && loader->status != 0; }

private:
    std::string url;
    std::string filePath;
    std::string& deliveredTag;
    std::shared_ptr<WWWLoader> loader;
    BackgroundJob job;
};

/// Unpacks a package into a folder, which it first empties of all but the package itself. It fails when the
/// package holds no file, or when a file does not match the checksum that the package lists for it.
class UnPackTask final : public BaseTask {
public:
    UnPackTask(std::string filePath, std::string directoryPath)
        : filePath(std::move(filePath)), directoryPath(std::move(directoryPath)) {}

    void Start() override;
    void Cancel() override { job.RequestStop(); }
    /// What arrived is no package, or not the one that it says it is.
    bool IsServersFault() const override { return true; }

private:
    void UnPack(std::stop_token stop) const;

    std::string filePath;
    std::string directoryPath;
    BackgroundJob job;
};

/// Replaces a folder with the content of a package.
class UnZipTask final : public BaseTask {
public:
    UnZipTask(std::string filePath, std::string directoryPath)
        : filePath(std::move(filePath)), directoryPath(std::move(directoryPath)) {}

    void Start() override;

private:
    std::string filePath;
    std::string directoryPath;
    FilePacker packer;
};

/// Writes the install descriptor. Its first tag is the one that came with the bytes, empty when none did: a
/// tag learnt from any other answer may name another mirror's package. When the package lists the same files
/// as the one installed in `installedFolder`, the tags that named the installed one name it too, so that
/// mirrors that give the same bytes tags of their own do not call for the same update over and over.
class SaveETagInfoTask final : public BaseTask {
public:
    /// At most this many tags are kept: the latest ones.
    static constexpr size_t MostTags = 8;

    /// `deliveredTag` must outlive the task.
    SaveETagInfoTask(std::string filePath, std::string name, const std::string& deliveredTag,
                     std::string installedFolder = {})
        : filePath(std::move(filePath)),
          name(std::move(name)),
          deliveredTag(deliveredTag),
          installedFolder(std::move(installedFolder)) {}

    void Start() override;

private:
    DistributiveDesc Describe(const std::string& firstTag) const;

    std::string filePath;
    std::string name;
    const std::string& deliveredTag;
    std::string installedFolder;
    BackgroundJob job;
};

/// Moves the files directly inside `tempPath` to `resultPath`, and deletes the rest.
///
/// The old install descriptor goes first and the new one comes last, so an install that is cut off anywhere
/// in between counts as missing, never as current.
class DeleteZipFileTask final : public BaseTask {
public:
    DeleteZipFileTask(std::string tempPath, std::string resultPath, std::string directoryName)
        : tempPath(std::move(tempPath)),
          resultPath(std::move(resultPath)),
          directoryName(std::move(directoryName)) {}

    void Start() override;

private:
    void MoveFiles() const;

    std::string tempPath;
    std::string resultPath;
    std::string directoryName;
    BackgroundJob job;
};

/// Moves the files directly inside `source`, the working folder of an install that has written its descriptor
/// there, into `target`, the descriptor last, and deletes the rest. Until the descriptor moves the package
/// counts as missing; once it has, the new files are all in place. So an install that is cut off in here can
/// be finished by calling this again, with `checkFirst` to check the files against the package's list before
/// the descriptor moves. Throws, leaving the working folder, when it can't.
void MoveIntoPlace(const std::filesystem::path& source, const std::filesystem::path& target,
                   const std::string& packageFile, bool checkFirst = false);

/// Inside a package's folder, where its install works.
inline constexpr const char* WorkingFolderName = "temp";
/// Where downloads arrive, a part at a time.
inline constexpr const char* DownloadsFolder = "($temppath)/vosk_temp";

/// What the downloaded package is called inside the working folder.
inline std::string PackageFileName(const std::string& directoryName) {
    return "download" + directoryName + ".bin";
}

}  // namespace Halvane
