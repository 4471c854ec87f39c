#pragma once

#include "engine/ui/controls/slider.h"
#include "framework/input/input_system.h"
#include "framework/ui/relative_to_camera/fader.h"
#include "product/prelude.h"

namespace Zarn {

/// Fades in the fade element on its object from its start, and then disables itself.
class FadebleElementFadedStart final : public Behaviour {
public:
    static void Describe(Class<FadebleElementFadedStart>& c);

private:
    void OnStart() override;
    void OnUpdate() override;

    float fadeTime = 0.5f;
    float timePases = 0;
};

/// Moves a scroll bar slowly toward 0 while the pointer has been left alone for a while.
class ScrollAnimation final : public PimoBehaviourInject, public Mouse::EventTarget {
public:
    static void Describe(Class<ScrollAnimation>& c);

    void HandleEvent(Mouse::Event&) override { idleTime = 0; }

private:
    void OnEnable() override;
    void OnDisable() override { inputSystem->Unsubscribe(*this); }
    void OnUpdate() override;

    std::shared_ptr<InputSystem> inputSystem;
    Ref<Scrollbar> scrollbar;
    float scrollSpeed = 0.01f;  ///< Of the bar's length, a second.
    float timeBeforeScrolling = 5;
    float idleTime = 0;
};

}  // namespace Zarn
