#pragma once

#include "engine/core/event.h"
#include "engine/core/value.h"
#include "engine/device/game_services.h"

namespace Tovra {

struct PushNotification {
    std::string title;
    std::string text;
};

/// Its events come on the main thread, in a later frame than Initialize.
class PushNotifications {
public:
    virtual ~PushNotifications() = default;

    /// Registers the device. Notifications then go to the application rather than to the system's tray.
    virtual void Initialize() = 0;

    Event<const std::string& /*provider*/, const std::string& /*registrationId*/> registered;
    Event<const PushNotification&> clicked;
    Event<const std::vector<PushNotification>&> received;
};

class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;
    virtual void SendEvent(const std::string& name, const Value::Object& parameters) = 0;
};

class HitAnalytics {
public:
    virtual ~HitAnalytics() = default;
    virtual void SendHit(const std::string& category, const std::string& action) = 0;
};

/// What a phone offers besides its hardware. Each is null on a device that lacks it.
struct PhoneServices {
    /// Those of this run, which the platform sets before the first scene.
    static PhoneServices& Current();

    std::shared_ptr<GameServices> games;
    std::shared_ptr<PushNotifications> push;
    std::shared_ptr<EventAnalytics> events;
    std::shared_ptr<HitAnalytics> hits;
};

}  // namespace Tovra
