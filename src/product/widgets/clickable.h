#pragma once

#include "framework/di/pimo_behaviour_inject.h"
#include "product/prelude.h"

namespace Zarn {

/// The base of click handlers: its click plays the tap sound. Overrides test the interface lock themselves.
class Clickable : public Behaviour {
public:
    static void Describe(Class<Clickable>& c);

    virtual void OnClick();
};

/// The same, for handlers that need services.
class ClickableInject : public PimoBehaviourInject {
public:
    static void Describe(Class<ClickableInject>& c);

    virtual void OnClick();
};

}  // namespace Zarn
