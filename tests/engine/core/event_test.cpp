/*
 * Checks who is called, in what order and how often when an event is raised, above all when
 * handlers change the event while it runs. The fixture subscribes three listeners, and each
 * appends its letter to one shared string, so a raise can be compared as text. Reactions let a
 * listener unsubscribe, destroy or raise again from inside its own call. The last test covers
 * hooks, whose handlers return values that can end the round early.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/core/exception.h"

namespace Tovra {
namespace {

struct Listener : virtual Entity {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}

    void Hear() {
        heard += name;
        // A copy, because the reaction may destroy this listener.
        std::function<void()>{reaction}();
    }
    void Whisper() { heard += '.'; }

    std::string& heard;
    char name;
    std::function<void()> reaction = [] {};
};

class Events : public testing::Test {
protected:
    Events() {
        for (Listener* listener : {&*a, &*b, &*c}) event->Subscribe(listener, &Listener::Hear);
    }

    std::string Raise() {
        event->Raise();
        // Empties the string as well, so each result holds the calls of one raise.
        return std::exchange(heard, {});
    }

    std::string heard;
    std::unique_ptr<Listener> a = std::make_unique<Listener>(heard, 'a');
    std::unique_ptr<Listener> b = std::make_unique<Listener>(heard, 'b');
    std::unique_ptr<Listener> c = std::make_unique<Listener>(heard, 'c');
    std::unique_ptr<Event<>> event = std::make_unique<Event<>>();
};

TEST_F(Events, ASubscriptionIsAnOwnerAndAMethod) {
    // The fixture has already subscribed this pair, so it must not add a second 'a'.
    event->Subscribe(&*a, &Listener::Hear);
    event->Subscribe(&*a, &Listener::Whisper);
    event->Subscribe(&*b, &Listener::Whisper);
    EXPECT_EQ(Raise(), "abc..");
    event->Unsubscribe(&*a, &Listener::Hear);
    // Without a method, all of the owner's subscriptions go. What is left is c's Hear and then a's
    // Whisper, hence "c.".
    event->Unsubscribe(&*b);
    EXPECT_EQ(Raise(), "c.");
    a.reset();
    c.reset();
    EXPECT_FALSE(event->HasHandlers());
    EXPECT_EQ(Raise(), "");
}

TEST_F(Events, ANewOwnerAtTheAddressOfADeadOneInheritsNothing) {
    std::optional<Listener> reused(std::in_place, heard, 'x');
    event->Subscribe(&*reused, &Listener::Hear);
    // Destroys 'x' and builds 'y' in the same storage, so a subscription matched by address alone
    // would pass to 'y'.
    reused.emplace(heard, 'y');
    EXPECT_EQ(Raise(), "abc");
    event->Subscribe(&*reused, &Listener::Hear);
    EXPECT_EQ(Raise(), "abcy");
}

TEST_F(Events, KeepsItsOrderThroughMuchComingAndGoing) {
    for (int i = 0; i < 100; ++i) {
        Listener passer(heard, '?');
        event->Subscribe(&passer, &Listener::Hear);
        event->Unsubscribe(&*a);
        // Subscribing again puts a at the end, while each passer dies with its round. The order
        // ends as b, c, a.
        event->Subscribe(&*a, &Listener::Hear);
    }
    event->Unsubscribe(&*c, &Listener::Hear);
    EXPECT_EQ(Raise(), "ba");
}

TEST_F(Events, HandlersAddedDuringARaiseWaitForTheNextAndRemovedOnesStopAtOnce) {
    a->reaction = [&] {
        event->Unsubscribe(&*a);
        event->Unsubscribe(&*b);
        // Each closure counts as a subscription of its own, even with the same owner, so the next
        // raise adds 20 pluses.
        for (int i = 0; i < 20; ++i) event->Subscribe(&*c, [&] { heard += '+'; });
    };
    EXPECT_EQ(Raise(), "ac");
    EXPECT_EQ(Raise(), "c" + std::string(20, '+'));
}

TEST_F(Events, AHandlerMayDestroyItselfOtherListenersAndTheEvent) {
    a->reaction = [&] {
        a.reset();
        b.reset();
    };
    EXPECT_EQ(Raise(), "ac");

    event->Subscribe(&*c, &Listener::Whisper);
    // The event dies during c's Hear, so c's Whisper, next in line, must not run: "c" and not
    // "c.".
    c->reaction = [&] { event.reset(); };
    EXPECT_EQ(Raise(), "c");
}

TEST_F(Events, AClosureOutlivesItsOwnRemoval) {
    event->Subscribe(&*a, [this, text = std::string(40, '!')] {
        event->Clear();
        // Clear has just removed the running closure, yet its captured text must still be
        // readable.
        heard = text;
    });
    EXPECT_EQ(Raise(), std::string(40, '!'));
}

TEST_F(Events, MayBeRaisedFromInsideAndSurvivesAnException) {
    b->reaction = [&] {
        b->reaction = [] { throw Exception("no"); };
        // The inner raise calls a and then b, which now throws through both raises. That leaves
        // "abab", and the last raise adds "ac".
        event->Raise();
    };
    EXPECT_THROW(event->Raise(), Exception);
    b.reset();
    EXPECT_EQ(Raise(), "ababac");
}

TEST_F(Events, AHookStopsAtTheFirstVetoOrAnswer) {
    Hook<bool(int)> mayPass;
    Hook<int()> question;
    EXPECT_TRUE(mayPass.Allows(1));
    mayPass.Subscribe(&*a, [](int number) { return number > 0; });
    mayPass.Subscribe(&*b, [&](int) { return heard += 'b', true; });
    // The first handler refuses 0, so the second is not asked. It is asked once, for 1, hence the
    // single 'b'.
    EXPECT_FALSE(mayPass.Allows(0));
    EXPECT_TRUE(mayPass.Allows(1));
    EXPECT_EQ(heard, "b");

    for (const int answer : {0, 7, 8}) question.Subscribe(&*a, [answer] { return answer; });
    // Zero counts as no answer, so the search goes on to 7 and stops before 8.
    EXPECT_EQ(question.FirstAnswer(), 7);
}

}  // namespace
}  // namespace Tovra
