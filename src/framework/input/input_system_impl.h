/*
 * Implements InputSystem as a thin front for five sub-systems, one for each kind of input.
 * Subscriptions go straight to the sub-system of the target's kind, chosen by overload, so no
 * state about targets is kept here. The sub-systems are reached in two ways: through typed fields
 * for subscribing, and through one sorted list for the work that treats them alike, which is the
 * frame update and UnsubscribeAll.
 */
#pragma once

#include "framework/di/update_manager.h"
#include "framework/input/sub_systems.h"

namespace Halvane {

class InputSystemImpl final : public InputSystem {
public:
    static void Describe(Class<InputSystemImpl>& c);

    // The default send mode is declared on InputSystem only, so a call made through this class has
    // to pass one. The Subscribe overloads here also hide the base's span versions; use an
    // InputSystem reference for those.
    void Subscribe(Axis::EventTarget& target, const std::string& axisName, Axis::SendMode sendMode) override {
        axisSubSystem->Subscribe(target, axisName, sendMode);
    }
    void Unsubscribe(Axis::EventTarget& target, const std::string& axisName) override {
        axisSubSystem->Unsubscribe(target, axisName);
    }
    void Unsubscribe(Axis::EventTarget& target) override { axisSubSystem->Unsubscribe(target); }

    void Subscribe(Keyboard::EventTarget& target) override { keyboardSubSystem->Subscribe(target); }
    void Subscribe(Keyboard::EventTarget& target, KeyCode keyCode) override {
        keyboardSubSystem->Subscribe(target, keyCode);
    }
    void Unsubscribe(Keyboard::EventTarget& target, KeyCode keyCode) override {
        keyboardSubSystem->Unsubscribe(target, keyCode);
    }
    void Unsubscribe(Keyboard::EventTarget& target) override { keyboardSubSystem->Unsubscribe(target); }

    void Subscribe(Mouse::EventTarget& target) override { mouseSubSystem->Subscribe(target); }
    void Unsubscribe(Mouse::EventTarget& target) override { mouseSubSystem->Unsubscribe(target); }

    void Subscribe(Touches::EventTarget& target) override { touchesSubSystem->Subscribe(target); }
    void Subscribe(Touches::EventTarget& target, int fingerID) override {
        touchesSubSystem->Subscribe(target, fingerID);
    }
    void Unsubscribe(Touches::EventTarget& target) override { touchesSubSystem->Unsubscribe(target); }

    void Subscribe(VirtualButtons::EventTarget& target, const std::string& virtualButtonName,
                   VirtualButtons::ButtonState mask) override {
        virtualButtonsSubSystem->Subscribe(target, virtualButtonName, mask);
    }
    void Unsubscribe(VirtualButtons::EventTarget& target, const std::string& virtualButtonName) override {
        virtualButtonsSubSystem->Unsubscribe(target, virtualButtonName);
    }
    void Unsubscribe(VirtualButtons::EventTarget& target) override {
        virtualButtonsSubSystem->Unsubscribe(target);
    }

    void UnsubscribeAll(InputEventTarget& target) override;
    // Returns the list itself, not a copy; it is empty until Inject has run.
    const CustomSortedList<std::shared_ptr<InputSubSystem>, int>& SubSystems() const override {
        return subSystems;
    }

private:
    // Runs once, after injection: a second run would add the sub-systems and the update callback
    // again.
    void Inject();
    void Update();

    // Used only in Inject, to attach each plugin once.
    std::vector<std::shared_ptr<InputSystemPlugin>> plugins;
    std::shared_ptr<UpdateManager> updateManager;
    // Typed, because InputSubSystem has no Subscribe.
    std::shared_ptr<Axis::SubSystem> axisSubSystem;
    std::shared_ptr<Keyboard::SubSystem> keyboardSubSystem;
    std::shared_ptr<Mouse::SubSystem> mouseSubSystem;
    std::shared_ptr<Touches::SubSystem> touchesSubSystem;
    std::shared_ptr<VirtualButtons::SubSystem> virtualButtonsSubSystem;
    // The same five objects as the fields above, keyed by SubSystemPriority.
    CustomSortedList<std::shared_ptr<InputSubSystem>, int> subSystems;
};

}  // namespace Halvane
