/*
 * Keeps handlers in a vector in the order they joined, beside a map from owner to positions in it.
 * HandlerList and each running Pass share that State, so a walk can finish after a handler
 * destroys the list. Positions must hold still during a walk, so removing only empties a slot, and
 * Add is what starts the sweep that moves handlers.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>

namespace Tovra {

/// Removed handlers are emptied and keep their place, until a sweep closes the gaps between two passes.
struct HandlerList::State {
    /// The places of that owner's handlers, so that joining and leaving cost the same however many listen.
    auto PlacesOf(const Entity* owner) const {
        const auto [first, last] = places.equal_range(owner);
        return std::ranges::subrange(first, last) | std::views::values;
    }

    void RemoveIf(const Entity* owner, auto matches) {
        for (auto [place, last] = places.equal_range(owner); place != last;) {
            if (matches(handlers[place->second])) {
                handlers[place->second] = {};
                place = places.erase(place);
            } else {
                ++place;
            }
        }
    }

    void SweepIfDue() {
        // Nested raises each count as a pass, and moving handlers under one of them would make it
        // skip or repeat some.
        if (passes > 0 || handlers.size() < sweepSize) return;
        if (std::erase_if(handlers, [](const AnyDelegate& each) { return !each; }) > 0) {
            places.clear();
            for (size_t i = 0; i < handlers.size(); ++i) places.emplace(handlers[i].Owner(), i);
        }
        // Doubling keeps sweeps rare as the list grows: with 10 handlers left, the next one waits
        // until there are 21.
        sweepSize = 2 * handlers.size() + 1;
    }

    std::vector<AnyDelegate> handlers;
    // An entry can outlive its owner until a sweep or Clear, so the key is only compared, never
    // dereferenced.
    std::unordered_multimap<const Entity*, size_t> places;
    size_t sweepSize = 1;
    int passes = 0;
};

bool HandlerList::HasHandlers() const {
    return state && std::ranges::any_of(state->handlers, &AnyDelegate::Owner);
}

void HandlerList::Add(const AnyDelegate& handler) {
    if (!state) state = std::make_shared<State>();
    for (const size_t place : state->PlacesOf(handler.Owner())) {
        if (state->handlers[place] == handler) return;
    }
    state->SweepIfDue();
    state->places.emplace(handler.Owner(), state->handlers.size());
    state->handlers.push_back(handler);
}

void HandlerList::Remove(const AnyDelegate& handler) {
    if (state) state->RemoveIf(handler.Owner(), [&](const AnyDelegate& each) { return each == handler; });
}

void HandlerList::Unsubscribe(const Entity* owner) {
    if (state) state->RemoveIf(owner, [](const AnyDelegate&) { return true; });
}

void HandlerList::Clear() {
    if (!state) return;
    state->places.clear();
    // The vector keeps its size, so a running Pass stays within bounds and finds only empty slots.
    std::ranges::fill(state->handlers, AnyDelegate());
}

HandlerList::Pass::Pass(const HandlerList& list) : state(list.state) {
    // Without a state, end stays 0 and Next returns null before it touches the pointer.
    if (!state) return;
    ++state->passes;
    // Fixing the end here leaves handlers added during the walk to a later one.
    end = state->handlers.size();
}

HandlerList::Pass::~Pass() {
    if (state) --state->passes;
}

const AnyDelegate* HandlerList::Pass::Next() {
    while (index < end) {
        // A copy, because the handler may remove itself or make the list grow.
        current = state->handlers[index++];
        if (current) return &current;
    }
    return nullptr;
}

}  // namespace Tovra
