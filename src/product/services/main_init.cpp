/*
 * Decides when the start of the application may go on, by opening the ContinueLoading gate. Other
 * platforms than Android open it at once. On Android it is opened by the time-out, by a
 * registration with no text waiting, or by the user confirming the text. The push handlers store
 * the latest text, and AfterRegistration reads it.
 */
#include "product/services/main_init.h"

#include "engine/core/unicode.h"
#include "engine/device/app_services.h"
#include "engine/device/device.h"

namespace Zarn {

void MainInit::Describe(Class<MainInit>& c) {
    c.Field<&MainInit::PushTextPanel>("PushTextPanel");
    c.Field<&MainInit::PushText>("PushText");
    c.Method<&MainInit::ConfirmClick>("ConfirmClick");
}

void MainInit::OnCreate() {
    App::SetTargetFrameRate(60);
    if (Device::Current().platform != PlatformKind::Android) {
        *ContinueLoading = true;
        return;
    }
    // A registration that comes after the time-out still shows its notification, over whatever scene is open.
    if (!*ContinueLoading) Object().KeepAcrossLoads();
    // Without a push service no registration comes, and the time-out opens the gate.
    if (const auto& push = PhoneServices::Current().push) {
        push->registered.Subscribe(this, &MainInit::RegisterPushId);
        push->clicked.Subscribe(this, &MainInit::HandleClicked);
        push->received.Subscribe(this, &MainInit::HandleReceived);
        // Comes after the subscriptions, so that an event raised during the call finds its
        // handler.
        push->Initialize();
    }
    timeOut = StartRoutine(TimeOut());
}

void MainInit::ConfirmClick() {
    PushTextPanel->SetActive(false);
    *ContinueLoading = true;
}

void MainInit::RegisterPushId(const std::string&, const std::string& registrationId) {
    // One registration is enough: a second would start another AfterRegistration.
    PhoneServices::Current().push->registered.Unsubscribe(this);
    Log::Info("registration Id is {0}", registrationId);
    // Otherwise the gate could open while the user is still reading the notification.
    timeOut.Stop();
    StartRoutine(AfterRegistration());
}

void MainInit::HandleClicked(const PushNotification& notification) {
    // Its dialog fits the screen, and a longer text would not be readable in it.
    constexpr size_t LongestShown = 2000;
    if (std::u32string characters = DecodeUtf8(notification.text); characters.size() > LongestShown) {
        // Counted in characters, not bytes, so none is cut in two. A text of 2001 keeps 1999, and
        // the ellipsis makes it 2000.
        characters.resize(LongestShown - 1);
        currentNotificationText = EncodeUtf8(characters) + "…";
    } else {
        currentNotificationText = notification.text;
    }
    Log::Warning("received notification: {0}", notification.text);
}

void MainInit::HandleReceived(const std::vector<PushNotification>& notifications) {
    for (const PushNotification& notification : notifications) {
        // Each text replaces the one before, so the last that is not empty gets shown. An empty
        // one would wipe it out.
        if (!notification.text.empty()) HandleClicked(notification);
    }
}

Routine MainInit::TimeOut() {
    co_await Seconds{10};
    *ContinueLoading = true;
}

Routine MainInit::AfterRegistration() {
    // The notification that started the application arrives a moment after the registration.
    co_await Seconds{1};
    // With a text to show, the gate is left to ConfirmClick.
    if (currentNotificationText.empty()) {
        *ContinueLoading = true;
    } else {
        Log::Warning("{0}!", currentNotificationText);
        PushText->SetText(currentNotificationText);
        PushTextPanel->SetActive(true);
    }
}

void InitActions::Init() { App::SetKeepsScreenOn(true); }

}  // namespace Zarn
