#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Tovra {
namespace {

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    operator int() const { return number; }
    bool Close() { return close(std::exchange(number, -1)) == 0; }

private:
    int number;
};

void WriteAndFlush(const std::string& path, std::span<const uint8_t> content) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file < 0) ThrowFileError("create", path);
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) ThrowFileError("write", path);
        if (written > 0) content = content.subspan(written);
    }
    if (fsync(file) != 0 || !file.Close()) ThrowFileError("flush", path);
}

}  // namespace

void ThrowFileError(std::string_view action, const std::string& path) { ThrowFileError(action, path, errno); }

void ThrowFileError(std::string_view action, const std::string& path, int code) {
    const std::string message =
        Format("Can't {0} \"{1}\": {2}", action, path, std::generic_category().message(code));
    if (code == ENOENT) throw FileNotFoundException(message);
    throw IOException(message);
}

Bytes ReadFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0) ThrowFileError("open", path);
    Bytes content(status.st_size);
    size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = read(file, content.data() + filled, content.size() - filled);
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
        if (std::rename(draft.c_str(), path.c_str()) != 0) ThrowFileError("replace", path);
    } catch (const IOException&) {
        unlink(draft.c_str());
        throw;
    }
    // Makes the rename itself durable. The new content is in place already, so a failure here is not one.
    const Descriptor folder(path.substr(0, path.rfind('/') + 1) + ".", O_RDONLY | O_DIRECTORY);
    if (folder >= 0) fsync(folder);
}

void FlushToDisk(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    // Some file systems can't flush a folder, and say so with EINVAL.
    if (file < 0 || (fsync(file) != 0 && errno != EINVAL)) ThrowFileError("flush", path);
}

bool StaysInsideFolder(std::string_view relativePath) {
    const std::string path = Replace(relativePath, "\\", "/");
    if (path.empty() || path.starts_with('/') || path.find('\0') != path.npos) return false;
    return std::ranges::count(Split(path, '/'), "..") == 0;
}

}  // namespace Tovra
