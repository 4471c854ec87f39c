/*
 * Plays the shutter sound through an object made on demand, and turns an intent into a share that
 * is logged. StartActivity unpacks the extras for ShowShareSheet, which sets `absent` for
 * TakeAbsence to collect.
 */
#include "platform/stand_in_media.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/app_services.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"

namespace Tovra {

void StandInMedia::PlayShutterSound() {
    if (!shutter) {
        SceneObject& object = SceneObject::Create("ShutterSound");
        // Later shots use the same source through `shutter`, so its object has to survive a change
        // of scene.
        object.KeepAcrossLoads();
        shutter = object.AddComponent<AudioSource>();
        shutter->SetClip(LoadAsset<AudioClip>("sounds/shutter.wav"));
    }
    shutter->Play();
}

void StandInMedia::ShowShareSheet(const std::string& subject, const std::string& text,
                                  const std::string& filePath) {
    Log::Info("Sharing [{0}] [{1}] with the file [{2}]", subject, text, filePath);
    if (!Device::Current().IsMobile() && !filePath.empty()) {
        // For "/pics/a.png" this opens "/pics".
        App::OpenUrl(std::filesystem::path(filePath).parent_path());
    }
    absent = true;
}

void StandInMedia::StartActivity(const Intent& intent) {
    // A copy, since operator[] adds an empty text for an extra that is missing.
    auto extras = intent.extras;
    ShowShareSheet(extras[Intent::ExtraSubject], extras[Intent::ExtraText],
                   Replace(extras[Intent::ExtraStream], "file://", ""));
}

void StandInMedia::SendBroadcast(const Intent& intent) {
    Log::Info("Broadcast {0} [{1}]", intent.action, intent.data);
}

}  // namespace Tovra
