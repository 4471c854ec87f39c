/*
 * Receives an event, tests it against the rules in list order and applies each one that matches,
 * so a later rule can overrule an earlier one. A rule switches objects on, then others off, and
 * then copies transforms. Since collision meshes have to follow such changes, a refresh is
 * requested below each copy's destination, and below this object when a forward or rewind run
 * completes.
 */
#include "product/assembly_game/events_control_handler.h"

#include "engine/physics/mesh_collider.h"
#include "product/debugging.h"

namespace Zarn {
namespace {

using Handler = ActionStarterEventsControlHandler;
using EventType = ActionStarter::EventType;

// Inactive children are asked too, so that a part that is hidden at the moment is not left out.
void RequestColliderRefresh(const SceneObject& object) {
    for (auto* refresher : object.GetComponentsInChildren<CollisionMeshRefresher>(Inactive::Include)) {
        refresher->RequestRefresh();
    }
}

// The wildcard counts on both sides: a rule for part 3 accepts an event for part 3 or one that
// carries the wildcard, but not one for part 4.
template <class T>
bool Agree(T a, T b, T any) {
    return a == b || a == any || b == any;
}

}  // namespace

void Handler::CopyTransform::Describe(Class<CopyTransform>& c) {
    c.Field<&CopyTransform::source>("source");
    c.Field<&CopyTransform::destination>("destination");
    c.Field<&CopyTransform::copyScale>("copyScale");
    c.Field<&CopyTransform::copyRotation>("copyRotation");
    c.Field<&CopyTransform::copyPosition>("copyPosition");
}

void Handler::CopyTransform::Apply() const {
    if (!source || !destination) return;
    // The scale is read and written relative to the parent, so objects under differently scaled
    // parents can still differ in size afterwards.
    if (copyScale) destination->SetLocalScale(source->LocalScale());
    if (copyRotation) destination->SetRotation(source->Rotation());
    if (copyPosition) destination->SetPosition(source->Position());
    RequestColliderRefresh(*destination);
}

void Handler::Settings::Describe(Class<Settings>& c) {
    c.Field<&Settings::detailNr>("detailNr");
    c.Field<&Settings::eventType>("eventType");
    c.Field<&Settings::commonType>("commonType");
    c.Field<&Settings::gamePlayType>("gamePlayType");
    c.Field<&Settings::toEnable>("toEnable");
    c.Field<&Settings::toDisable>("toDisable");
    c.Field<&Settings::toCopyTransform>("toCopyTransform");
}

bool Handler::Settings::Matches(const ActionStarter::Event& event) const {
    // Part number and play type may be left open by the rule or by the event. The other two may be
    // left open only by the rule: an event of an Unknown type does not satisfy a rule that names
    // one.
    return Agree(detailNr, event.partNr, ActionStarter::IgnoreFrameNr) &&
           Agree(gamePlayType, event.gamePlayType, GamePlayType::None) &&
           (eventType == EventType::Unknown || eventType == event.eventType) &&
           (commonType == ActionStarter::CommonType::Unknown || commonType == event.commonType);
}

void Handler::Settings::Apply() const {
    if (Debugging::ExtendedLogging) {
        Log::Info("process handler [type {0}]/part nr {1}/game type {2}/common type {3}", eventType, detailNr,
                  gamePlayType, commonType);
    }
    // Enabling comes first, so an object that stands in both lists ends up switched off. Empty
    // references are skipped.
    for (const Ref<SceneObject>& object : toEnable) {
        if (object) object->SetActive(true);
    }
    for (const Ref<SceneObject>& object : toDisable) {
        if (!object) continue;
        // Done while the object is still active; one without a BasicAction is simply switched off.
        if (auto* action = object->GetComponent<BasicAction>()) action->SetOldMaterial();
        object->SetActive(false);
    }
    for (const CopyTransform& copy : toCopyTransform) copy.Apply();
}

void Handler::Describe(Class<Handler>& c) {
    c.Field<&Handler::settings>("settings");
    c.Method<&Handler::ActionStarterEventHandler>("ActionStarterEventHandler");
}

void Handler::ActionStarterEventHandler(const ActionStarter::Event& event) {
    if (settings.empty()) return;
    // This refresh does not depend on a match, but with an empty rule list it is not reached. It
    // is requested before the rules change anything.
    if (event.eventType == EventType::ForwardComplited || event.eventType == EventType::RewindComplited) {
        RequestColliderRefresh(Object());
    }
    for (const Settings& rule : settings) {
        if (rule.Matches(event)) rule.Apply();
    }
}

}  // namespace Zarn
