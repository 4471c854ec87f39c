/*
 * Declares the polled parts of the input system, each nested in the class of its kind of input.
 * They share a base that supplies the priority manager, and each pairs its target lists with the
 * filter or remembered state that its Update needs. Unsubscribe for an InputEventTarget clears the
 * target from all tables of a part, while the overloads with a name or key end a single
 * subscription.
 */
#pragma once

#include <map>
#include <set>

#include "framework/input/handler_tables.h"
#include "framework/input/input_system.h"
#include "framework/input/priorities.h"
#include "framework/input/touch_sources.h"

namespace Halvane {

// Subclasses look a priority up when a target subscribes, not when an event is sent.
class PrioritizingSubSystem : public InputSubSystem {
public:
    static void Describe(Class<PrioritizingSubSystem>& c);

protected:
    std::shared_ptr<HandlersPriorityManager> priorityManager;
};

class Axis::SubSystem final : public PrioritizingSubSystem {
public:
    void Subscribe(EventTarget& target, const std::string& axisName, SendMode sendMode);
    void Unsubscribe(EventTarget& target, const std::string& axisName);
    void Unsubscribe(InputEventTarget& target) override;
    void Update() override;

private:
    /// As they were in the previous frame.
    std::map<std::string, float> axisValues;
    // Decides in Update whether an axis value is worth an event for the target.
    TargetMap<EventTarget, SendMode> handlersSendMode;
    InputEventHandlersDictionary<std::string, EventTarget> subscribedAxis;
};

class Keyboard::SubSystem final : public PrioritizingSubSystem {
public:
    void Subscribe(EventTarget& target);
    void Subscribe(EventTarget& target, KeyCode keyCode);
    void Unsubscribe(EventTarget& target, KeyCode keyCode) { subscribedKeys.Unsubscribe(target, keyCode); }
    void Unsubscribe(InputEventTarget& target) override;
    void Update() override;

private:
    /// The keys that were last seen held.
    std::set<KeyCode> keyStates;
    InputEventHandlersDictionary<KeyCode, EventTarget> subscribedKeys;
    TargetList<EventTarget> subscribedAllKeyEvents;
};

class Mouse::SubSystem final : public PrioritizingSubSystem {
public:
    void Subscribe(EventTarget& target);
    void Unsubscribe(InputEventTarget& target) override;
    void Update() override;

private:
    // pressedButtons is a bit mask that goes into the event as a Button; scrollPos stays 0 for all
    // but wheel events.
    void Send(EventType type, Button from, int pressedButtons, float scrollPos = 0);

    TargetList<EventTarget> subscribedMouse;
    /// Those of the event under way: a change counts from the next event.
    std::vector<Ref<EventTarget>> receivers;
    // Bit mask of the buttons that have had a MouseButtonDown and no MouseButtonUp since. Update
    // finds presses and releases by comparing it with the device.
    int mouseButtons = 0;
    // The position at the last MouseMove sent, which is not always that of the last poll.
    Vec2 mousePos{0};
};

class Touches::SubSystem final : public PrioritizingSubSystem {
public:
    static void Describe(Class<SubSystem>& c);

    void Subscribe(EventTarget& target);
    void Subscribe(EventTarget& target, int fingerId);
    void Unsubscribe(InputEventTarget& target) override;
    void Update() override;

private:
    // Holds just the targets that asked for one finger; a target without an entry hears all of
    // them.
    TargetMap<EventTarget, int> fingerIds;
    TargetList<EventTarget> subscribedTouches;
    // Has to be injected before the first Update, which begins by calling it.
    std::shared_ptr<TouchesManager> touchesManager;
};

class VirtualButtons::SubSystem final : public PrioritizingSubSystem {
public:
    void Subscribe(EventTarget& target, const std::string& virtualButtonName, ButtonState mask);
    void Unsubscribe(EventTarget& target, const std::string& virtualButtonName);
    void Unsubscribe(InputEventTarget& target) override;
    void Update() override;

private:
    TargetMap<EventTarget, ButtonState> subscribedHandlersMask;
    InputEventHandlersDictionary<std::string, EventTarget> subscribedVirtualKeys;
};

}  // namespace Halvane
