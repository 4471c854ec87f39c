/*
 * Moves components through their stages and runs each callback once per change. Settle, SetEnabled
 * and Retire all rely on CreateIfDue and EnableIfDue, which compare the present state with what is
 * due and do nothing when they agree, so repeated calls are harmless. Destruction needs Retire
 * before Finish.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/reflect/class.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/scene_object.h"

namespace Tovra {
namespace {

int OrderOf(const Component* component) {
    const CreationOrder* order = Type::Of(*component).FindInherited<CreationOrder>();
    return order ? order->value : 0;
}

}  // namespace

void Component::Describe(Class<Component>& c) {
    c.Field<&Component::enabled>("enabled");
    c.Method<&Component::SetEnabled>("SetEnabled");
}

void Component::SetEnabled(bool value) {
    // Without an object the flag is only stored, and counts once Settle runs.
    if (std::exchange(enabled, value) == value || !object) return;
    CreateIfDue();
    EnableIfDue();
}

void Component::Destroy() { Graveyard::Add(*this); }

void Component::Settle(std::span<Component*> components) {
    // A stable sort keeps equals in place; when each order is 0 it is skipped.
    if (std::ranges::any_of(components, OrderOf)) std::ranges::stable_sort(components, {}, OrderOf);
    for (Component* component : components) component->CreateIfDue();
    for (Component* component : components) component->EnableIfDue();
}

void Component::CreateIfDue() {
    if (stage != Stage::Dormant || !object->ActiveInHierarchy()) return;
    // While Creating, a nested call can neither create it again nor enable it early.
    stage = Stage::Creating;
    Guarded([&] { OnCreate(); });
    stage = Stage::Created;
}

void Component::EnableIfDue() {
    if (!object->ActiveInHierarchy()) ObjectStopped();
    const bool due = stage == Stage::Created && enabled && object->ActiveInHierarchy();
    // Updated before the callbacks, so a nested call sees the new state.
    if (std::exchange(live, due) == due) return;
    LivenessChanged();
    Guarded([&] { due ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (stage >= Stage::Retired) return;
    // A Dormant component goes straight to Destroyed, so Finish gives it no OnDestroy.
    stage = stage == Stage::Created ? Stage::Retired : Stage::Destroyed;
    EnableIfDue();
    ObjectStopped();
}

void Component::Finish() {
    if (std::exchange(stage, Stage::Destroyed) == Stage::Retired) Guarded([&] { OnDestroy(); });
}

}  // namespace Tovra
