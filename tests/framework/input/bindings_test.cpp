/*
 * Saves action bindings as files, starts the framework on them and checks which methods of a test
 * object real key and finger input ends up calling. Each test saves its bindings first and then
 * calls `Start`, because the bindings are read during the restart. The puppet writes every call
 * into one string, so order, count and arguments are checked together.
 */
#include "engine/input/input_feed.h"
#include "framework/input/bind_managers.h"
#include "framework/input/modules.h"
#include "framework/io/file.h"
#include "support/framework_fixture.h"

namespace Halvane {

struct Puppet : virtual Entity {
    // Bindings name a method by text, so only what is registered here under the right name can be
    // found. The parameter has to suit the kind of binding: an axis wants one float, which is why
    // binding an axis to `Nod` is reported as an error.
    static void Describe(Class<Puppet>& c) {
        c.Method<&Puppet::Turn>("Turn", ActionHandler());
        c.Method<&Puppet::Lean>("Lean", ActionHandler());
        c.Method<&Puppet::Nod>("Nod", ActionHandler());
        c.Method<&Puppet::Crouch>("Crouch", ActionHandler());
        c.Method<&Puppet::Feel>("Feel", ActionHandler());
    }

    void Turn(float value) { did += Format("turn{0} ", value); }
    void Lean(float value) { did += Format("lean{0} ", value); }
    void Nod() { did += "nod "; }
    void Crouch(bool down) { did += down ? "down " : "up "; }
    void Feel(const Touch& touch) { did += Format("feel{0} ", touch.position.x); }

    std::string did;
};

namespace {

class Bindings : public FrameworkTest<TovraTouchesModule, InputSystemActionBingingModule,
                                      ActionsManagerExtendableModule> {
protected:
    Bindings() { RegisterClasses<Puppet>(); }

    template <class Binding>
    static Binding To(const char* action, int priority, const char* type = "Halvane.Puppet") {
        Binding binding;
        binding.actionName = action;
        binding.priority = priority;
        binding.typeName = type;
        return binding;
    }

    static AxisActionBinding OnAxis(const char* axis, const char* action, int priority,
                                    bool eachFrame = true) {
        auto binding = To<AxisActionBinding>(action, priority);
        binding.axisName = axis;
        binding.sendEachFrame = eachFrame;
        return binding;
    }

    // The order matters: touch support is set before the restart so that start-up sees it, and the
    // puppet is subscribed afterwards, to the manager of the restarted framework.
    void Start(bool touchSupported) {
        device.touchSupported = touchSupported;
        Restart();
        Resolve<ActionsManager>()->Subscribe(puppet);
    }

    ActionsBindingsSerializerImpl files;
    Puppet puppet;
};

TEST_F(Bindings, AxesInvokeInPriorityOrderAndOnlyWithoutATouchScreen) {
    files.Save(std::vector{OnAxis("Vertical", "Turn", 5)}, "A");
    files.Save(std::vector{OnAxis("Vertical", "Lean", 1, false)}, "B");
    for (const bool touchSupported : {true, false}) {
        Start(touchSupported);
        InputFeed::Key(KeyCode::S, true);
        Step(2);
        // The lower priority goes first, whichever file it came from. `Lean` is sent on change
        // only, so the first frame gives "lean-1 turn-1" and the second, with the key still held,
        // just "turn-1".
        EXPECT_EQ(puppet.did, touchSupported ? "" : "lean-1 turn-1 turn-1 ");
    }
}

TEST_F(Bindings, WhatIsBrokenIsLoggedAndTheRestWorks) {
    files.Save(std::vector{To<AxisActionBinding>("Turn", 0, "Nobody"), OnAxis("Vertical", "Fly", 0),
                           OnAxis("", "Turn", 0), OnAxis("Vertical", "Nod", 0), OnAxis("Sideways", "Turn", 0),
                           OnAxis("Vertical", "Turn", 0), OnAxis("Vertical", "Turn", 0)},
               "B");
    files.Save(std::vector<AxisActionBinding>(), "A");
    // Module A's file is cut off in the middle of its JSON. That must cost only A its bindings,
    // not B.
    File::WriteAllText("($builddata)/TypedSerialization/A/AxisActionBinding.json", "[{");
    Start(false);
    InputFeed::Key(KeyCode::W, true);
    Step();
    // One frame, two turns: the repeated binding at the end of the list is reported as already
    // existing, but both copies run.
    EXPECT_EQ(puppet.did, "turn1 turn1 ");
    for (const char* message :
         {"Can't read the bindings", "Action [Turn] in type [Nobody] not found", "Action [Fly]",
          "unspecified axis", "Expected one parameter (float)", "no input axis [Sideways]",
          "Already exist [AxisActionBinding,OnChange \"Vertical\">Halvane.Puppet:Turn, priority 0]"}) {
        EXPECT_EQ(log.Take(message), 1) << message;
    }
}

TEST_F(Bindings, TouchBindingsGetEveryTouchAndOnePriorityEach) {
    // Both bindings have priority 1 for the same method, so the second is refused and logged. Two
    // fingers thus give two calls, not four.
    files.Save(std::vector(2, To<RawTouchActionBinding>("Feel", 1)), "A");
    Start(true);
    InputFeed::FingerDown(0, {4, 0});
    InputFeed::FingerDown(1, {7, 0});
    Step();
    EXPECT_EQ(puppet.did, "feel4 feel7 ");
    EXPECT_EQ(log.Take("Can not subscribe bind"), 1);
}

TEST_F(Bindings, ButtonBindingsFollowTheirEventType) {
    std::vector bindings{To<VirtualButtonActionBinding>("Crouch", 1),
                         To<VirtualButtonActionBinding>("Nod", 2)};
    bindings[0].buttonName = bindings[1].buttonName = "Jump";
    bindings[0].eventType = VirtualKeyEventType::UpDown;
    bindings[1].eventType = VirtualKeyEventType::Hold;
    files.Save(bindings, "A");
    Start(false);
    // Built by hand after `Start`, so that it is injected from the restarted container. It has to
    // live through the steps below.
    VirtualButtonsBindManager manager;
    RootContext::GetContainer().Inject(manager);
    InputFeed::Key(KeyCode::Space, true);
    Step(2);
    InputFeed::Key(KeyCode::Space, false);
    Step();
    // The press gives "down" and, as holding counts from the first frame, "nod"; the second frame
    // gives "nod" again; the release gives only "up".
    EXPECT_EQ(puppet.did, "down nod nod up ");
}

}  // namespace
}  // namespace Halvane
