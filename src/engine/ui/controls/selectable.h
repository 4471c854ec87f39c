#pragma once

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/image.h"

namespace Tovra {

/// The tints of a control's states.
struct ColorBlock {
    static void Describe(Class<ColorBlock>& c);

    Color normal;
    Color highlighted;
    Color pressed{0.72f, 0.72f, 0.72f, 1};
    Color selected;
    Color disabled;
    float multiplier = 1;
    float fadeDuration = 0.08f;
};

/// The sprites of a control's states. A state without one shows the image's own.
struct SpriteState {
    static void Describe(Class<SpriteState>& c);

    std::shared_ptr<Sprite> highlighted, pressed, selected, disabled;
};

/// The base of controls: it shows its state on a graphic, takes the focus when pressed, and hands it on with
/// the arrow keys.
class Selectable : public UiBehaviour, public HoverListener, public PressListener, public FocusListener {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class Navigation { None, Horizontal, Vertical, Automatic };
    /// `Selected` is shown only for a focus that came by the keys: a tapped control looks normal again.
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    static void Describe(Class<Selectable>& c);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    /// The graphic of its own object, unless the scene names another. May be null.
    Graphic* TargetGraphic() const;
    Image* TargetImage() const { return dynamic_cast<Image*>(TargetGraphic()); }
    void SetSprites(SpriteState value);

    /// Takes the focus.
    void Select();
    /// The nearest control in that direction that the pointer could reach too; null when there is none.
    virtual Selectable* FindNeighbour(MoveDirection direction) const;

    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(MoveDirection direction) override;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Navigation navigation = Navigation::Automatic;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void DoStateTransition(State state, bool instant);
    bool IsUsable() const { return interactable && IsLive(); }
    bool Accepts(const PointerEvent& event) const { return IsUsable() && event.IsPrimary(); }
    /// False when something, such as a dialog, lies over its middle.
    bool IsUncovered() const;

private:
    State CurrentState() const;
    void ShowState(bool instant = false);

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    SpriteState sprites;
    /// The opacity of the whole control, with its children, while it is not interactable.
    float disabledOpacity = 1;
    bool hovered = false;
    bool pressed = false;
    bool focusShown = false;
};

}  // namespace Tovra
