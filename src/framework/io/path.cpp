#include "framework/io/path.h"

#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/core/exception.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"

namespace Halvane::Path {
namespace {

namespace fs = std::filesystem;

struct Macro {
    /// Empty where the device has none.
    std::string Folder() const {
        if (!base) return suffix;
        const std::string& folder = Device::Current().*base;
        return folder.empty() ? "" : prefix + folder + suffix;
    }

    std::string_view text;
    std::string Device::*base = nullptr;
    const char* suffix = "";
    const char* prefix = "";
};

// Of two macros for one folder, the earlier is the one that paths are given back with.
constexpr Macro pathsTable[] = {
    {DesktopPath, &Device::homeFolder, "/Desktop"},
    {ProgramsPath},
    {PersonalPath, &Device::homeFolder, "/Documents"},
    {MyDocumentsPath, &Device::homeFolder, "/Documents"},
    {FavoritesPath},
    {StartupPath},
    {RecentPath},
    {SendtoPath},
    {StartMenuPath},
    {MyMusicPath, &Device::homeFolder, "/Music"},
    {MyComputerPath},
    {DesktopDirectoryPath, &Device::homeFolder, "/Desktop"},
    {TemplatesPath, &Device::homeFolder, "/Templates"},
    {ApplicationDataPath, &Device::homeFolder, "/.config"},
    {LocalApplicationDataPath, &Device::homeFolder, "/.local/share"},
    {InternetCachePath},
    {CookiesPath},
    {HistoryPath},
    {CommonApplicationDataPath, nullptr, "/usr/share"},
    {SystemPath},
    {ProgramFilesPath},
    {MyPicturesPath, &Device::picturesFolder},
    {CommonProgramFilesPath},
    {TovraAppDataPath, &Device::applicationFolder},
    {PersistentPath, &Device::persistentFolder},
    {BuildDataPath, &Device::persistentFolder, "/BuildData"},
    {CachePath, &Device::cacheFolder},
    {StaticPath, &Device::applicationFolder, "!/assets", "jar:file://"},
    {StreamingAssetsPath, &Device::applicationFolder, "!/assets", "jar:file://"},
    {TempPathFolder, &Device::cacheFolder},
};

fs::path Expanded(std::string_view path) { return ConvertPath(path); }

}  // namespace

std::string ConvertPath(std::string_view path) {
    if (!path.starts_with("($")) return ConvertSeparators(path);
    for (const Macro& macro : pathsTable) {
        if (!path.starts_with(macro.text)) continue;
        std::string folder = macro.Folder();
        if (!folder.empty()) return ConvertSeparators(folder.append(path.substr(macro.text.size())));
    }
    throw FileNotFoundException("Can't convert path " + std::string(path));
}

std::string RevertConvertPath(std::string_view path) {
    std::string_view best;
    size_t longest = 0;
    for (const Macro& macro : pathsTable) {
        if (const std::string folder = macro.Folder(); folder.size() > longest && path.starts_with(folder)) {
            best = macro.text;
            longest = folder.size();
        }
    }
    return std::string(best) + ConvertSeparators(path.substr(longest));
}

std::vector<std::string> RevertConvertPath(std::vector<std::string> paths) {
    for (std::string& path : paths) path = RevertConvertPath(path);
    return paths;
}

std::string ConvertSeparators(std::string_view path) { return Replace(path, "\\", "/"); }

std::string Combine(std::string_view path1, std::string_view path2) {
    return RevertConvertPath((path2.empty() ? Expanded(path1) : Expanded(path1) / Expanded(path2)).native());
}

std::string GetDirectoryName(std::string_view path) {
    return RevertConvertPath(Expanded(path).parent_path().native());
}

std::string GetFileName(std::string_view path) { return Expanded(path).filename(); }
std::string GetFileNameWithoutExtension(std::string_view path) { return Expanded(path).stem(); }
bool IsPathRooted(std::string_view path) { return Expanded(path).is_absolute(); }
std::string GetFullPath(std::string_view path) { return fs::absolute(Expanded(path)).lexically_normal(); }
std::string GetPathRoot(std::string_view path) { return Expanded(path).root_path(); }

std::string GetExtension(std::string_view path) { return fs::path(ConvertSeparators(path)).extension(); }
bool HasExtension(std::string_view path) { return GetExtension(path).size() > 1; }

std::string ChangeExtension(std::string_view path, std::string_view extension) {
    return fs::path(ConvertSeparators(path)).replace_extension(extension);
}

std::string GetRandomFileName() {
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz012345";
    std::random_device random;
    std::string name = "????????.???";
    for (char& c : name) {
        if (c == '?') c = Letters[random() % Letters.size()];
    }
    return name;
}

std::string GetTempPath() { return fs::temp_directory_path() / ""; }

std::string GetTempFileName() {
    std::string path = GetTempPath() + "tmpXXXXXX";
    const int file = mkstemp(path.data());
    if (file < 0) ThrowFileError("create", path);
    close(file);
    return path;
}

std::string GetInvalidFileNameChars() { return {'\0', '/', '\\'}; }
std::string GetInvalidPathChars() { return {'\0'}; }

}  // namespace Halvane::Path
