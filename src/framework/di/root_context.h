#pragma once

#include "framework/di/tovra_container.h"

namespace Halvane {

/// Each scene that replaces the others holds one: through it the framework's services get the frame's tick
/// and the application's events.
class RootContext final : public Behaviour {
public:
    static void Describe(Class<RootContext>& c);

    /// The container of the run, which the first call makes and fills.
    static TovraContainer& GetContainer();

    /// Runs the gizmo handlers, for a debug tool to call.
    void OnDrawGizmos() { GetContainer().onDrawGizmos.Invoke(); }

private:
    void OnCreate() override { GetContainer(); }
    void OnUpdate() override { GetContainer().updateManager->Update(*this); }
    void OnGui() override { GetContainer().onGUIDelegate.Invoke(); }
    void OnApplicationPause(bool paused) override { GetContainer().applicationPause.Invoke(paused); }
    void OnApplicationFocus(bool focused) override { GetContainer().applicationFocus.Invoke(focused); }
    void OnApplicationQuit() override;
};

}  // namespace Halvane
