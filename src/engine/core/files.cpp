#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Tovra {
namespace {

const char* KindOf(mode_t mode) {
    if (S_ISREG(mode)) return "file";
    if (S_ISLNK(mode)) return "link";
    if (S_ISDIR(mode)) return "folder";
    if (S_ISFIFO(mode)) return "FIFO";
    if (S_ISSOCK(mode)) return "socket";
    return "device";
}

/// Removes what stands at `path`, which is not what is `wanted` there: a link without what it leads to, a
/// folder with all that is in it.
void RemoveInTheWay(const std::string& path, const struct stat& status, const char* wanted = "file") {
    Log::Warning("\"{0}\" is a {1}, not a {2}: it is replaced", path, KindOf(status.st_mode), wanted);
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) ThrowFileError("replace", path, error.value());
}

void WriteAll(const FileDescriptor& file, const std::string& path, std::span<const uint8_t> content) {
    while (!content.empty()) {
        const ssize_t written = write(file.Get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) ThrowFileError("write", path);
        if (written > 0) content = content.subspan(written);
    }
}

void WriteAndFlush(const std::string& path, std::span<const uint8_t> content) {
    // A draft that a run cut short left behind, or anything else found there, goes first: the draft is
    // always a file of its own making.
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) {
        if (S_ISREG(status.st_mode)) {
            if (unlink(path.c_str()) != 0 && errno != ENOENT) ThrowFileError("replace", path);
        } else {
            RemoveInTheWay(path, status);
        }
    }
    FileDescriptor file = OpenFile(path, O_WRONLY | O_CREAT | O_EXCL);
    WriteAll(file, path, content);
    if (fsync(file.Get()) != 0 || !file.Close()) ThrowFileError("flush", path);
}

}  // namespace

void ThrowFileError(std::string_view action, const std::string& path) { ThrowFileError(action, path, errno); }

void ThrowFileError(std::string_view action, const std::string& path, int code) {
    const std::string message =
        Format("Can't {0} \"{1}\": {2}", action, path, std::generic_category().message(code));
    if (code == ENOENT) throw FileNotFoundException(message);
    throw IOException(message);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (number >= 0) close(number);
        number = other.Release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (number >= 0) close(number);
}

int FileDescriptor::Release() { return std::exchange(number, -1); }

bool FileDescriptor::Close() { return close(Release()) == 0; }

FileDescriptor OpenFile(const std::string& path, int flags) {
    // Something may be put in the file's place between the look and the opening; then it is looked at
    // again, and a place that keeps changing is given up.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat status {};
        if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
            if (!(flags & O_CREAT)) {
                const std::string reason =
                    Format("\"{0}\" is a {1}, not a file: it is ignored", path, KindOf(status.st_mode));
                Log::Warning("{0}", reason);
                throw FileNotFoundException(reason);
            }
            RemoveInTheWay(path, status);
        }
        FileDescriptor file(open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
        if (file.Get() < 0) {
            // A link, a FIFO without a reader, a folder: something else has taken the place.
            if (errno == ELOOP || errno == ENXIO || errno == EISDIR || errno == EWOULDBLOCK) continue;
            ThrowFileError("open", path);
        }
        if (fstat(file.Get(), &status) != 0) ThrowFileError("open", path);
        if (S_ISREG(status.st_mode)) return file;
    }
    throw IOException(Format("Can't open \"{0}\": something else keeps taking its place", path));
}

Bytes ReadFile(const std::string& path, size_t largest) {
    const FileDescriptor file = OpenFile(path, O_RDONLY);
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) ThrowFileError("open", path);
    if (static_cast<uint64_t>(status.st_size) > largest) {
        throw IOException(Format("\"{0}\" is larger than {1} bytes: it is not read", path, largest));
    }
    Bytes content(status.st_size);
    size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = read(file.Get(), content.data() + filled, content.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) ThrowFileError("read", path);
        if (count > 0) filled += count;
    }
    content.resize(filled);
    return content;
}

void WriteFileAtomically(const std::string& path, std::span<const uint8_t> content) {
    const std::string draft = path + ".tmp";
    try {
        WriteAndFlush(draft, content);
        // A rename replaces a link, a FIFO or a device, and follows none; only a folder stands in its way.
        if (struct stat status{}; lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            RemoveInTheWay(path, status);
        }
        if (std::rename(draft.c_str(), path.c_str()) != 0) ThrowFileError("replace", path);
    } catch (const IOException&) {
        unlink(draft.c_str());
        throw;
    }
    // Makes the rename itself durable. The new content is in place already, so a failure here is not one.
    const FileDescriptor folder(
        open((path.substr(0, path.rfind('/') + 1) + ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) fsync(folder.Get());
}

void AppendToFile(const std::string& path, std::span<const uint8_t> content, size_t largest) {
    const FileDescriptor file = OpenFile(path, O_WRONLY | O_CREAT | O_APPEND);
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) ThrowFileError("open", path);
    if (static_cast<uint64_t>(status.st_size) + content.size() > largest) {
        Log::Warning("\"{0}\" would grow beyond {1} bytes: it is started again", path, largest);
        if (ftruncate(file.Get(), 0) != 0) ThrowFileError("empty", path);
    }
    WriteAll(file, path, content);
}

void MakeOwnFolder(const std::string& path) {
    std::string folder = path;
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    if (struct stat status{}; lstat(folder.c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
        RemoveInTheWay(folder, status, "folder");
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) ThrowFileError("create", folder, error.value());
}

void FlushToDisk(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // Some file systems can't flush a folder, and say so with EINVAL.
    if (file.Get() < 0 || (fsync(file.Get()) != 0 && errno != EINVAL)) ThrowFileError("flush", path);
}

bool StaysInsideFolder(std::string_view relativePath) {
    const std::string path = Replace(relativePath, "\\", "/");
    if (path.empty() || path.starts_with('/') || path.find('\0') != path.npos) return false;
    return std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace Tovra
