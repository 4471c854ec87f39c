#pragma once

#include "engine/scene/behaviour.h"
#include "framework/prelude.h"

namespace Halvane {

/// Injects one component, at most once.
class InjectHelper {
public:
    /// The name under which the component's own scene object is offered.
    static constexpr const char* InjectGOTag = "#rootGO";

    /// A failure is logged, and leaves the component with what was set before it.
    void InjectPimoBehaviour(Component& component);

private:
    bool injected = false;
};

/// The base of behaviours that need services. An OnCreate of its own calls this one first.
class PimoBehaviourInject : public Behaviour {
public:
    /// Happens by itself on creation; call it to have the services sooner.
    void Inject() { injectHelper.InjectPimoBehaviour(*this); }

protected:
    void OnCreate() override { Inject(); }

private:
    InjectHelper injectHelper;
};

/// A behaviour that its scene's root injects at its start, even while the behaviour's object is inactive.
class InactiveInitializer : public PimoBehaviourInject {
public:
    virtual void OnInit() { Inject(); }
};

}  // namespace Halvane
