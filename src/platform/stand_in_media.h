#pragma once

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/device/media_services.h"

namespace Tovra {

/// Stands in for a phone's media services, and sends nothing anywhere. The user's pictures folder takes the
/// place of "/sdcard/DCIM/Screenshots/". A share is logged, and on a desktop the folder with its file is
/// opened.
class StandInMedia final : public MediaServices {
public:
    void PlayShutterSound() override;
    void ShowShareSheet(const std::string& subject, const std::string& text,
                        const std::string& filePath) override;
    void StartActivity(const Intent& intent) override;
    void SendBroadcast(const Intent& intent) override;

    /// True once after each share: the application then spends a frame in the background.
    bool TakeAbsence() { return std::exchange(absent, false); }

private:
    Ref<AudioSource> shutter;
    bool absent = false;
};

}  // namespace Tovra
