/*
 * Builds the path of a shot and describes the settings records field by field. The developer
 * settings come from a built-in JSON file, while the user settings choose the place to save to.
 * GetTargetFileName joins the two: the clock fills in the name's pattern, and the folder is either
 * the developer's absolute one or lies below the user's place.
 */
#include "framework/screenshot/screenshot_settings.h"

#include <ctime>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "framework/io/directory.h"
#include "framework/io/path.h"

namespace Halvane {
namespace {

// Takes assets from the built-in content and refuses unknown keys, so a misspelt name in the JSON
// is not silently skipped.
struct BuiltInContext final : ReadContext {
    AssetSource& Assets() override { return Assets::BuiltIn(); }
    bool RejectsUnknownKeys() const override { return true; }
};

// Letters are replaced wherever they stand, and case matters: MM is the month and mm the minutes,
// while literal text such as "class" would have its ss turned into seconds.
std::string FormatNow(std::string pattern) {
    using namespace std::chrono;
    // Read once, so that the seconds and the milliseconds belong to the same instant.
    const system_clock::time_point now = Device::Current().wallClock();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);

    // The calendar structure counts years from 1900 and months from 0, hence the two additions.
    const std::pair<const char*, int> numbers[] = {{"yyyy", local.tm_year + 1900}, {"MM", local.tm_mon + 1},
                                                   {"dd", local.tm_mday},          {"HH", local.tm_hour},
                                                   {"mm", local.tm_min},           {"ss", local.tm_sec}};
    for (const auto& [letters, number] : numbers)
        pattern = Replace(pattern, letters, Format("{0:D2}", number));

    // 120 ms gives "120" and then "12", and 5 ms stays "005". At 0 ms nothing is left, and a name
    // in the default pattern ends with its dash.
    std::string fraction =
        Format("{0:D3}", duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    while (fraction.ends_with('0')) fraction.pop_back();
    return Replace(pattern, "FFF", fraction);
}

std::string FolderOf(PathMacroNames place) {
    switch (place) {
        case PathMacroNames::Desktop: return Path::DesktopPath;
        case PathMacroNames::MyDocuments: return Path::MyDocumentsPath;
        case PathMacroNames::CurrentProjectFolder: return Format("{0}/..", Path::TovraAppDataPath);
    }
    // Reached by a number that has no enumerator, such as 7.
    Log::Warning("unrecognized save target path {0}. used application data path", static_cast<int>(place));
    return Path::ApplicationDataPath;
}

}  // namespace

void WatermarkImageInfo::Describe(Class<WatermarkImageInfo>& c) {
    c.Field<&WatermarkImageInfo::enabled>("enabled");
    c.Field<&WatermarkImageInfo::language>("language");
    c.Field<&WatermarkImageInfo::position>("position");
    c.Field<&WatermarkImageInfo::texture>("texture");
}

void WatermarkSettings::Describe(Class<WatermarkSettings>& c) {
    c.Field<&WatermarkSettings::images>("images");
}

void PositionLabelingSettings::LabelStyle::Describe(Class<LabelStyle>& c) {
    c.Field<&LabelStyle::fontSize>("fontSize");
    c.Field<&LabelStyle::alignment>("alignment");
}

void PositionLabelingSettings::Describe(Class<PositionLabelingSettings>& c) {
    c.Field<&PositionLabelingSettings::labelStyle>("labelStyle");
    c.Field<&PositionLabelingSettings::positionLabel>("positionLabel");
}

void ScreenshotDeveloperSettings::Describe(Class<ScreenshotDeveloperSettings>& c) {
    c.Field<&ScreenshotDeveloperSettings::baseName>("baseName");
    c.Field<&ScreenshotDeveloperSettings::localFolder>("localFolder");
    c.Field<&ScreenshotDeveloperSettings::nameFormat>("nameFormat");
    c.Field<&ScreenshotDeveloperSettings::positionLabeling>("positionLabeling");
    c.Field<&ScreenshotDeveloperSettings::quality>("quality");
    c.Field<&ScreenshotDeveloperSettings::watermark>("watermark");
}

ScreenshotDeveloperSettings ScreenshotDeveloperSettings::Load() {
    ScreenshotDeveloperSettings settings;
    BuiltInContext context;
    ReadValue(settings, LoadAsset<JsonAsset>("resources/ScreenshotDeveloperSettings.json")->value, context);
    return settings;
}

void ScreenshotUserSettings::Describe(Class<ScreenshotUserSettings>& c) {
    // The settings manager looks for this mark when the application quits, and saves the records
    // that carry it.
    c.Attribute(SaveOnAppQuit{});
    c.Field<&ScreenshotUserSettings::format>("format");
    c.Field<&ScreenshotUserSettings::placeWaterMark>("placeWaterMark");
    c.Field<&ScreenshotUserSettings::savePlace>("savePlace");
}

std::string ScreenshotUserSettings::GetTargetFileName(
    const ScreenshotDeveloperSettings& developerSettings) const {
    // At 07:08:09.120, the pattern HH-mm-ss-FFF and the base name "Shot" give "Shot_07-08-09-12".
    const std::string name = developerSettings.baseName + "_" + FormatNow(developerSettings.nameFormat);
    const std::string& localFolder = developerSettings.localFolder;
    // An absolute folder overrides savePlace. It is not created here, so it has to exist before
    // the file is written.
    if (!localFolder.empty() && Path::IsPathRooted(localFolder)) {
        return localFolder + (localFolder.ends_with('/') ? "" : "/") + name;
    }
    const std::string folder = FolderOf(savePlace) + "/" + localFolder;
    Directory::CreateDirectory(folder);
    return Path::Combine(folder, name);
}

}  // namespace Halvane
