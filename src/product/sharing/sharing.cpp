/*
 * Builds send intents for a text, with or without an image, and starts them from routines at the
 * end of the frame. Separately, SetGlobalShareValues stores its scene's title and text for all to
 * read, the last one to start winning.
 */
#include "product/sharing/sharing.h"

#include "engine/device/media_services.h"
#include "framework/io/file.h"
#include "framework/io/path.h"

namespace Zarn {
namespace {

// The title goes out as both subject and title, as a receiving application may read either.
Intent SendIntent(const std::string& title, const std::string& text) {
    return {
        .action = Intent::ActionSend,
        .type = "image/*",
        .extras = {{Intent::ExtraSubject, title}, {Intent::ExtraTitle, title}, {Intent::ExtraText, text}}};
}

Routine ShareText(Intent intent) {
    co_await EndOfFrame{};
    MediaServices::Current().StartActivity(intent);
}

// Takes its arguments by value because the routine outlives the call: after the first co_await, a
// reference to the caller's strings could dangle.
Routine ShareImage(Intent intent, std::string filePath) {
    co_await EndOfFrame{};
    // An error from the file check or from starting the activity is logged and goes no further
    // than this routine.
    try {
        const bool exists = File::Exists(filePath);
        Log::Info("File exist : {0}", exists);
        if (exists) intent.extras[Intent::ExtraStream] = "file://" + Path::ConvertPath(filePath);
        intent.chooserTitle = "Share";
        MediaServices::Current().StartActivity(intent);
    } catch (const std::exception& error) {
        Log::Error("Screenshot share failed! exception: {0}", error.what());
    }
}

}  // namespace

void SetGlobalShareValues::Describe(Class<SetGlobalShareValues>& c) {
    c.Field<&SetGlobalShareValues::Topic>("Topic");
    c.Field<&SetGlobalShareValues::Text>("Text");
}

void SetGlobalShareValues::OnStart() {
    *GlobalShareValues::Topic = Topic;
    *GlobalShareValues::Text = Text;
}

void GeneralSharing::Describe(Class<GeneralSharing>& c) {
    c.Method<&GeneralSharing::OnShareSimpleText>("OnShareSimpleText");
    c.Method<&GeneralSharing::OnShareTextWithImage>("OnShareTextWithImage");
}

void GeneralSharing::OnShareSimpleText(std::string title, std::string text) {
    StartRoutine(ShareText(SendIntent(title, text)));
}

void GeneralSharing::OnShareTextWithImage(std::string title, std::string text, std::string filePath) {
    Log::Info("Media Share");
    StartRoutine(ShareImage(SendIntent(title, text), std::move(filePath)));
}

}  // namespace Zarn
