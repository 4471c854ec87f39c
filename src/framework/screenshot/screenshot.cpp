/*
 * Coordinates a screenshot from request to saved file. TakeScreenshot hands the active camera to
 * the processor, whose events drive the rest: before the shot the camera is remembered and the
 * watermark placer prepared, after it the texture is saved, and on completion the state is cleared
 * and the result raised. While screenshotCamera is set, the render and GUI handlers add the
 * watermark and the position label. The modules at the end register the parts.
 */
#include "framework/screenshot/screenshot.h"

#include "framework/cameras/modules.h"
#include "framework/localization/localization_modules.h"
#include "framework/misc/end_frame_messager.h"

namespace Halvane {

void ScreenshotImpl::Describe(Class<ScreenshotImpl>& c) {
    c.Inject<&ScreenshotImpl::userSettings>("userSettings");
    c.Inject<&ScreenshotImpl::cameraManager>("cameraManager");
    c.Inject<&ScreenshotImpl::applicationEvents>("applicationEvents");
    c.Inject<&ScreenshotImpl::processor>("processor");
    c.Inject<&ScreenshotImpl::saver>("saver");
    c.Inject<&ScreenshotImpl::audioNotification>("audioNotification");
    c.Inject<&ScreenshotImpl::placer>("placer");
    c.Inject<&ScreenshotImpl::labeling>("labeling");
    c.AfterInject<&ScreenshotImpl::Init>("Init");
}

// Runs after injection, since it uses the injected parts. The settings are handed out before the
// handlers that lead to their use are registered.
void ScreenshotImpl::Init() {
    DevSettings = ScreenshotDeveloperSettings::Load();
    placer->Settings = DevSettings.watermark;
    labeling->Settings = DevSettings.positionLabeling;

    processor->OnBeforeTakeScreenshot.Subscribe(this, &ScreenshotImpl::OnBeforeTakeScreenshot);
    processor->OnAfterScreenshotTaken.Subscribe(this, &ScreenshotImpl::OnAfterScreenshotTaken);
    processor->OnComplited.Subscribe(this, &ScreenshotImpl::OnProcessingComplited);
    cameraManager->OnPostRender.Subscribe(this, &ScreenshotImpl::OnPostRender);
    applicationEvents->OnGUIHandlerRegister({this, &ScreenshotImpl::OnGui});
}

void ScreenshotImpl::TakeScreenshot() {
    const Ref<HalvaneCamera> active = cameraManager->ActiveCamera();
    // Covers both a missing active camera and one without a Camera component. Either way
    // OnComplited reports false, so a listener isn't left waiting.
    if (Camera* camera = active ? active->FindComponent<Camera>() : nullptr) {
        processor->TakeScreenshot(camera);
        return;
    }
    Log::Error("Can not create screenshot. Can't get active camera.");
    OnComplited.Raise(false);
}

void ScreenshotImpl::Release() {
    cameraManager->OnPostRender.Unsubscribe(this);
    // Without it, OnPostRender and OnGui do nothing.
    screenshotCamera = nullptr;
    audioNotification->Release();
    applicationEvents->OnGUIHandlerUnregister({this, &ScreenshotImpl::OnGui});
}

void ScreenshotImpl::OnBeforeTakeScreenshot(Ref<Camera> camera) {
    screenshotCamera = camera;
    placer->Init(camera);
}

void ScreenshotImpl::OnPostRender(HalvaneCamera& camera) {
    if (!userSettings->placeWaterMark || !screenshotCamera) return;
    // Called for whichever camera has rendered, so the placer is told which one it was.
    if (const Camera* rendered = camera.FindComponent<Camera>()) placer->CameraPostRender(*rendered);
}

void ScreenshotImpl::OnGui() {
    if (screenshotCamera) labeling->OnGUIHandler(*screenshotCamera);
}

void ScreenshotImpl::OnAfterScreenshotTaken(const std::shared_ptr<Texture>& texture) {
    // Comes before the save, so what listeners do to the texture ends up in the file.
    OnPostProcessing.Raise(*texture);
    // Built anew for each shot, so a change of format or target name in the user settings applies
    // to the next one.
    saver->Settings = {
        .formatName = userSettings->format == ScreenshotFormat::JPEG ? FormatNames::Jpeg : FormatNames::Png,
        .quality = DevSettings.quality,
        .targetFileName = userSettings->GetTargetFileName(DevSettings)};
    saver->Save(*texture);
    audioNotification->NotifyComplited();
}

void ScreenshotImpl::OnProcessingComplited(bool success) {
    placer->Done();
    screenshotCamera = nullptr;
    // Raised last: if a handler starts another shot, the camera set for it isn't cleared by the
    // line above.
    OnComplited.Raise(success);
}

void ScreenshotBaseModule::Describe(Class<ScreenshotBaseModule>& c) {
    DependsOn<UserSettingsModule, LocalizationModule>(c);
}

void ScreenshotBaseModule::RegisterTypes(Container& container) {
    container.RegisterType<TextureEncoder, TextureEncoderImpl>(Singleton());
    container.RegisterType<AudioNotificationSettings>();
    container.RegisterType<AudioNotification, AudioNotificationImpl>();
    container.RegisterType<WatermakrsPlacer, WatermakrsPlaserImpl>();
    container.RegisterType<ScreenshotPositionLabeling, ScreenshotPositionLabelingImpl>();
    container.RegisterType<EndFrameMessager, EndFrameMessagerImpl>(Singleton());
}

void SDScreenshotModule::Describe(Class<SDScreenshotModule>& c) {
    DependsOn<ScreenshotBaseModule, CameraManagerModule>(c);
}

// The other parts that ScreenshotImpl injects, such as the placer and the labeling, are registered
// by ScreenshotBaseModule, hence the dependency on it.
void SDScreenshotModule::RegisterTypes(Container& container) {
    container.RegisterType<ScreenshotSaver, ScreenshotSaverImpl>();
    container.RegisterType<ScreenshotProcessor, ScreenshotProcessorImpl>();
    container.RegisterType<Screenshot, ScreenshotImpl>();
}

}  // namespace Halvane
