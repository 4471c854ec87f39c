/*
 * Keeps parent and child states consistent through events. A state subscribes to each substate it
 * is given, and a substate's change comes back to OnSubstateChanged, where a group turns the
 * others off and a combination recomputes its own activity. That may in turn raise the parent's
 * own event.
 */
#include "framework/content_states/content_state.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Halvane {

void ContentStateBaseImplementation::Describe(Class<ContentStateBaseImplementation>& c) {
    c.Inject<&ContentStateBaseImplementation::stateFactory>("stateFactory");
}

void ContentStateBaseImplementation::SetActive(bool value) {
    // Setting the value it already has raises nothing, which keeps chains of reactions from
    // running on.
    if (std::exchange(active, value) != value) OnActiveChanged.Raise(*this);
}

void ContentStateBaseImplementation::AddSubstate(std::shared_ptr<ContentState> state) {
    if (std::ranges::count(states, state)) {
        throw ArgumentException(
            Format("State {0} already exist in state {1}", Type::Of(*state).FullName(), name));
    }
    state->OnActiveChanged.Subscribe(this, &ContentStateBaseImplementation::OnSubstateChanged);
    states.push_back(std::move(state));
    OnSubstatesChanged();
}

std::shared_ptr<ContentState> ContentStateBaseImplementation::AddSubstate(std::string substateName) {
    std::shared_ptr<ContentState> state = stateFactory();
    state->SetName(std::move(substateName));
    AddSubstate(state);
    return state;
}

void ContentStateBaseImplementation::Remove(ContentState& state) {
    // Comes before the erase, which may drop the last owner and leave the reference dangling.
    state.OnActiveChanged.Unsubscribe(this, &ContentStateBaseImplementation::OnSubstateChanged);
    std::erase_if(states, [&](const auto& each) { return each.get() == &state; });
    OnSubstatesChanged();
}

int ContentStateBaseImplementation::ComparePriority(const ContentState& state) const {
    const size_t others = state.Substates().size();
    // Compares instead of subtracting, as the sizes are unsigned: 2 against 3 gives 0 - 1 = -1.
    return (states.size() > others) - (states.size() < others);
}

void ContentStateImplementation::OnSubstateChanged(ContentState& state) {
    // Turning an option off is left alone, so a group may have none active. The calls below come
    // back here and end at this line.
    if (!state.Active()) return;
    // Walks a copy, so a handler that changes the list cannot invalidate the loop.
    for (const auto& other : ContentStateList(states)) {
        if (other.get() != &state) other->SetActive(false);
    }
}

void ContentComboStateImplementation::OnSubstateChanged(ContentState& state) {
    SetActive(state.Active() && std::ranges::all_of(states, &ContentState::Active));
}

void ContentComboStateImplementation::OnSubstatesChanged() {
    // Sorting without regard to case makes the name independent of the order of adding: "b" and
    // "A" give "Ab" either way.
    std::ranges::stable_sort(states, {}, [](const auto& member) { return ToLower(member->Name()); });
    std::string joined;
    for (const auto& member : states) joined += member->Name();
    SetName(std::move(joined));
}

}  // namespace Halvane
