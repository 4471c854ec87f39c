#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace Tovra {

enum class PlatformKind { Desktop, Android };

/// What the platform says of the machine, fixed for the run. A test makes its own.
struct Device {
    /// That of the running engine. Safe to read from any thread.
    static const Device& Current();

    bool IsMobile() const { return platform != PlatformKind::Desktop; }

    PlatformKind platform = PlatformKind::Desktop;

    // Absolute, and without a closing slash.
    std::string persistentFolder;   ///< Kept until the user removes the application.
    std::string cacheFolder;        ///< May be emptied between runs.
    std::string picturesFolder;     ///< Where the user looks for screenshots.
    std::string homeFolder;         ///< Holds the user's desktop, documents and the like.
    std::string applicationFolder;  ///< The installed, read-only data.

    std::string systemLanguage = "English";  ///< Its English name.
    int memoryMegabytes = 8192;
    int graphicsMemoryMegabytes = 2048;

    bool touchSupported = true;
    /// Called by App::OpenUrl; without it nothing opens.
    std::function<void(const std::string& url)> openUrl;

    uint32_t randomSeed = 1;
    std::function<std::chrono::system_clock::time_point()> wallClock = std::chrono::system_clock::now;
};

/// Random numbers for the main thread, from the device's seed.
namespace Random {
/// From `least` to below `limit`; `least` when the range is empty.
int Range(int least, int limit);
float Range(float least, float most);
}  // namespace Random

}  // namespace Tovra
