/*
 * Carries out the steps of a package install: download, unpack and check, write the descriptor,
 * move the files into place. Apart from the zip step, which relies on its packer, the tasks hand
 * their disk work to a BackgroundJob, whose end handler passes the error text, empty on success,
 * to OnComplete. The steps share only the paths they are given and the delivered tag, which the
 * download writes and the descriptor step reads, so the download has to be complete before the
 * descriptor is written. MoveIntoPlace needs that descriptor and moves it last.
 */
#include "framework/launcher/install_tasks.h"

#include <filesystem>
#include <future>

#include "engine/core/exception.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/io/path.h"
#include "framework/launcher/distributive_desc.h"

namespace Halvane {

namespace fs = std::filesystem;

// The loader may be shared with other requesters of the same address, so its file is not moved
// away: CopyTo gives this task a file of its own. The `loader` member has to be held until that
// copy ends, because the manager drops its reference on completion and the loader's destructor
// deletes the temporary file.
void DowloadTask::Start() {
    loader = WWWLoadManager::Instance().Request(url, filePath);
    loader->Progress.Subscribe(this, &DowloadTask::OnProgress);
    loader->Error.Subscribe(this, [this](WWWLoader& failed) {
        OnComplete(Format("download error [{0}]: {1}", url, failed.errorText));
    });
    loader->Complete.Subscribe(this, [this](WWWLoader&) {
        // Stored before the copy starts, so that the tag is in place when OnComplete is raised.
        deliveredTag = loader->eTag;
        job.Start([this](auto) { loader->CopyTo(filePath); },
                  [this](const std::string& error) { OnComplete(error); });
    });
}

void DowloadTask::Cancel() {
    if (loader) WWWLoadManager::Instance().Cancel(*loader);
}

void UnPackTask::Start() {
    job.Start([this](std::stop_token stop) { UnPack(stop); },
              [this](const std::string& error) {
                  if (!error.empty()) Log::Error("Can't unpack [{0}]: {1}", filePath, error);
                  OnComplete(error);
              });
}

// The folder may hold the package itself, so it is emptied entry by entry, and fs::equivalent
// compares the files themselves, not the spelling of their paths. Afterwards only regular files
// directly in the folder count: a package with nothing but subfolders fails like an empty one.
void UnPackTask::UnPack(std::stop_token stop) const {
    const fs::path package = Path::ConvertPath(filePath);
    const fs::path folder = Path::ConvertPath(directoryPath);
    fs::create_directories(folder);
    for (const fs::path& leftover : fs::directory_iterator(folder)) {
        if (!fs::equivalent(leftover, package)) fs::remove_all(leftover);
    }

    FilePacker::UnPackAll(package, folder, stop);

    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && !fs::equivalent(entry, package)) files.push_back(entry.path());
    }
    if (files.empty()) throw FormatException("The package holds no file");

    // The disk writes while the processor checks.
    auto flushed = std::async(std::launch::async, [&files] { std::ranges::for_each(files, FlushToDisk); });
    // A package without a list is not checked. When this block throws, the future from std::async
    // waits in its destructor for the flush to end; `files` was declared earlier and is destroyed
    // later, so the reference that the flush holds stays valid.
    if (const auto listed = DistributiveDesc::Load(folder / PackageDescriptorName)) {
        if (const auto* damaged = listed->FindDamaged(folder, stop)) {
            throw FormatException(Format("[{0}] is missing or damaged", damaged->name));
        }
    }
    // Rethrows an error of the flush, which would otherwise be lost.
    flushed.get();
}

void UnZipTask::Start() {
    // The whole folder goes before the unpacking starts, so the package has to lie outside it.
    if (Directory::Exists(directoryPath)) Directory::Delete(directoryPath, true);
    packer.OnCompleteEvent.Subscribe(this,
                                     [this](FilePacker&, const std::string& error) { OnComplete(error); });
    packer.UnPackAsync(filePath, directoryPath);
}

void SaveETagInfoTask::Start() {
    // The tag is copied when the task starts, on the caller's thread, so the worker does not read
    // the string outside the task.
    job.Start([this, firstTag = deliveredTag](auto) { Describe(firstTag).Save(filePath); },
              [this](const std::string& error) {
                  if (!error.empty()) Log::Error(error);
                  OnComplete(error);
              });
}

// The two package lists are compared as text. Unless both exist and are equal, the old tags say
// nothing about the new files, and only `firstTag` is returned. With equal lists, a first tag "b"
// and an old descriptor that names "a" and "b" give "b", "a", since the second "b" is a duplicate.
// An empty first tag still keeps its place at the front.
DistributiveDesc SaveETagInfoTask::Describe(const std::string& firstTag) const {
    DistributiveDesc descriptor{{{name, firstTag}}};
    const auto add = [&](const std::string& tag) {
        if (!tag.empty() && std::ranges::find(descriptor.Data, tag, &DistributiveDesc::FileDesc::md5) ==
                                descriptor.Data.end())
            descriptor.Data.push_back({name, tag});
    };
    const std::string listed = Path::GetDirectoryName(filePath) + "/" + PackageDescriptorName;
    const std::string installed = installedFolder + "/" + PackageDescriptorName;
    if (installedFolder.empty() || !File::Exists(listed) || !File::Exists(installed) ||
        File::ReadAllText(listed) != File::ReadAllText(installed))
        return descriptor;
    try {
        if (const auto before = DistributiveDesc::Load(installedFolder + "/" + InstallDescriptorName)) {
            for (const auto& entry : before->Data) add(entry.md5);
        }
    } catch (const Exception&) {
        // A descriptor that can't be read names nothing.
    }
    if (descriptor.Data.size() > MostTags)
        descriptor.Data.erase(descriptor.Data.begin() + 1, descriptor.Data.end() - (MostTags - 1));
    return descriptor;
}

void DeleteZipFileTask::Start() {
    job.Start([this](auto) { MoveFiles(); },
              [this](const std::string& error) {
                  if (!error.empty()) Log::Error(error + "with install task");
                  OnComplete(error);
              });
}

void DeleteZipFileTask::MoveFiles() const {
    MoveIntoPlace(Path::ConvertPath(tempPath), Path::ConvertPath(resultPath), PackageFileName(directoryName));
}

// The name check and the search for the new descriptor come before the old descriptor is removed,
// so a failure there leaves the old one standing. Files of the old install that the new one lacks
// stay in `target`, since only names found in `source` are replaced.
void MoveIntoPlace(const fs::path& source, const fs::path& target, const std::string& packageFile,
                   bool checkFirst) {
    // The package folder is the install's own: a file or folder in the way of one that it installs is not
    // kept.
    if (fs::exists(fs::symlink_status(target)) && !fs::is_directory(fs::symlink_status(target))) {
        Log::Warning("Replacing [{0}], which is in the way of a package folder", target.string());
        fs::remove(target);
    }
    fs::create_directories(target);
    // The package must not be moved along with its content. fs::remove just returns false when the
    // file is gone already, so a repeated call gets past this line.
    fs::remove(source / packageFile);

    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename();
        if (!fs::is_regular_file(entry.symlink_status()) || name == InstallDescriptorName) continue;
        // The working folder has this name inside the package folder, so the clearing below would
        // delete the very folder that the files are still to be moved from.
        if (name == WorkingFolderName) throw IOException(Format("A file may not be called [{0}]", name));
        // A folder, a link or a FIFO in the way is replaced, and never followed.
        const fs::file_status there = fs::symlink_status(target / name);
        if (fs::exists(there) && !fs::is_regular_file(there)) {
            Log::Warning("Replacing [{0}], which is in the way of an installed file",
                         (target / name).string());
            fs::remove_all(target / name);
        }
        names.push_back(name);
    }
    if (!fs::exists(source / InstallDescriptorName))
        throw IOException(Format("[{0}] has no install descriptor", source.string()));

    // The descriptor goes first, so that a cut-off move never leaves the old one naming new files; whatever
    // stands in its place goes with it.
    const fs::path descriptor = target / InstallDescriptorName;
    const fs::file_status there = fs::symlink_status(descriptor);
    if (fs::exists(there) && !fs::is_regular_file(there)) {
        Log::Warning("Replacing [{0}], which is in the way of an installed file", descriptor.string());
        fs::remove_all(descriptor);
    }
    fs::remove(descriptor);
    FlushToDisk(target);
    // The flush above puts the removal of the old descriptor on disk before the first new file
    // appears. A rename replaces an old file of the same name, and needs both folders on one file
    // system.
    for (const std::string& name : names) fs::rename(source / name, target / name);
    FlushToDisk(target);
    // By now the files moved by an earlier, cut-off call and those moved by this one are together
    // in `target`, so the list is checked there. A failure leaves the new descriptor in `source`
    // and none in `target`.
    if (checkFirst) {
        const auto listed = DistributiveDesc::Load(target / PackageDescriptorName);
        const auto* damaged = listed ? listed->FindDamaged(target) : nullptr;
        if (damaged) throw FormatException(Format("[{0}] is missing or damaged", damaged->name));
    }
    fs::rename(source / InstallDescriptorName, target / InstallDescriptorName);
    FlushToDisk(target);
    fs::remove_all(source);
}

}  // namespace Halvane
