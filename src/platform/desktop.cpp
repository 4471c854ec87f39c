#include "platform/desktop.h"

#include <SDL.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/exception.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Tovra {

namespace fs = std::filesystem;

namespace {

// clang-format off
constexpr std::pair<std::string_view, const char*> Languages[] = {
    {"ar", "Arabic"}, {"cs", "Czech"}, {"da", "Danish"}, {"de", "German"}, {"el", "Greek"},
    {"es", "Spanish"}, {"fi", "Finnish"}, {"fr", "French"}, {"he", "Hebrew"}, {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"nl", "Dutch"},
    {"pl", "Polish"}, {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"}, {"sv", "Swedish"},
    {"th", "Thai"}, {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};
// clang-format on

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path Home() {
    const fs::path home = Environment("HOME");
    if (!home.is_absolute()) throw Exception("HOME is not set: choose a folder with --data-dir");
    return home;
}

fs::path XdgFolder(const char* variable, const char* belowHome) {
    const fs::path chosen = Environment(variable);
    return chosen.is_absolute() ? chosen : Home() / belowHome;
}

fs::path PicturesFolder() {
    constexpr std::string_view Prefix = "XDG_PICTURES_DIR=\"";
    std::ifstream file(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(Prefix) || !line.ends_with('"')) continue;
        line.pop_back();
        const fs::path folder = Replace(line.erase(0, Prefix.size()), "$HOME", Home().string());
        if (folder.is_absolute()) return folder;
    }
    return Home() / "Pictures";
}

std::string Made(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A disk that is full or can't be written is the visitor's to mend, and the application's window says so;
    // a folder that can't be at all, as below a file, is a mistake in the command line.
    const bool diskTrouble = error.value() == ENOSPC || error.value() == EDQUOT || error.value() == EROFS ||
                             error.value() == EACCES || error.value() == EPERM;
    if (error && !diskTrouble)
        throw IOException(Format("Can't make the folder {0}: {1}", folder.string(), error.message()));
    if (error) Log::Warning("Can't make the folder {0}: {1}", folder.string(), error.message());
    return folder.lexically_normal();
}

std::string UserLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Environment(name); !locale.empty()) return locale;
    }
    return "";
}

}  // namespace

Device DescribeDesktop(const std::string& applicationName, const std::string& dataFolder) {
    Device device;
    if (dataFolder.empty()) {
        device.persistentFolder = Made(XdgFolder("XDG_DATA_HOME", ".local/share") / ToLower(applicationName));
        device.cacheFolder = Made(XdgFolder("XDG_CACHE_HOME", ".cache") / ToLower(applicationName));
        device.picturesFolder = (PicturesFolder() / applicationName).lexically_normal();
        device.homeFolder = Home();
    } else {
        const fs::path root = fs::absolute(dataFolder);
        device.persistentFolder = Made(root / "persistent");
        device.cacheFolder = Made(root / "cache");
        // Made only when a shot is saved, so that what is in its way costs that shot and not the start.
        device.picturesFolder = (root / "pictures").lexically_normal();
        device.homeFolder = (root / "home").lexically_normal();
    }
    device.applicationFolder = fs::read_symlink("/proc/self/exe").parent_path();
    device.systemLanguage = LanguageOfLocale(UserLocale());
    device.memoryMegabytes = SDL_GetSystemRAM();
    // OpenGL ES has no way to ask. A quarter is what graphics that share the main memory usually get.
    device.graphicsMemoryMegabytes = device.memoryMegabytes / 4;
    device.randomSeed = std::random_device()();
    device.openUrl = OpenInBrowser;
    return device;
}

std::string LanguageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [known, name] : Languages) {
        if (known == code) return name;
    }
    return "English";
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Can't open [{0}]: {1}", url, SDL_GetError());
}

}  // namespace Tovra
