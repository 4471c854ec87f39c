#pragma once

#include "engine/core/delegate.h"
#include "framework/prelude.h"

namespace Halvane {

/// Gives services the callbacks that the engine gives behaviours. Registering again moves a handler to the
/// end.
class ApplicationEvents : public virtual Entity {
public:
    virtual void ApplicationPauseHandlerRegister(const Delegate<void(bool)>& handler) = 0;
    virtual void ApplicationPauseHandlerUnregister(const Delegate<void(bool)>& handler) = 0;
    virtual void ApplicationFocusHandlerRegister(const Delegate<void(bool)>& handler) = 0;
    virtual void ApplicationFocusHandlerUnregister(const Delegate<void(bool)>& handler) = 0;
    virtual void ApplicationQuitHandlerRegister(const Delegate<void()>& handler) = 0;
    virtual void ApplicationQuitHandlerUnregister(const Delegate<void()>& handler) = 0;
    virtual void OnGUIHandlerRegister(const Delegate<void()>& handler) = 0;
    virtual void OnGUIHandlerUnregister(const Delegate<void()>& handler) = 0;
    /// For debug drawing. The engine has no such pass of its own: see RootContext::OnDrawGizmos.
    virtual void OnDrawGizmosHandlerRegister(const Delegate<void()>& handler) = 0;
    virtual void OnDrawGizmosHandlerUnregister(const Delegate<void()>& handler) = 0;
};

}  // namespace Halvane
