/*
 * Works on folders given as macro paths: converts the path, calls the file system and reports
 * errors through ThrowFileError, while Exists answers false instead. Listings are turned back into
 * macro form, which lets CopyRecursive feed them to the other functions again.
 */
#include "framework/io/directory.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "framework/io/file.h"
#include "framework/io/path.h"

namespace Halvane::Directory {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> List(std::string_view path, fs::file_type kind) {
    const std::string folder = Path::ConvertPath(path);
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != end(entry); entry.increment(error)) {
        // The status is that of a link's target, so a link to a folder counts as a folder. A
        // broken link has its own error code, so it is left out without ending the loop.
        std::error_code brokenLink;
        if (entry->status(brokenLink).type() == kind) paths.push_back(entry->path());
    }
    if (error) ThrowFileError("list", folder, error.value());
    // The directory iterator promises no order.
    std::ranges::sort(paths);
    return Path::RevertConvertPath(std::move(paths));
}

}  // namespace

bool Exists(std::string_view path) {
    std::error_code unreachable;
    return fs::is_directory(Path::ConvertPath(path), unreachable);
}

void CreateDirectory(std::string_view path) {
    const std::string folder = Path::ConvertPath(path);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) ThrowFileError("create", folder, error.value());
}

void Delete(std::string_view path, bool recursive) {
    const std::string folder = Path::ConvertPath(path);
    // rmdir removes nothing but an empty folder, so a file, a missing path or, without recursive,
    // a folder with contents ends in an exception. A recursive call on a missing folder goes that
    // way too.
    if (recursive && Exists(folder)) {
        std::error_code error;
        fs::remove_all(folder, error);
        if (error) ThrowFileError("delete", folder, error.value());
    } else if (rmdir(folder.c_str()) != 0) {
        ThrowFileError("delete", folder);
    }
}

std::vector<std::string> GetDirectories(std::string_view path) {
    return List(path, fs::file_type::directory);
}
std::vector<std::string> GetFiles(std::string_view path) { return List(path, fs::file_type::regular); }

void CopyRecursive(std::string_view sourceFileName, std::string_view destFileName, bool overwrite) {
    if (!Exists(sourceFileName)) return;
    // Comes before the copying, which needs the folder to be there; empty folders are thus copied
    // as well.
    CreateDirectory(destFileName);
    const auto inDest = [&](const std::string& path) {
        return std::string(destFileName) + "/" + Path::GetFileName(path);
    };
    for (const std::string& folder : GetDirectories(sourceFileName)) {
        CopyRecursive(folder, inDest(folder), overwrite);
    }
    // Without overwrite, the first file that already exists throws, and what was copied before it
    // stays.
    for (const std::string& file : GetFiles(sourceFileName)) File::Copy(file, inDest(file), overwrite);
}

}  // namespace Halvane::Directory
