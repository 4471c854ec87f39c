/*
 * Draws watermarks and the camera's pose through the GUI, and plays a sound from a scene object
 * made for it. The placer works between Init, which fixes the camera and the picture's size, and
 * Done, which clears the camera; it draws nothing for another camera. The label keeps no state and
 * reads the pose afresh at each call. The sound's object stays until Release gives it a behaviour
 * that waits for silence.
 */
#include "framework/screenshot/screenshot_extras.h"

#include "engine/audio/audio_source.h"
#include "engine/core/run_local.h"
#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/render/gui.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/painter.h"

namespace Halvane {
namespace {

constexpr float LabelHeight = 50;

// Shared by the placers, so a language without watermarks is logged once and not after each
// rendered picture.
RunLocal<bool> missingWatermarksReported(false);

/// Removes its object once that has fallen silent.
class DestroyWhenSilent final : public Behaviour {
    void OnUpdate() override {
        // Needs an AudioSource on the same object, which NotifyComplited adds before Release can
        // attach this behaviour.
        if (!Object().GetComponent<AudioSource>()->IsPlaying()) Object().Destroy();
    }
};

}  // namespace

void WatermakrsPlacer::Init(Ref<Camera> camera) { Init(camera, Screen::Width(), Screen::Height()); }

void WatermakrsPlaserImpl::Describe(Class<WatermakrsPlaserImpl>& c) {
    c.Inject<&WatermakrsPlaserImpl::localization>("localization");
}

void WatermakrsPlaserImpl::Init(Ref<Camera> camera, int screenshotWidth, int screenshotHeight) {
    screenshotCamera = camera;
    size = {screenshotWidth, screenshotHeight};
    // Drops the shift of an earlier picture, so SetShift has to follow Init.
    offset = {0, 0};
}

void WatermakrsPlaserImpl::CameraPostRender(const Camera& camera) {
    if (&camera != screenshotCamera.Get() || Settings.images.empty()) return;
    if (!localization || !localization->CurrentLanguage()) {
        Log::Warning("Can't place watermark. No localization or current language not set.");
        return;
    }
    const std::string language = ToLower(localization->CurrentLanguage()->shortName);
    bool present = false;
    for (const WatermarkImageInfo& image : Settings.images) {
        if (!image.language.empty() && !EqualsIgnoreCase(image.language, language)) continue;
        // Set before the next check, so a disabled image or one without a texture still keeps the
        // message away.
        present = true;
        if (image.texture && image.enabled) Draw(image);
    }
    if (!present && !std::exchange(*missingWatermarksReported, true)) {
        Log::Info("Watermarks not present for current language ShortName [{0}]", language);
    }
}

void WatermakrsPlaserImpl::Draw(const WatermarkImageInfo& image) const {
    Vec2 corner = image.position;
    for (const int axis : {0, 1}) {
        // Each axis is judged alone: in a 1920x1080 picture, position (0.5, 20) becomes (960, 20).
        // A 1 means the whole extent, not one pixel.
        if (corner[axis] <= 1) corner[axis] *= size[axis];
    }
    // After SetShift(100, 50) the offset is (-100, 50), which moves a corner at (960, 20) to (860,
    // 70). The texture keeps its own size.
    Gui::DrawTexture({corner + offset, {image.texture->Width(), image.texture->Height()}}, *image.texture);
}

void ScreenshotPositionLabelingImpl::OnGUIHandler(const Camera& camera) {
    if (Settings.positionLabel == ScreenshotPositionLabel::Off) return;
    const Vec3 position = camera.Object().Position();
    const Quat rotation = camera.Object().Rotation();
    const Vec3 angles = ToEuler(rotation);
    const std::string text =
        Format("Position: {0} {1} {2} ", position.x, position.y, position.z) +
        (Settings.positionLabel == ScreenshotPositionLabel::Quaternion
             ? Format("Rotation (Q): {0} {1} {2} {3}", rotation.x, rotation.y, rotation.z, rotation.w)
             : Format("Rotation (A): {0} {1} {2}", angles.x, angles.y, angles.z));

    const auto draw = [&](Vec2 shift, Color color) {
        const Rect area{Vec2(0, Screen::Size().y - LabelHeight) + shift, {Screen::Size().x, LabelHeight}};
        Gui::DrawLabel(area, text, Settings.labelStyle.fontSize, color, Settings.labelStyle.alignment);
    };
    // Four black copies, each one pixel off, form an outline; the white text has to come last to
    // lie on top.
    for (const Vec2& shift : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) draw(shift, {0, 0, 0});
    draw({0, 0}, {1, 1, 1});
}

void AudioNotificationImpl::NotifyComplited() {
    if (!Settings.AfterTaken) return;
    SceneObject* root = Scenes::Find(ScreenshotRootStagentName);
    speaker = SceneObject::Create("AudioNotification",
                                  root ? root : &SceneObject::Create(ScreenshotRootStagentName));
    AudioSource& source = speaker->AddComponent<AudioSource>();
    source.SetClip(Settings.AfterTaken);
    source.Play();
}

void AudioNotificationImpl::Release() {
    // A repeated Release finds the behaviour already there and adds no second one.
    if (speaker) speaker->GetOrAddComponent<DestroyWhenSilent>();
}

}  // namespace Halvane
