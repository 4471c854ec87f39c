#include "engine/core/event.h"

#include <algorithm>

namespace Tovra {

bool HandlerList::HasHandlers() const {
    return state && std::ranges::any_of(state->handlers, &AnyDelegate::Owner);
}

void HandlerList::Add(const AnyDelegate& handler) {
    if (!state) state = std::make_shared<State>();
    if (state->passes == 0) std::erase_if(state->handlers, [](const AnyDelegate& each) { return !each; });
    if (std::ranges::find(state->handlers, handler) == state->handlers.end())
        state->handlers.push_back(handler);
}

void HandlerList::Remove(const AnyDelegate& handler) {
    if (state) std::ranges::replace(state->handlers, handler, AnyDelegate());
}

void HandlerList::Unsubscribe(const Entity* owner) {
    if (state) std::ranges::replace(state->handlers, owner, AnyDelegate(), &AnyDelegate::Owner);
}

void HandlerList::Clear() {
    if (state) std::ranges::fill(state->handlers, AnyDelegate());
}

HandlerList::Pass::Pass(const HandlerList& list) : state(list.state) {
    if (!state) return;
    ++state->passes;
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
