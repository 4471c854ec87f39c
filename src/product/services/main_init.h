#pragma once

#include "engine/core/run_local.h"
#include "engine/device/phone_services.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/graphics/text.h"
#include "product/prelude.h"

namespace Zarn {

/// Holds the start back, on Android, until the device has registered for push notifications and the user has
/// read any that was waiting, or until a time-out. There it keeps its object for the run, so that a
/// registration after the time-out still shows its notification.
class MainInit final : public Behaviour {
public:
    static void Describe(Class<MainInit>& c);

    /// The gate. Once open, it stays so for the run.
    static inline RunLocal<bool> ContinueLoading;

    void ConfirmClick();

private:
    void OnCreate() override;
    void RegisterPushId(const std::string& providerName, const std::string& registrationId);
    void HandleClicked(const PushNotification& notification);
    void HandleReceived(const std::vector<PushNotification>& notifications);
    Routine TimeOut();
    Routine AfterRegistration();

    Ref<SceneObject> PushTextPanel;
    Ref<Text> PushText;
    std::string currentNotificationText;
    RoutineHandle timeOut;
};

/// Keeps the screen on.
class InitActions final : public Behaviour {
public:
    static void Describe(Class<InitActions>& c) { c.Method<&InitActions::Init>("Init"); }

    void Init();

private:
    void OnCreate() override { Init(); }
};

}  // namespace Zarn
