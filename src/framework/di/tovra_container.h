#pragma once

#include "framework/di/application_events.h"
#include "framework/di/container_impl.h"
#include "framework/di/module.h"
#include "framework/di/update_manager.h"

namespace Halvane {

/// The container of a run. RootContext makes it, and relays the frame and the application's events to it.
class TovraContainer final : public ContainerImpl, public ApplicationEvents {
public:
    /// Sets the modules, in order, that every container from now on starts with.
    static void UseModules(std::vector<const Type*> types) { moduleTypes = std::move(types); }
    static const std::vector<const Type*>& CollectModules() { return moduleTypes; }

    /// Registers the base services, `self` among them, then each module after those that it depends on.
    /// A module that fails with a DIException is skipped; any other exception ends the start-up.
    void Init(const std::shared_ptr<TovraContainer>& self);

    /// In the order in which they registered.
    const std::vector<std::unique_ptr<Entity>>& Modules() const { return modules; }

    void ApplicationPauseHandlerRegister(const Delegate<void(bool)>& handler) override {
        applicationPause.Add(handler);
    }
    void ApplicationPauseHandlerUnregister(const Delegate<void(bool)>& handler) override {
        applicationPause.Remove(handler);
    }
    void ApplicationFocusHandlerRegister(const Delegate<void(bool)>& handler) override {
        applicationFocus.Add(handler);
    }
    void ApplicationFocusHandlerUnregister(const Delegate<void(bool)>& handler) override {
        applicationFocus.Remove(handler);
    }
    void ApplicationQuitHandlerRegister(const Delegate<void()>& handler) override {
        applicationQuit.Add(handler);
    }
    void ApplicationQuitHandlerUnregister(const Delegate<void()>& handler) override {
        applicationQuit.Remove(handler);
    }
    void OnGUIHandlerRegister(const Delegate<void()>& handler) override { onGUIDelegate.Add(handler); }
    void OnGUIHandlerUnregister(const Delegate<void()>& handler) override { onGUIDelegate.Remove(handler); }
    void OnDrawGizmosHandlerRegister(const Delegate<void()>& handler) override { onDrawGizmos.Add(handler); }
    void OnDrawGizmosHandlerUnregister(const Delegate<void()>& handler) override {
        onDrawGizmos.Remove(handler);
    }

private:
    friend class RootContext;

    void RegisterBaseTypes(const std::shared_ptr<TovraContainer>& self);
    void RegisterModule(std::set<const Type*>& done, const Type& type);

    static inline std::vector<const Type*> moduleTypes;

    WeakDelegate<bool> applicationPause{"ApplicationPause"};
    WeakDelegate<bool> applicationFocus{"ApplicationFocus"};
    WeakDelegate<> applicationQuit{"ApplicationQuit"};
    WeakDelegate<> onGUIDelegate{"OnGUI"};
    WeakDelegate<> onDrawGizmos{"OnDrawGizmos"};
    std::shared_ptr<UpdateManagerImplementation> updateManager =
        std::make_shared<UpdateManagerImplementation>();
    std::vector<std::unique_ptr<Entity>> modules;  ///< Kept, because a subscription ends with its owner.
};

}  // namespace Halvane
