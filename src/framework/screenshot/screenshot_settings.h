#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "framework/settings/user_settings.h"

namespace Halvane {

enum class ScreenshotFormat { PNG = 0, JPEG = 1 };
enum class PathMacroNames { Desktop = 0, MyDocuments = 5, CurrentProjectFolder = 100 };
enum class ScreenshotPositionLabel { Off = 0, Quaternion = 1, EulerAngles = 2 };

}  // namespace Halvane

template <>
inline constexpr int Tovra::EnumLimit<Halvane::PathMacroNames> = 101;

namespace Halvane {

struct WatermarkImageInfo {
    static void Describe(Class<WatermarkImageInfo>& c);

    bool enabled = true;
    std::string language;  ///< A short name; empty for every language.
    /// Of its top left corner, from the screen's: a share of the screen up to 1, and pixels above that.
    Vec2 position{0};
    std::shared_ptr<Texture> texture;
};

struct WatermarkSettings {
    static void Describe(Class<WatermarkSettings>& c);

    std::vector<WatermarkImageInfo> images;
};

struct PositionLabelingSettings {
    struct LabelStyle {
        static void Describe(Class<LabelStyle>& c);

        float fontSize = 16;
        Vec2 alignment{0, 1};  ///< From (0, 0), bottom left, to (1, 1), top right.
    };

    static void Describe(Class<PositionLabelingSettings>& c);

    LabelStyle labelStyle;
    ScreenshotPositionLabel positionLabel = ScreenshotPositionLabel::Off;
};

struct ScreenshotDeveloperSettings {
    static void Describe(Class<ScreenshotDeveloperSettings>& c);

    /// Those of the built-in content. Throws when they are missing or malformed.
    static ScreenshotDeveloperSettings Load();

    std::string baseName = "Screenshot";
    /// An absolute folder, or one below the user's `savePlace`.
    std::string localFolder;
    /// yyyy, MM, dd, HH, mm and ss, and FFF for the milliseconds without their closing zeros.
    std::string nameFormat = "yyyy-MM-dd_HH-mm-ss-FFF";
    PositionLabelingSettings positionLabeling;
    float quality = 100;
    WatermarkSettings watermark;
};

struct ScreenshotUserSettings final : UserSettings {
    static void Describe(Class<ScreenshotUserSettings>& c);

    /// For a shot taken now, without an extension. Creates the folder, unless `localFolder` is absolute.
    std::string GetTargetFileName(const ScreenshotDeveloperSettings& developerSettings) const;

    ScreenshotFormat format = ScreenshotFormat::PNG;
    bool placeWaterMark = false;
    PathMacroNames savePlace = PathMacroNames::Desktop;
};

struct AudioNotificationSettings final : virtual Entity {
    std::shared_ptr<AudioClip> AfterTaken;
};

}  // namespace Halvane
