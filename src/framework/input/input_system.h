#pragma once

#include "framework/input/input_events.h"
#include "framework/misc/sorted_list.h"

namespace Halvane {

class InputSubSystem : public virtual Entity {
public:
    /// From everything of this kind; nothing for a target of another kind.
    virtual void Unsubscribe(InputEventTarget& target) = 0;
    /// Polls this kind of input and delivers its events.
    virtual void Update() = 0;
};

/// A class attribute: sub-systems run in ascending priority, and one without it counts as 0.
struct SubSystemPriority {
    int Priority;
};

/// Turns the devices' state into events once a frame, touches first. An event goes to its targets in
/// ascending priority until one marks it handled.
///
/// A class that is a target of several kinds names the one it means: `Subscribe(As<Touches>(*this))`.
class InputSystem : public virtual Entity {
public:
    /// The send mode is the target's, for all its axes.
    virtual void Subscribe(Axis::EventTarget& target, const std::string& axisName,
                           Axis::SendMode sendMode = Axis::SendMode::EachFrame) = 0;
    virtual void Unsubscribe(Axis::EventTarget& target, const std::string& axisName) = 0;
    virtual void Unsubscribe(Axis::EventTarget& target) = 0;

    /// Sees, before them, the events of every key that other targets listen to.
    virtual void Subscribe(Keyboard::EventTarget& target) = 0;
    virtual void Subscribe(Keyboard::EventTarget& target, KeyCode keyCode) = 0;
    virtual void Unsubscribe(Keyboard::EventTarget& target, KeyCode keyCode) = 0;
    virtual void Unsubscribe(Keyboard::EventTarget& target) = 0;

    virtual void Subscribe(Mouse::EventTarget& target) = 0;
    virtual void Unsubscribe(Mouse::EventTarget& target) = 0;

    virtual void Subscribe(Touches::EventTarget& target) = 0;
    virtual void Subscribe(Touches::EventTarget& target, int fingerID) = 0;
    virtual void Unsubscribe(Touches::EventTarget& target) = 0;

    /// The mask is the target's, for all its buttons.
    virtual void Subscribe(VirtualButtons::EventTarget& target, const std::string& virtualButtonName,
                           VirtualButtons::ButtonState mask) = 0;
    virtual void Unsubscribe(VirtualButtons::EventTarget& target, const std::string& virtualButtonName) = 0;
    virtual void Unsubscribe(VirtualButtons::EventTarget& target) = 0;

    virtual void UnsubscribeAll(InputEventTarget& target) = 0;
    /// In the order in which they run.
    virtual const CustomSortedList<std::shared_ptr<InputSubSystem>, int>& SubSystems() const = 0;

    void Subscribe(Axis::EventTarget& target, std::span<const std::string> axisNames) {
        for (const std::string& name : axisNames) Subscribe(target, name);
    }
    void Subscribe(Keyboard::EventTarget& target, std::span<const KeyCode> keyCodes) {
        for (const KeyCode key : keyCodes) Subscribe(target, key);
    }
};

template <class Kind>
typename Kind::EventTarget& As(typename Kind::EventTarget& target) {
    return target;
}

/// Every registration is attached when the input system is built.
class InputSystemPlugin : public virtual Entity {
public:
    virtual void Attach(InputSystem& inputSystem) = 0;
};

}  // namespace Halvane
