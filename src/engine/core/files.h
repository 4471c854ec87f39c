#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tovra {

using Bytes = std::vector<uint8_t>;

inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

/// Throws the error of the last system call on `path`: FileNotFoundException or IOException.
[[noreturn]] void ThrowFileError(std::string_view action, const std::string& path);
/// The same for an error number that is already known.
[[noreturn]] void ThrowFileError(std::string_view action, const std::string& path, int code);

/// An open file, closed when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int Get() const { return number; }
    /// The caller closes it now.
    int Release();
    /// False when the file system reports, as the file closes, that the last bytes did not reach it.
    bool Close();

private:
    int number;
};

/// Opens a file of a folder that others may write to, such as the data folder: never through a link, and
/// without waiting for the other end of a FIFO or for a device. `flags` are those of open(2). A link, FIFO,
/// device or folder in the file's place is refused with a warning, as a FileNotFoundException; with O_CREAT
/// it is removed, with a warning, and a new file takes its place. The flags come from <fcntl.h>.
FileDescriptor OpenFile(const std::string& path, int flags);

/// What ReadFile takes at most where the caller sets no smaller bound: half of what the program may use.
constexpr size_t LargestFileRead = size_t{256} << 20;

/// The bytes of a regular file, opened as OpenFile does. A file larger than `largest` is an IOException,
/// and is not read.
Bytes ReadFile(const std::string& path, size_t largest = LargestFileRead);

/// Writes beside the target, flushes, and renames over it. Whether it throws or the power fails, the path
/// holds either all of the old content or all of the new. The draft is always a new file of its own, made
/// where none was; a link, FIFO or folder at the target is replaced, never followed.
void WriteFileAtomically(const std::string& path, std::span<const uint8_t> content);

/// Adds to the end of a file, opened as OpenFile does with O_CREAT. A file that would grow beyond `largest`
/// is started again, with a warning.
void AppendToFile(const std::string& path, std::span<const uint8_t> content, size_t largest);

/// Makes a folder of the application's own below the data folder, with any that are missing above it. A link,
/// file or anything else in its place is replaced, with a warning, by a new folder: what is kept there never
/// leads out of the data folder. The folders above it are taken as they are.
void MakeOwnFolder(const std::string& path);

/// Waits until a file, or the list of a folder's entries, is on the disk.
void FlushToDisk(const std::string& path);

/// Whether a name from outside, appended to a folder, stays inside that folder.
bool StaysInsideFolder(std::string_view relativePath);

}  // namespace Tovra
