#pragma once

#include "engine/core/event.h"
#include "framework/di/update_manager.h"
#include "framework/input/input_system.h"

namespace Halvane {

/// Lets its owner hear touches at the hook's priority, ahead of targets that would keep them from the owner.
class LowLevelTouchHook final : public Touches::EventTarget {
public:
    static void Describe(Class<LowLevelTouchHook>& c);

    void HandleEvent(Touches::Event& ev) override { OnTouchEvent.Raise(ev); }

    Event<Touches::Event&> OnTouchEvent;
};

/// While active, holds mouse events back from the targets behind it as long as a finger is down, and for one
/// frame after the last has lifted.
class TouchBlockMouseFilter : public virtual Entity {
public:
    virtual bool Active() const = 0;
    virtual void SetActive(bool value) = 0;
};

class TouchBlockMouseFilterImplementation final : public TouchBlockMouseFilter,
                                                  public Mouse::EventTarget,
                                                  public Touches::EventTarget {
public:
    static void Describe(Class<TouchBlockMouseFilterImplementation>& c);

    bool Active() const override { return active; }
    void SetActive(bool value) override;

    void HandleEvent(Mouse::Event& ev) override;
    void HandleEvent(Touches::Event& ev) override;

private:
    void Init(const std::shared_ptr<InputSystem>& input, const std::shared_ptr<UpdateManager>& updateManager);
    void Update();

    std::vector<int> touches;
    std::shared_ptr<InputSystem> inputSystem;
    bool active = false;
    int blockCounter = 0;
};

}  // namespace Halvane
