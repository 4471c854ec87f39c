/*
 * Counts the notices of two steps, a scene load and two more steps, which makes five. The first
 * notice throws, and that must cost neither the subscription nor the later notices.
 */
#include "framework/misc/end_frame_messager.h"

#include "framework/di/root_context.h"
#include "support/engine_fixture.h"

namespace Halvane {
namespace {

using EndOfFrames = EngineTest;

TEST_F(EndOfFrames, AreAnnouncedOnceEachThroughSceneLoadsAndFailures) {
    Container& container = RootContext::GetContainer();
    container.RegisterType<EndFrameMessager, EndFrameMessagerImpl>(Singleton());
    int notices = 0;
    const Entity listener;
    container.Resolve<EndFrameMessager>()->NotifyEndFrame.Subscribe(&listener, [&] {
        if (++notices == 1) throw Exception("A bad listener");
    });

    Step(2);
    LoadObjects("[]");
    Step(2);
    EXPECT_EQ(notices, 5);
    EXPECT_EQ(log.Take("A bad listener"), 1);
}

}  // namespace
}  // namespace Halvane
