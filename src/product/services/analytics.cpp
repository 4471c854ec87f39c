/*
 * Sends named events with their values to the phone's event service, from code or from a scene
 * component set off by a click, another trigger or being enabled. Weapon events carry the id of
 * the weapon created last, and the answers of StatsUI go to a separate hit service. Where a
 * service is absent, nothing is sent.
 */
#include "product/services/analytics.h"

#include "engine/core/run_local.h"
#include "engine/device/phone_services.h"
#include "engine/ui/controls/button.h"

namespace Zarn {
namespace {

RunLocal<std::string> lastWeaponId{"unknown"};

}  // namespace

void TaEvent::Describe(Class<TaEvent>& c) {
    c.Field<&TaEvent::name>("name");
    c.Field<&TaEvent::value>("value");
}

void TaSendEvent::Describe(Class<TaSendEvent>& c) {
    c.Field<&TaSendEvent::autoTrigger>("autoTrigger");
    c.Field<&TaSendEvent::autoOnEnable>("autoOnEnable");
    c.Field<&TaSendEvent::eventTriggerType>("eventTriggerType");
    c.Field<&TaSendEvent::eventName>("eventName");
    c.Field<&TaSendEvent::eventValues>("eventValues");
    // The casts choose between the overloads; both are registered under one name.
    c.Method<static_cast<void (TaSendEvent::*)()>(&TaSendEvent::SendEvent)>("SendEvent");
    c.Method<static_cast<void (TaSendEvent::*)(bool)>(&TaSendEvent::SendEvent)>("SendEvent");
}

void TaSendEvent::SendEvent(const std::string& eventName, const Value::Object& param) {
    if (const auto& sink = PhoneServices::Current().events) sink->SendEvent(eventName, param);
}

void TaSendEvent::SendEvent() { Send(std::nullopt); }
void TaSendEvent::SendEvent(bool value) { Send(value); }

void TaSendEvent::OnStart() {
    if (!autoTrigger) return;
    Button* button = Object().GetComponent<Button>();
    // A button's own click is preferred; any other object is given an EventTrigger if it has none.
    SceneEvent<>& cause =
        button ? button->onClick : Object().GetOrAddComponent<EventTrigger>().On(eventTriggerType);
    cause.Subscribe(this, [this] { SendEvent(); });
}

void TaSendEvent::OnEnable() {
    // Independent of autoTrigger: with both set, the event goes out on enabling and again at each
    // trigger.
    if (autoOnEnable) SendEvent();
}

void TaSendEvent::Send(std::optional<bool> replacement) const {
    Value::Object parameters;
    for (const auto& [name, value] : eventValues) {
        // Thrown before anything is sent, so an event with a repeated name doesn't go out in part.
        if (std::ranges::count(parameters, name, &Value::Member::key) != 0) {
            throw ArgumentException(Format("The event [{0}] has two values named [{1}]", eventName, name));
        }
        // A replacement stands in for every value: a=1 and b=2 sent with true become a=true and
        // b=true.
        parameters.push_back({name, replacement ? Value(*replacement) : Value(value)});
    }
    SendEvent(eventName, parameters);
}

void TaWeaponID::Describe(Class<TaWeaponID>& c) { c.Field<&TaWeaponID::id>("id"); }

const std::string& TaWeaponID::CurrentId() { return *lastWeaponId; }

void TaWeaponID::OnCreate() {
    // The weapon created last replaces any earlier one.
    Instance = this;
    *lastWeaponId = id;
}

void SendWeaponEvent(const std::string& key) {
    TaSendEvent::SendEvent("WeaponEventCommon", {{key, TaWeaponID::CurrentId()}});
}

void SendWeaponMenuEvent(const std::string& key) {
    TaSendEvent::SendEvent("WeaponMenuEvent", {{key, TaWeaponID::CurrentId()}});
}

void StatsUI::Describe(Class<StatsUI>& c) {
    c.Method<&StatsUI::OnClickYes>("OnClickYes");
    c.Method<&StatsUI::OnClickNo>("OnClickNo");
}

void StatsUI::Send(const std::string& answer) {
    if (const auto& sink = PhoneServices::Current().hits) sink->SendHit("WantNewWeapons", answer);
    Log::Warning("{0} sent", answer);
}

}  // namespace Zarn
