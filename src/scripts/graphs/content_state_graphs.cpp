/*
 * Ties toggle buttons to named content states in both directions. A button's event switches a
 * state by name through the shared activate node, and a state's change events set the buttons to
 * match through setToggle. The first graph has one toggle for each pair of states; the second has
 * one for each state, and also checks the states after a delay. The constructors do the wiring,
 * but listening for changes begins only with the Started event.
 */
#include "scripts/graphs/content_state_graphs.h"

#include "scripts/nodes/control_events.h"

namespace Zarn {

using ToggleEvents = Nodra_QuilToggleButtonEvents;

NodraGraph_ContentStates::NodraGraph_ContentStates() {
    Nodes({&activate, &stageChanges, &timeChanges, &setToggle});
    WireGroup(StageToggle, stageChanges, "Current", "Future");
    WireGroup(TimeToggle, timeChanges, "Day", "Night");
}

// Only the `on` state is listened to, and its deactivation is taken to mean `off`, so the two must
// exclude each other. The names are captured as bare pointers and must outlive the graph, as the
// constructor's literals do.
void NodraGraph_ContentStates::WireGroup(ObjectVariable& toggle,
                                         NodraAction_ContentStateActiveChanged& changes, const char* on,
                                         const char* off) {
    toggle.On(&ToggleEvents::ToggleOnCallback, [this, on] { activate.Switch(on); });
    toggle.On(&ToggleEvents::ToggleOffCallback, [this, off] { activate.Switch(off); });

    master.On(&GlobalEvents::Started, [&changes, on] { changes.Listen(on); });
    // The toggle is read when the event arrives, not while wiring, so the handler uses the value
    // the variable has by then.
    changes.OnActivate.Subscribe(this, [this, &toggle] { setToggle.True(toggle.Read()); });
    changes.OnDeactivate.Subscribe(this, [this, &toggle] { setToggle.False(toggle.Read()); });
}

NodraGraph_ContentStatesSwitcher::NodraGraph_ContentStatesSwitcher() {
    Nodes({&activate, &stage.changes, &stage.check, &time.changes, &time.check, &setToggle, &checkDelay});
    // The first option of each pair is the one that is listened to; the second is taken to be
    // active whenever the first is not.
    WireGroup(stage, {&Stage2016, "Current"}, {&Stage2018, "Future"});
    WireGroup(time, {&DayToggle, "Day"}, {&NightToggle, "Night"});
    checkDelay.AfterDelay.Subscribe(this, [this] {
        // These must be the names of the first options above, because WireGroup takes a positive
        // answer to mean that the first is active.
        time.check.In("Day");
        stage.check.In("Current");
    });
}

void NodraGraph_ContentStatesSwitcher::WireGroup(GroupNodes& group, Option first, Option second) {
    for (const Option option : {first, second}) {
        // Each button only switches its own state on. Its off event has no handler, as leaving a
        // state is done by choosing the other button.
        option.toggle->On(&ToggleEvents::ToggleOnCallback, [this, option] { activate.Switch(option.name); });
    }

    master.On(&GlobalEvents::Started, [&group, first] { group.changes.Listen(first.name); });
    // A change to active and a check that finds the state active call for the same display, so
    // they share a handler.
    for (Event<>* active : {&group.changes.OnActivate, &group.check.OnActivated}) {
        active->Subscribe(this, [=, this] { Show(first, second); });
    }
    // Ends in the same display as Show(second, first), but switches the first button off before
    // the second goes on.
    group.changes.OnDeactivate.Subscribe(this, [=, this] {
        setToggle.False(first.toggle->Read());
        setToggle.True(second.toggle->Read());
    });
    group.check.OnDeactivated.Subscribe(this, [=, this] { Show(second, first); });
}

void NodraGraph_ContentStatesSwitcher::Show(Option active, Option inactive) {
    setToggle.True(active.toggle->Read());
    setToggle.False(inactive.toggle->Read());
}

void NodraGraph_ContentStates_Component::Describe(Class<NodraGraph_ContentStates_Component>& c) {
    // The string is the exposed name and is separate from the member's, so renaming the member
    // does not change it.
    Expose<&NodraGraph_ContentStates::StageToggle>(c, "StageToggle");
    Expose<&NodraGraph_ContentStates::TimeToggle>(c, "TimeToggle");
}

void NodraGraph_ContentStatesSwitcher_Component::Describe(
    Class<NodraGraph_ContentStatesSwitcher_Component>& c) {
    Expose<&NodraGraph_ContentStatesSwitcher::Stage2016>(c, "Stage2016");
    Expose<&NodraGraph_ContentStatesSwitcher::Stage2018>(c, "Stage2018");
    Expose<&NodraGraph_ContentStatesSwitcher::DayToggle>(c, "DayToggle");
    Expose<&NodraGraph_ContentStatesSwitcher::NightToggle>(c, "NightToggle");
}

}  // namespace Zarn
