/*
 * Takes a screenshot with the interface hidden, opens the share sheet, and fetches localized texts
 * for sharing. In starts a shot and subscribes to its steps, whose callbacks note progress in
 * flags. UpdateProgress turns those flags into graph events, drops the finished screenshot object
 * and tells whether a shot is still under way.
 */
#include "scripts/nodes/screenshot_nodes.h"

#include "engine/device/media_services.h"
#include "framework/io/directory.h"
#include "product/sharing/sharing.h"
#include "scripts/nodes/node_checks.h"

namespace Zarn {

void NodraAct_TakeScreenshot::Describe(Class<NodraAct_TakeScreenshot>& c) {
    c.InjectMethod<&NodraAct_TakeScreenshot::Init>("Init");
}

void NodraAct_TakeScreenshot::In(Ref<SceneObject> guiObject) {
    // Both tests are needed: after a failed start there is no screenshot object, yet its
    // completion still waits to be reported.
    if (screenshot || screenShotComplete) return;
    tex = nullptr;
    screenshotFilePath.clear();
    if (screenshotFactory) screenshot = (*screenshotFactory)();
    if (!HasService(*this, screenshot)) {
        // A start that fails still counts as complete, so the next UpdateProgress raises Complete
        // and a waiting graph goes on.
        screenShotComplete = true;
        return;
    }

    screenshot->DevSettings.localFolder = MediaServices::Current().GalleryFolder();
    // Without the folder the shot is still shown; saving it fails.
    Guarded([&] { Directory::CreateDirectory(screenshot->DevSettings.localFolder); });

    // With mipmaps, because the panel shows it smaller.
    const auto target = std::make_shared<Texture>(Bitmap());
    screenshot->Processor().SetExternalTexture(target);
    screenshot->Processor().OnBeforeTakeScreenshot.Subscribe(this, [=, this](Ref<Camera>) {
        HideInterface(guiObject);
        MediaServices::Current().PlayShutterSound();
    });
    // Unlike the processor's event, this one comes before the saving, which may throw.
    screenshot->OnPostProcessing.Subscribe(this, [=, this](Texture&) {
        tex = target;
        screenCaptured = true;
    });
    screenshot->Saver().OnSaved.Subscribe(this, &NodraAct_TakeScreenshot::OnSaved);
    screenshot->OnComplited.Subscribe(this, &NodraAct_TakeScreenshot::OnComplited);
    // Comes last, so that the handlers are in place even for steps that run within this call.
    screenshot->TakeScreenshot();
}

void NodraAct_TakeScreenshot::HideInterface(const Ref<SceneObject>& guiObject) {
    if (!guiObject) return;
    for (Graphic* graphic : guiObject->GetComponentsInChildren<Graphic>()) {
        // Graphics that are already disabled stay out of the list; otherwise OnComplited would
        // switch them on.
        if (!graphic->Enabled()) continue;
        graphic->SetEnabled(false);
        graphicsList.push_back(graphic);
    }
}

void NodraAct_TakeScreenshot::OnSaved(const std::string& fileName, bool succeeded) {
    if (!succeeded) return;
    screenSaved = true;
    screenshotFilePath = fileName;
    MediaServices::Current().SendBroadcast({.action = Intent::ActionScanFile, .data = "file:" + fileName});
}

void NodraAct_TakeScreenshot::OnComplited(bool) {
    // The exchange leaves the list empty for the next shot. Each reference is tested because a
    // graphic may have been destroyed since it was hidden.
    for (const Ref<Graphic>& graphic : std::exchange(graphicsList, {})) {
        if (graphic) graphic->SetEnabled(true);
    }
    // Released but not yet reset: this runs inside an event of the screenshot object itself, so
    // UpdateProgress drops the pointer later.
    screenshot->Release();
    screenShotComplete = true;
}

bool NodraAct_TakeScreenshot::UpdateProgress() {
    // Each flag is cleared before its event is raised, so it is reported once. If all three were
    // set since the last call, the graph still hears captured, saved and complete in that order.
    if (std::exchange(screenCaptured, false)) ScreenCaptured.Raise();
    if (std::exchange(screenSaved, false)) ScreenSaved.Raise();
    if (std::exchange(screenShotComplete, false)) {
        // Reset before Complete is raised, so that a graph may call In from its handler. The
        // result below is then true again, for the new shot.
        screenshot = nullptr;
        Complete.Raise();
    }
    return screenshot != nullptr;
}

void NodraAct_ShareTextAndImage::In(const std::string& title, const std::string& text,
                                    const std::string& filePath) {
    MediaServices::Current().ShowShareSheet(title, text, filePath);
}

void NodraAct_ARGetActiveTargetInfo::Describe(Class<NodraAct_ARGetActiveTargetInfo>& c) {
    c.Inject<&NodraAct_ARGetActiveTargetInfo::localization>("localization");
}

NodraAct_ARGetActiveTargetInfo::Info NodraAct_ARGetActiveTargetInfo::In() {
    if (!HasService(*this, localization)) return {};
    return {localization->Localize(*GlobalShareValues::Topic),
            localization->Localize(*GlobalShareValues::Text)};
}

}  // namespace Zarn
