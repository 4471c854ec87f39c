#pragma once

#include <map>
#include <memory>
#include <string>

namespace Tovra {

/// A request to other applications.
struct Intent {
    static constexpr const char* ActionSend = "ACTION_SEND";
    static constexpr const char* ActionScanFile = "ACTION_MEDIA_SCANNER_SCAN_FILE";

    static constexpr const char* ExtraSubject = "EXTRA_SUBJECT";
    static constexpr const char* ExtraTitle = "EXTRA_TITLE";
    static constexpr const char* ExtraText = "EXTRA_TEXT";
    static constexpr const char* ExtraStream = "EXTRA_STREAM";

    std::string action;
    std::string type;
    std::string data;
    std::map<std::string, std::string> extras;
    /// When given, the user picks the application from a list with this title.
    std::string chooserTitle;
};

/// What the system offers around pictures: its gallery, its shutter sound and sharing. The application is
/// paused while another one handles a share, and resumed when the user comes back.
class MediaServices {
public:
    /// Those of the run. Until the platform supplies its own, they do nothing.
    static MediaServices& Current();
    static void Use(std::shared_ptr<MediaServices> services);

    virtual ~MediaServices() = default;

    /// With a closing slash. It may not exist yet.
    virtual std::string GalleryFolder() const;

    virtual void PlayShutterSound() {}
    virtual void ShowShareSheet(const std::string& /*subject*/, const std::string& /*text*/,
                                const std::string& /*filePath*/) {}
    virtual void StartActivity(const Intent& /*intent*/) {}
    virtual void SendBroadcast(const Intent& /*intent*/) {}
};

}  // namespace Tovra
