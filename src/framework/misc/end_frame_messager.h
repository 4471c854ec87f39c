#pragma once

#include "engine/scene/scene_event.h"
#include "framework/di/application_events.h"
#include "framework/di/update_manager.h"

namespace Halvane {

class EndFrameMessager : public virtual Entity {
public:
    /// Raised after each frame has been drawn, until the application quits.
    SceneEvent<> NotifyEndFrame;
};

class EndFrameMessagerImpl final : public EndFrameMessager {
public:
    static void Describe(Class<EndFrameMessagerImpl>& c);

private:
    void Initialize(Ref<ApplicationEvents> events, Ref<UpdateManager> updateManager);
    static Routine Notify(Ref<EndFrameMessagerImpl> self);
    void OnQuit();

    Ref<ApplicationEvents> applicationEvents;
    bool terminated = false;
};

}  // namespace Halvane
