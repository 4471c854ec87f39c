/*
 * Ties stored input bindings to actions and invokes those actions as input arrives. Init loads the
 * bindings of one class, looks up their actions and passes each pair to the derived Subscribe.
 * That checks the action's parameters, registers with the input system on first need and stores
 * the bind. From then on HandleEvent invokes the stored binds in the order of their priority. A
 * binding that fails a check is never stored, so the handlers pass their arguments without
 * checking again.
 */
#include "framework/input/bind_managers.h"

#include "engine/core/log.h"

namespace Halvane {
namespace {

// The type has to match exactly, with no conversion: an action that takes a double is refused
// where a float is expected.
template <class T>
bool TakesOnly(const HalvaneAction& action) {
    const std::span<const Parameter> parameters = action.InvokeParameters();
    return parameters.size() == 1 && *parameters[0].info == typeid(T);
}

}  // namespace

template <class TBindingData>
void BindManager<TBindingData>::Describe(Class<BindManager>& c) {
    c.template Inject<&BindManager::actionsBindingsSerializer>("actionsBindingsSerializer");
    c.template Inject<&BindManager::actionsManager>("actionsManager");
    c.template Inject<&BindManager::inputSystem>("inputSystem");
    // Init uses the serializer and the actions manager, so it has to wait until both are injected.
    c.template AfterInject<&BindManager::Init>("Init");
}

template <class TBindingData>
void BindManager<TBindingData>::Init() {
    // The loaded list lives only as long as this loop. The containers hold copies of the bindings,
    // not references into it.
    for (const TBindingData& bind : actionsBindingsSerializer->Load<TBindingData>()) {
        const Type* type = bind.GetActionType();
        // An unknown class and an unknown action both end as null here and share one error. Either
        // way the loop goes on with the next binding.
        if (HalvaneAction* action = type ? actionsManager->FindAction(*type, bind.actionName) : nullptr) {
            Subscribe(*action, bind);
        } else {
            Log::Error("Action [{0}] in type [{1}] not found", bind.actionName, bind.typeName);
        }
    }
}

template <class TBindingData>
void BindManager<TBindingData>::AddBind(BindList& list, HalvaneAction& action, const TBindingData& bind) {
    if (list.ContainsValue(bind.priority)) {
        Log::Warning("Found conflicting priorityes for [{0}], priority {1}", Type::Of(*this).FullName(),
                     bind.priority);
        Log::Warning("While adding [{0}]", bind.ToString());
        // Several binds can share the priority already, since a conflict does not stop the adding,
        // so each of them is logged.
        for (const auto& other : list) {
            if (other->bind.priority == bind.priority)
                Log::Warning("Already exist [{0}]", other->bind.ToString());
        }
    }
    list.Add(std::make_shared<BindActionContainer>(action, bind), bind.priority);
}

// The members are defined in this source file, so a new class of binding needs its own line here,
// or its manager will not link.
template class BindManager<AxisActionBinding>;
template class BindManager<RawTouchActionBinding>;
template class BindManager<VirtualButtonActionBinding>;

void AxisBindManager::Describe(Class<AxisBindManager>& c) { c.Name("Halvane.Input.Actions.AxisBindManager"); }

// All checks come before the first change, so a refused binding leaves neither a subscription nor
// an empty entry behind.
void AxisBindManager::Subscribe(HalvaneAction& action, const AxisActionBinding& bind) {
    if (bind.axisName.empty()) {
        return Log::Error("Attempt to bind Action [{0}] for unspecified axis failed", action.ToString());
    }
    if (!TakesOnly<float>(action)) {
        return Log::Error(
            "Attempt to bind Action [{0}] for axis [{1}] failed. Expected one parameter (float)",
            action.ToString(), bind.axisName);
    }
    // Asked now, an axis that does not exist is one error instead of one in every frame.
    if (!Guarded([&] { Input::Axis(bind.axisName); })) return;
    // The lookup has to come before the next line, whose operator[] creates the entry. In the
    // other order the axis would never be subscribed; this way it is subscribed once, however many
    // binds it has.
    if (!axes.contains(bind.axisName)) inputSystem->Subscribe(*this, bind.axisName);
    AddBind(axes[bind.axisName].binds, action, bind);
}

void AxisBindManager::HandleEvent(Axis::Event& ev) {
    const auto found = axes.find(ev.axisName);
    if (found == axes.end()) return;
    // The stored value is empty at first, so the first event counts as a change whatever it
    // carries. For the values 0, 0, 0.5 a bind with sendEachFrame off is invoked at the first and
    // the third. The new value is stored before any action runs.
    const bool changed = std::exchange(found->second.value, ev.value) != ev.value;
    for (const auto& each : found->second.binds) {
        if (changed || each->bind.sendEachFrame) each->action->Invoke({ev.value});
    }
}

void VirtualButtonsBindManager::Describe(Class<VirtualButtonsBindManager>& c) {
    c.Name("Halvane.Input.Actions.VirtualButtonsBindManager");
}

// The parameters asked for follow from what HandleEvent passes: a bool that tells down from up for
// UpDown, nothing for the other event types.
void VirtualButtonsBindManager::Subscribe(HalvaneAction& action, const VirtualButtonActionBinding& bind) {
    if (bind.eventType == VirtualKeyEventType::UpDown && !TakesOnly<bool>(action)) {
        return Log::Error(
            "Attempt to bind Action [{0}] for virtual key [{1}] failed. Expected one parameter (bool)",
            action.ToString(), bind.buttonName);
    }
    if (bind.eventType != VirtualKeyEventType::UpDown && !action.InvokeParameters().empty()) {
        return Log::Error(
            "Attempt to bind Action [{0}] for virtual button [{1}] failed. Expected no parameters",
            action.ToString(), bind.buttonName);
    }
    // Asking for the button once here stops a bind whose button cannot be read before it is
    // subscribed.
    if (!Guarded([&] { Input::ButtonHeld(bind.buttonName); })) return;
    // One subscription serves all binds of the button, so it asks for every state, even when the
    // first bind wants only one.
    if (!binds.contains(bind.buttonName))
        inputSystem->Subscribe(*this, bind.buttonName, VirtualButtons::ButtonState::All);
    AddBind(binds[bind.buttonName], action, bind);
}

void VirtualButtonsBindManager::HandleEvent(VirtualButtons::Event& ev) {
    using enum VirtualKeyEventType;
    using State = VirtualButtons::ButtonState;
    const auto found = binds.find(ev.buttonName);
    if (found == binds.end()) return;
    // Whatever is neither down nor up counts as held.
    const VirtualKeyEventType happened = ev.buttonState == State::Down ? Down
                                         : ev.buttonState == State::Up ? Up
                                                                       : Hold;
    // A press invokes the Down binds, and the UpDown binds with true; holding invokes only the
    // Hold binds; the release invokes the Up binds, and the UpDown binds with false. What happened
    // is never UpDown itself, so a bind is invoked at most once for an event.
    for (const auto& each : found->second) {
        if (each->bind.eventType == happened) each->action->Invoke();
        if (each->bind.eventType == UpDown && happened != Hold) each->action->Invoke({happened == Down});
    }
}

void InputActionRawTouchBindManager::Describe(Class<InputActionRawTouchBindManager>& c) {
    c.Name("Halvane.Input.Actions.InputActionRawTouchBindManager");
}

void InputActionRawTouchBindManager::Subscribe(HalvaneAction& action, const RawTouchActionBinding& bind) {
    if (!TakesOnly<Touches::Touch>(action)) {
        return Log::Error(
            "Attempt to bind Action [{0}] for touch failed. Expected one parameter (Touches.Touch)",
            action.ToString());
    }
    // Touches have no name to tell them apart, so a single subscription, made while the map is
    // still empty, serves all binds.
    if (singleTouchBinds.empty()) inputSystem->Subscribe(*this);
    // emplace leaves an existing entry alone: of two binds with priority 0 the first stays, and
    // the second is only logged.
    const auto [entry, added] = singleTouchBinds.emplace(bind.priority, BindActionContainer{action, bind});
    if (!added) {
        Log::Warning("Can not subscribe bind [{0}], already subscribed hadnler [{1}] with priority [{2}]",
                     bind.ToString(), entry->second.bind.ToString(), bind.priority);
    }
}

void InputActionRawTouchBindManager::HandleEvent(Touches::Event& ev) {
    // The map is ordered by its key, so priority -1 is invoked before 0.
    for (const auto& [priority, each] : singleTouchBinds) each.action->Invoke({ev.touch});
}

}  // namespace Halvane
