#pragma once

#include <cstdio>
#include <memory>

#include "engine/core/exception.h"
#include "engine/core/files.h"
#include "framework/prelude.h"

namespace Halvane {

enum class FileMode {
    CreateNew,  ///< Fails when the file exists.
    Create,     ///< Empties a file that exists.
    Open,
    OpenOrCreate,
    Append
};

enum class FileAccess { Read, Write, ReadWrite };

struct EndOfStreamException : IOException {
    using IOException::IOException;
};

/// Buffered bytes of a file or of memory. Every failure throws an IOException that names the file.
class Stream {
public:
    /// `path` has no macro; File::FileStream takes one that may.
    Stream(std::string path, FileMode mode, FileAccess access);
    /// Reads `bytes`, which must outlive it.
    explicit Stream(std::span<const uint8_t> bytes);

    /// Fills less than the buffer only at the end. Gives the count.
    size_t Read(std::span<uint8_t> buffer);
    void Write(std::span<const uint8_t> bytes);

    int64_t Length();
    int64_t Position();

    /// A writer ends with this, for the destructor cannot report that the last bytes did not fit on the disk.
    void Close();

private:
    std::string path;
    std::unique_ptr<FILE, int (*)(FILE*)> file{nullptr, &std::fclose};
};

}  // namespace Halvane
