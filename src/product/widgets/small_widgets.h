#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/events/event_system.h"
#include "product/prelude.h"

namespace Zarn {

/// Hides one object when it is enabled, and shows one when it is disabled.
class SetActiveOnActivityChange final : public Behaviour {
public:
    static void Describe(Class<SetActiveOnActivityChange>& c);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> objectToActivate;
    Ref<SceneObject> objectToDeactivate;
    /// Once in the run for an object of that path, however often its scene is loaded.
    bool activateOnce = false;
    bool deactivateOnce = false;
};

/// Makes a drag begin after the same distance on the glass at any density.
class ResetDragThreshold final : public Behaviour {
public:
    static void Describe(Class<ResetDragThreshold>& c);

    void UpdatePixelDrag(float screenDpi);

private:
    void OnCreate() override;

    Ref<EventSystem> eventSystem;
    int referenceDPI = 100;
    float referencePixelDrag = 8;
    bool runOnAwake = true;
};

/// Scrolls a view to its top right each time it is enabled.
class ResetScrollOnEnable final : public Behaviour {
public:
    static void Describe(Class<ResetScrollOnEnable>& c);

private:
    void OnEnable() override { scrollRect->SetNormalizedPosition({1, 1}); }

    Ref<ScrollView> scrollRect;
};

/// Counts a press as over when the pointer leaves its object, which a lifted finger does too.
class TriggerUpDownEvent final : public Behaviour, public PressListener, public HoverListener {
public:
    static void Describe(Class<TriggerUpDownEvent>& c);

    SceneEvent<> PointerDown;
    SceneEvent<> PointerUp;

private:
    void OnPointerDown(PointerEvent&) override { PointerDown.Raise(); }
    void OnPointerExit(PointerEvent&) override { PointerUp.Raise(); }
};

/// Does something when its object's SignalReceiver hears one signal, by name. Bind the receiver's
/// OnReceiveSignal to Receive.
class SignalAction final : public Behaviour {
public:
    static void Describe(Class<SignalAction>& c);

    void Receive(const std::string& name) {
        if (name == signal) action.Raise();
    }

private:
    std::string signal;
    SceneEvent<> action;
};

}  // namespace Zarn
