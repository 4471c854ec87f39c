/*
 * Owns a scene's states and picks the active one from a list. The manager keeps groups as
 * substates of a root state and combinations in a list of its own. A switcher listens to the
 * states it is given and works out its index anew after each change of activity or of the list,
 * raising its event only when the index differs.
 */
#include "framework/content_states/content_states_manager.h"

#include <algorithm>

namespace Halvane {

void ContentStatesManagerImplementation::Describe(Class<ContentStatesManagerImplementation>& c) {
    c.Inject<&ContentStatesManagerImplementation::comboStateFactory>("comboStateFactory");
    c.Inject<&ContentStatesManagerImplementation::root>("root");
}

void ContentStatesManagerImplementation::Clear() {
    root->Clear();
    comboStates.clear();
}

std::shared_ptr<ContentComboState> ContentStatesManagerImplementation::CreateComboState() {
    return comboStates.emplace_back(comboStateFactory());
}

std::shared_ptr<ContentState> ContentStatesManagerImplementation::CreateState(std::string name) {
    return root->AddSubstate(std::move(name));
}

void ContentStatesManagerImplementation::Remove(ContentState& state) {
    // Combinations are not below the root, so dropping one from the list is all that is needed.
    if (dynamic_cast<ContentComboState*>(&state)) {
        std::erase_if(comboStates, [&](const auto& combo) { return combo.get() == &state; });
        return;
    }
    // The root may be the state's last owner.
    const ContentStateList options = state.Substates();
    // The options were copied above because `state` may be gone after this call; the copy also
    // keeps them alive for the loop below.
    root->Remove(state);
    for (const auto& option : options) {
        for (const auto& combo : comboStates) combo->Remove(*option);
    }
}

void ContentStateSwitcherImplementation::AddState(std::shared_ptr<ContentState> state) {
    state->OnActiveChanged.Subscribe(this, &ContentStateSwitcherImplementation::OnActiveChanged);
    stateList.push_back(std::move(state));
    Recompute();
}

void ContentStateSwitcherImplementation::RemoveState(ContentState& state) {
    const auto place = std::ranges::find(stateList, &state, &std::shared_ptr<ContentState>::get);
    if (place == stateList.end()) return;
    // A state may be listed twice. Unsubscribing while another entry remains would leave that
    // entry unwatched, so it waits for the last one, and comes before the erase that may destroy
    // the state.
    if (std::ranges::count(stateList, *place) == 1) state.OnActiveChanged.Unsubscribe(this);
    stateList.erase(place);
    Recompute();
}

void ContentStateSwitcherImplementation::Clear() {
    for (const auto& state : std::exchange(stateList, {})) state->OnActiveChanged.Unsubscribe(this);
    Recompute();
}

void ContentStateSwitcherImplementation::Recompute() {
    int index = -1;
    for (int i = 0; i < std::ssize(stateList); ++i) {
        const ContentState& state = *stateList[i];
        // The strict comparison keeps the first of equals: active states with 2, 3 and 3 substates
        // give index 1.
        if (state.Active() && (index < 0 || state.ComparePriority(*stateList[index]) > 0)) index = i;
    }
    // The new index is stored before the event, so handlers that ask for it see it. The initial -2
    // matches no result, so the first run raises even for -1.
    if (std::exchange(activeState, index) != index) OnStateChanged.Raise(index);
}

}  // namespace Halvane
