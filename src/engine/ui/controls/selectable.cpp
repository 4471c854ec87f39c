/*
 * Boils hover, press and focus down to one state and shows it as a tint or a sprite. The pointer
 * and focus handlers only set flags and call ShowState, which asks CurrentState for the winner and
 * passes it to the virtual DoStateTransition. Moves by direction compare the controls of all
 * outermost enabled canvases by their place on the screen and give the focus to the best one.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/reflect/class.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/listeners.h"
#include "engine/ui/events/raycast.h"

namespace Tovra {
namespace {

void CollectSelectables(const SceneObject& object, std::vector<Selectable*>& found) {
    if (Selectable* selectable = FindLive<Selectable>(object)) found.push_back(selectable);
    for (const auto& child : object.Children()) {
        // An inactive child is left out with everything below it.
        if (child->ActiveInHierarchy()) CollectSelectables(*child, found);
    }
}

}  // namespace

void ColorBlock::Describe(Class<ColorBlock>& c) {
    c.Field<&ColorBlock::normal>("normal");
    c.Field<&ColorBlock::highlighted>("highlighted");
    c.Field<&ColorBlock::pressed>("pressed");
    c.Field<&ColorBlock::selected>("selected");
    c.Field<&ColorBlock::disabled>("disabled");
    c.Field<&ColorBlock::multiplier>("multiplier");
    c.Field<&ColorBlock::fadeDuration>("fadeDuration");
}

void SpriteState::Describe(Class<SpriteState>& c) {
    c.Field<&SpriteState::highlighted>("highlighted");
    c.Field<&SpriteState::pressed>("pressed");
    c.Field<&SpriteState::selected>("selected");
    c.Field<&SpriteState::disabled>("disabled");
}

void Selectable::Describe(Class<Selectable>& c) {
    c.Field<&Selectable::interactable>("interactable");
    c.Field<&Selectable::targetGraphic>("targetGraphic");
    c.Field<&Selectable::transition>("transition");
    c.Field<&Selectable::colors>("colors");
    c.Field<&Selectable::sprites>("sprites");
    c.Field<&Selectable::disabledOpacity>("disabledOpacity");
    c.Field<&Selectable::navigation>("navigation");
    c.Method<&Selectable::SetInteractable>("SetInteractable");
    c.Method<&Selectable::Select>("Select");
}

void Selectable::SetInteractable(bool value) {
    // The state is shown again only when the value really changes.
    if (std::exchange(interactable, value) != value) ShowState();
}

Graphic* Selectable::TargetGraphic() const {
    return targetGraphic ? targetGraphic.Get() : Object().GetComponent<Graphic>();
}

void Selectable::SetSprites(SpriteState value) {
    sprites = std::move(value);
    ShowState();
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::Current()) system->SetSelectedObject(&Object());
}

Selectable* Selectable::FindNeighbour(MoveDirection direction) const {
    const int axis = AxisOf(direction);
    // Horizontal answers only to moves along axis 0 and Vertical only to the other axis; None
    // gives up for both.
    if (navigation != Navigation::Automatic &&
        navigation != (axis == 0 ? Navigation::Horizontal : Navigation::Vertical)) {
        return nullptr;
    }
    std::vector<Selectable*> candidates;
    for (const Ref<Canvas>& canvas : Canvas::All()) CollectSelectables(canvas->Object(), candidates);

    const Rect own = Rectangle().ScreenRect();
    Vec2 edge = own.Center();
    // Measuring from the middle of the side that faces the direction puts this control's own
    // centre behind the start, so it scores below zero and cannot choose itself.
    edge[axis] += SignOf(direction) * own.size[axis] / 2;
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* candidate : candidates) {
        if (!candidate->interactable || candidate->navigation == Navigation::None) continue;
        // Near and straight ahead scores highest.
        const Vec2 way = candidate->Rectangle().ScreenRect().Center() - edge;
        // Distance ahead divided by squared distance: 100 straight ahead scores 0.01, while 100
        // ahead and 100 aside scores 100 / 20000 = 0.005. Anything behind is negative and never
        // beats the initial 0.
        const float score = SignOf(direction) * way[axis] / glm::dot(way, way);
        // The raycast runs only for a candidate that would take the lead.
        if (score > bestScore && candidate->IsUncovered()) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

void Selectable::OnPointerEnter(PointerEvent&) {
    hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    hovered = false;
    ShowState();
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (!event.IsPrimary()) return;
    if (interactable && navigation != Navigation::None) Select();
    pressed = true;
    // Reset after Select, because OnSelect can set it while keys are navigating. On release the
    // control then shows as highlighted or normal, not as selected.
    focusShown = false;
    ShowState(true);
}

void Selectable::OnPointerUp(PointerEvent& event) {
    if (!event.IsPrimary()) return;
    pressed = false;
    ShowState();
}

void Selectable::OnSelect() {
    const EventSystem* system = EventSystem::Current();
    // Focus that arrives without key navigation is held but not shown.
    focusShown = system && system->IsNavigating();
    ShowState();
}

void Selectable::OnDeselect() {
    focusShown = false;
    ShowState();
}

void Selectable::OnMove(MoveDirection direction) {
    if (Selectable* neighbour = FindNeighbour(direction)) neighbour->Select();
}

void Selectable::OnEnable() { ShowState(true); }

// Clears the flags so that the control does not come back looking hovered or pressed when it is
// enabled again.
void Selectable::OnDisable() { hovered = pressed = focusShown = false; }

void Selectable::DoStateTransition(State state, bool instant) {
    const auto index = static_cast<size_t>(state);
    if (Graphic* graphic = TargetGraphic(); graphic && transition == Transition::ColorTint) {
        // The order must match that of State, whose value is the index; the same goes for the
        // sprites below.
        const std::array tints = {colors.normal, colors.highlighted, colors.pressed, colors.selected,
                                  colors.disabled};
        graphic->CrossFadeColor(tints[index] * colors.multiplier, instant ? 0 : colors.fadeDuration);
    } else if (Image* image = TargetImage(); image && transition == Transition::SpriteSwap) {
        // Normal has no sprite of its own: null removes the override left by an earlier state.
        const std::shared_ptr<Sprite> swaps[] = {nullptr, sprites.highlighted, sprites.pressed,
                                                 sprites.selected, sprites.disabled};
        image->SetOverrideSprite(swaps[index]);
    }
}

bool Selectable::IsUncovered() const {
    // The topmost hit may be a child, such as a label, so the search climbs through the parents.
    // Reaching this object means uncovered; running out of parents, or hitting nothing, means not.
    const SceneObject* hit = UiRaycast::First(Rectangle().ScreenRect().Center());
    while (hit && hit != &Object()) hit = hit->Parent();
    return hit != nullptr;
}

// The order of the tests is the priority: a control that is hovered, pressed and disabled shows as
// disabled.
Selectable::State Selectable::CurrentState() const {
    if (!interactable) return State::Disabled;
    if (pressed) return State::Pressed;
    if (focusShown) return State::Selected;
    return hovered ? State::Highlighted : State::Normal;
}

void Selectable::ShowState(bool instant) {
    if (!IsLive()) return;
    // With disabledOpacity at 1 the rectangle's opacity is left alone, so a value set elsewhere
    // survives; below 1, each call overwrites it.
    if (disabledOpacity < 1) Rectangle().opacity = interactable ? 1 : disabledOpacity;
    DoStateTransition(CurrentState(), instant);
}

}  // namespace Tovra
