#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "framework/prelude.h"

namespace Halvane {

/// A scrollbar that also reports presses and releases.
class ExtendedScrollbar : public Scrollbar {
public:
    static void Describe(Class<ExtendedScrollbar>& c);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    SceneEvent<> PointerDown;
    SceneEvent<> PointerUp;
};

/// A button that also reports its press, its release, and every frame between.
class ExtraEventsButton : public Button {
public:
    static void Describe(Class<ExtraEventsButton>& c);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    SceneEvent<> OnDown;
    SceneEvent<> OnUp;
    SceneEvent<> OnHold;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool buttonHold = false;
};

}  // namespace Halvane
