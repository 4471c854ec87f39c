/*
 * Works on single files given as macro paths: converts the path, makes the system call and reports
 * failure through ThrowFileError. Text functions go through those for bytes. The time functions
 * share TimesOf, and the local ones shift the UTC result.
 */
#include "framework/io/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/format.h"
#include "framework/io/path.h"

namespace Halvane::File {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

struct statx TimesOf(std::string_view path) {
    const std::string file = Path::ConvertPath(path);
    struct statx status {};
    // Flags of 0 follow a link, so the times are those of its target. The creation time is a
    // request that the file system may leave unmet, as stx_mask then shows.
    if (statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &status) != 0)
        ThrowFileError("find", file);
    return status;
}

local_seconds ToLocal(sys_seconds time) {
    const std::time_t count = system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&count, &local);
    // tm_gmtoff is the offset in force at that moment, summer time included, not the one of today.
    // With an offset of 3600, second 1000 becomes 4600.
    return local_seconds(seconds(count + local.tm_gmtoff));
}

}  // namespace

Stream FileStream(std::string_view path, FileMode mode, FileAccess access) {
    return {Path::ConvertPath(path), mode, access};
}

bool Exists(std::string_view path) {
    std::error_code unreachable;
    return fs::is_regular_file(Path::ConvertPath(path), unreachable);
}

void Delete(std::string_view path) {
    const std::string file = Path::ConvertPath(path);
    // unlink refuses a folder, which therefore ends in an exception.
    if (unlink(file.c_str()) != 0 && errno != ENOENT) ThrowFileError("delete", file);
}

void Copy(std::string_view sourceFileName, std::string_view destFileName, bool overwrite) {
    const std::string source = Path::ConvertPath(sourceFileName);
    const std::string dest = Path::ConvertPath(destFileName);
    std::error_code error;
    fs::copy_file(source, dest, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none,
                  error);
    if (error) ThrowFileError(Format("copy \"{0}\" to", source), dest, error.value());
}

void Move(std::string_view sourceFileName, std::string_view destFileName) {
    const std::string source = Path::ConvertPath(sourceFileName);
    const std::string dest = Path::ConvertPath(destFileName);
    const std::string action = Format("move \"{0}\" to", source);
    // rename would silently replace an existing file, so this check has to come first.
    if (Exists(dest)) ThrowFileError(action, dest, EEXIST);
    if (std::rename(source.c_str(), dest.c_str()) == 0) return;
    // EXDEV means that the paths lie on different file systems, which rename cannot cross. The
    // source is deleted after the copy, so a failed copy leaves it in place.
    if (errno != EXDEV) ThrowFileError(action, dest);
    // Both paths are converted a second time inside these calls, which relies on ConvertPath
    // leaving a converted path as it is.
    Copy(source, dest, false);
    Delete(source);
}

Bytes ReadAllBytes(std::string_view path, size_t largest) {
    return ReadFile(Path::ConvertPath(path), largest);
}
std::string ReadAllText(std::string_view path, size_t largest) {
    // The string takes its copy before the temporary bytes are destroyed.
    return std::string(AsText(ReadAllBytes(path, largest)));
}

void WriteAllBytes(std::string_view path, std::span<const uint8_t> bytes) {
    WriteFileAtomically(Path::ConvertPath(path), bytes);
}

void WriteAllText(std::string_view path, std::string_view contents) {
    WriteAllBytes(path, AsBytes(contents));
}

sys_seconds GetCreationTimeUtc(std::string_view path) {
    const struct statx status = TimesOf(path);
    // The bit is set when the creation time was filled in; otherwise the last write stands in.
    // Fractions of a second are dropped.
    return sys_seconds(seconds((status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime).tv_sec));
}

sys_seconds GetLastWriteTimeUtc(std::string_view path) {
    return sys_seconds(seconds(TimesOf(path).stx_mtime.tv_sec));
}

local_seconds GetCreationTime(std::string_view path) { return ToLocal(GetCreationTimeUtc(path)); }
local_seconds GetLastWriteTime(std::string_view path) { return ToLocal(GetLastWriteTimeUtc(path)); }

}  // namespace Halvane::File
