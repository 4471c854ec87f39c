#include "framework/io/stream.h"

#include <fcntl.h>
#include <unistd.h>

namespace Halvane {

Stream::Stream(std::string filePath, FileMode mode, FileAccess access) : path(std::move(filePath)) {
    constexpr int ModeFlags[] = {O_CREAT | O_EXCL, O_CREAT | O_TRUNC, 0, O_CREAT, O_CREAT | O_APPEND};
    constexpr int AccessFlags[] = {O_RDONLY, O_WRONLY, O_RDWR};
    constexpr const char* AccessTexts[] = {"r", "w", "r+"};

    const int descriptor = OpenFile(path, ModeFlags[int(mode)] | AccessFlags[int(access)]).Release();
    file.reset(fdopen(descriptor, AccessTexts[int(access)]));
    if (!file) {
        close(descriptor);
        ThrowFileError("open", path);
    }
}

Stream::Stream(std::span<const uint8_t> bytes) : path("memory") {
    file.reset(fmemopen(const_cast<uint8_t*>(bytes.data()), bytes.size(), "r"));
    if (!file) ThrowFileError("open", path);
}

size_t Stream::Read(std::span<uint8_t> buffer) {
    if (buffer.empty()) return 0;
    const size_t count = std::fread(buffer.data(), 1, buffer.size(), file.get());
    if (count < buffer.size() && std::ferror(file.get())) ThrowFileError("read", path);
    return count;
}

void Stream::Write(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) < bytes.size()) ThrowFileError("write", path);
}

int64_t Stream::Length() {
    const int64_t position = Position();
    if (fseeko(file.get(), 0, SEEK_END) != 0) ThrowFileError("seek in", path);
    const int64_t length = Position();
    if (fseeko(file.get(), position, SEEK_SET) != 0) ThrowFileError("seek in", path);
    return length;
}

int64_t Stream::Position() {
    const int64_t position = ftello(file.get());
    if (position < 0) ThrowFileError("seek in", path);
    return position;
}

void Stream::Close() {
    if (file && std::fclose(file.release()) != 0) ThrowFileError("write", path);
}

}  // namespace Halvane
