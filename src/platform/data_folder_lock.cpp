#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/exception.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Tovra {

std::optional<DataFolderLock> DataFolderLock::Take(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "/" + FileName;
    int descriptor = -1;
    std::string whyNot;
    try {
        descriptor = OpenFile(path, O_RDWR | O_CREAT).Release();
    } catch (const IOException& error) {
        whyNot = error.what();
        try {
            // A lock needs no writing, so a folder that has turned read-only can still be held.
            descriptor = OpenFile(path, O_RDONLY).Release();
        } catch (const IOException&) {
            // That fails for want of the file that the first try could not make, which says why.
        }
    }
    if (descriptor < 0) {
        // Whatever keeps the lock from being made keeps a second run from writing there too.
        Log::Warning("Can't make the lock [{0}]: {1}", path, whyNot);
        return DataFolderLock(-1);
    }
    // A lock of the open file, not of the process: a child that inherited it would hold it too, but the
    // descriptor is closed on exec.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        return std::nullopt;
    }
    return DataFolderLock(descriptor);
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace Tovra
