/*
 * Implements small scene helpers, chiefly one that switches objects as it is enabled or disabled,
 * and one that fits the drag threshold to the screen's density. Two sets of object paths, shared
 * by all the switching components, remember what was already shown or hidden, so that a switch can
 * be limited to its first time.
 */
#include "product/widgets/small_widgets.h"

#include <cmath>
#include <set>

#include "engine/core/run_local.h"
#include "engine/device/screen.h"

namespace Zarn {
namespace {

// Shown and hidden paths are kept apart, so that showing an object does not use up its first
// hiding. Objects with the same path count as one.
RunLocal<std::set<std::string>> activated;
RunLocal<std::set<std::string>> deactivated;

void Switch(const Ref<SceneObject>& object, bool active, bool once) {
    if (!object) return;
    // The path is recorded even when `once` is off, so an unlimited switch also uses up the first
    // time for a later limited one in the same direction.
    const bool isFirstTime = (active ? activated : deactivated)->insert(object->Path()).second;
    if (isFirstTime || !once) object->SetActive(active);
}

}  // namespace

void SetActiveOnActivityChange::Describe(Class<SetActiveOnActivityChange>& c) {
    c.Field<&SetActiveOnActivityChange::objectToActivate>("objectToActivate");
    c.Field<&SetActiveOnActivityChange::objectToDeactivate>("objectToDeactivate");
    c.Field<&SetActiveOnActivityChange::activateOnce>("activateOnce");
    c.Field<&SetActiveOnActivityChange::deactivateOnce>("deactivateOnce");
}

void SetActiveOnActivityChange::OnEnable() { Switch(objectToDeactivate, false, deactivateOnce); }
void SetActiveOnActivityChange::OnDisable() { Switch(objectToActivate, true, activateOnce); }

void ResetDragThreshold::Describe(Class<ResetDragThreshold>& c) {
    c.Field<&ResetDragThreshold::eventSystem>("eventSystem");
    c.Field<&ResetDragThreshold::referenceDPI>("referenceDPI");
    c.Field<&ResetDragThreshold::referencePixelDrag>("referencePixelDrag");
    c.Field<&ResetDragThreshold::runOnAwake>("runOnAwake");
    c.Method<&ResetDragThreshold::UpdatePixelDrag>("UpdatePixelDrag");
}

// Reads the density once; if it changes later, UpdatePixelDrag has to be called with the new one.
void ResetDragThreshold::OnCreate() {
    if (runOnAwake) UpdatePixelDrag(Screen::Dpi());
}

void ResetDragThreshold::UpdatePixelDrag(float screenDpi) {
    if (!eventSystem) {
        Log::Warning(
            "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to "
            "the script");
    } else if (referenceDPI > 0) {
        // Scales the distance with the density: 8 pixels at a reference of 100 become 16 at 200
        // dpi, and at 96 dpi 7.68 is rounded to 8. The test above keeps a reference of 0 from
        // being divided by.
        eventSystem->dragThreshold =
            static_cast<int>(std::lrint(referencePixelDrag * screenDpi / referenceDPI));
    }
}

void ResetScrollOnEnable::Describe(Class<ResetScrollOnEnable>& c) {
    c.Field<&ResetScrollOnEnable::scrollRect>("scrollRect");
}

void TriggerUpDownEvent::Describe(Class<TriggerUpDownEvent>& c) {
    c.Field<&TriggerUpDownEvent::PointerDown>("PointerDown");
    c.Field<&TriggerUpDownEvent::PointerUp>("PointerUp");
}

void SignalAction::Describe(Class<SignalAction>& c) {
    c.Field<&SignalAction::signal>("signal");
    c.Field<&SignalAction::action>("action");
    c.Method<&SignalAction::Receive>("Receive");
}

}  // namespace Zarn
