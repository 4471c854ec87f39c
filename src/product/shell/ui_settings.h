#pragma once

#include "framework/di/module.h"
#include "product/prelude.h"

namespace Zarn {

/// While a modal panel or screen is open, buttons elsewhere ignore their clicks. It is one flag for the whole
/// run, and not a count: the last writer wins.
class UISettings : public virtual Entity {
public:
    virtual bool UiLocked() const = 0;
    virtual void SetUiLocked(bool value) = 0;
};

namespace UI {
class GameSettingsModule final : public Module {
public:
    void RegisterTypes(Container& container) override;
};
}  // namespace UI

}  // namespace Zarn
