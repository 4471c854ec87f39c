#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/graphics/image.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/input/input_system.h"
#include "framework/input/touch_filters.h"

namespace Halvane {

/// A press-and-hold button on an image, which follows one finger through the input system and keeps that
/// finger from the scene. The mouse reaches it only as a finger.
class TouchButton final : public PimoBehaviourInject, public Touches::EventTarget, public Mouse::EventTarget {
public:
    static void Describe(Class<TouchButton>& c);

    void HandleEvent(Touches::Event& ev) override;
    /// The left button of a plain mouse holds it as a finger does.
    void HandleEvent(Mouse::Event& ev) override;

    SceneEvent<> OnDown;
    SceneEvent<> OnUp;
    SceneEvent<> OnHold;

private:
    static constexpr int NoFinger = -1;
    /// Stands for the mouse's left button; fingers are never negative.
    static constexpr int MouseFinger = -2;

    void OnEnable() override;
    void OnDisable() override;
    void OnHookedTouch(Touches::Event& ev);

    void Show(const std::shared_ptr<Sprite>& sprite);

    std::shared_ptr<InputSystem> inputSystem;
    std::shared_ptr<Sprite> normalSprite;
    std::shared_ptr<Sprite> highlightedSprite;
    int fingerID = NoFinger;
    /// Tells of a release that a target served before the button keeps to itself.
    LowLevelTouchHook lowLevelTouchHook;
};

}  // namespace Halvane
