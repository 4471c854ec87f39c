/*
 * Keeps the application's display wishes for the current run and hands addresses to the device's
 * opener. The setters only store their values, while OpenUrl needs a running engine, since
 * Device::Current throws without one.
 */
#include "engine/device/app_services.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"

namespace Tovra::App {
namespace {

constexpr std::string_view OpenablePrefixes[] = {"http://", "https://", "mailto:", "market://", "/"};

RunLocal<int> targetFrameRate(60);
RunLocal<bool> fullScreen(false);
RunLocal<bool> keepsScreenOn(false);

}  // namespace

void OpenUrl(const std::string& url) {
    const std::string lower = ToLower(url);
    // Compared in lower case, so "MAILTO:" passes as "mailto:" does, while the opener gets the
    // address as it was written.
    if (std::ranges::none_of(OpenablePrefixes, [&](auto prefix) { return lower.starts_with(prefix); })) {
        Log::Warning("Can't open [{0}]: it is no address of a known kind", url);
        return;
    }
    Log::Info("Opening [{0}]", url);
    if (const auto& open = Device::Current().openUrl) open(url);
}

int TargetFrameRate() { return *targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { *targetFrameRate = std::max(framesPerSecond, 1); }

bool IsFullScreen() { return *fullScreen; }
void SetFullScreen(bool on) { *fullScreen = on; }

bool KeepsScreenOn() { return *keepsScreenOn; }
void SetKeepsScreenOn(bool on) { *keepsScreenOn = on; }

}  // namespace Tovra::App
