#pragma once

#include "engine/ui/events/event_trigger.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/prelude.h"

namespace Zarn {

struct TaEvent {
    static void Describe(Class<TaEvent>& c);

    std::string name;
    std::string value;
};

/// Sends analytics events: for code through its static function, and as a component one that the scene fixes.
class TaSendEvent : public PimoBehaviourInject {
public:
    static void Describe(Class<TaSendEvent>& c);

    /// Does nothing on a device without an analytics service.
    static void SendEvent(const std::string& eventName, const Value::Object& param);

    /// Throws, and sends nothing, when two of its values have one name.
    virtual void SendEvent();
    /// With `value` in place of each of its values.
    virtual void SendEvent(bool value);

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    void Send(std::optional<bool> replacement) const;

    bool autoTrigger = true;  ///< On a click of its button, or without one on `eventTriggerType`.
    bool autoOnEnable = false;
    EventTrigger::Kind eventTriggerType = EventTrigger::Kind::PointerClick;
    std::string eventName = "UserAction";
    std::vector<TaEvent> eventValues;
};

/// Names the weapon of its scene in analytics events.
class TaWeaponID final : public Behaviour {
public:
    static void Describe(Class<TaWeaponID>& c);

    /// That of the last one created, even when its scene is gone; "unknown" before the first.
    static const std::string& CurrentId();

    static inline Ref<TaWeaponID> Instance;

    std::string id = "unknown";

private:
    void OnCreate() override;
};

/// Sends "WeaponEventCommon", with the present weapon under that key.
void SendWeaponEvent(const std::string& key);
/// The same as "WeaponMenuEvent".
void SendWeaponMenuEvent(const std::string& key);

/// The two answers to whether the user wants more weapons.
class StatsUI final : public Behaviour {
public:
    static void Describe(Class<StatsUI>& c);

    void OnClickYes() { Send("True"); }
    void OnClickNo() { Send("False"); }

private:
    static void Send(const std::string& answer);
};

}  // namespace Zarn
