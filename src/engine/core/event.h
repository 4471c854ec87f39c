#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"

namespace Tovra {

/// The subscribers of an Event or Hook, in the order they subscribed. A subscription ends with its owner.
///
/// Anything may happen inside a handler: one added is first called by the next raise, one removed or
/// destroyed is not called any more, and the list itself may be destroyed. An exception ends the raise and
/// reaches whoever raised.
class HandlerList {
public:
    HandlerList() = default;
    /// Subscribers chose one sender, so a copy starts without any.
    HandlerList(const HandlerList&) {}
    HandlerList& operator=(const HandlerList&) { return *this; }
    ~HandlerList() { Clear(); }

    bool HasHandlers() const;
    /// Removes every handler of that owner.
    void Unsubscribe(const Entity* owner);
    void Clear();

protected:
    struct State;

    /// One walk over the handlers.
    class Pass {
    public:
        explicit Pass(const HandlerList& list);
        Pass(const Pass&) = delete;
        ~Pass();

        /// Null after the last.
        const AnyDelegate* Next();

    private:
        std::shared_ptr<State> state;
        size_t index = 0;
        size_t end = 0;
        AnyDelegate current;
    };

    void Add(const AnyDelegate& handler);
    void Remove(const AnyDelegate& handler);

private:
    std::shared_ptr<State> state;  ///< Null until someone subscribes.
};

template <class Signature>
class Multicast : public HandlerList {
public:
    using Handler = Delegate<Signature>;
    using HandlerList::Unsubscribe;

    /// Subscribing a method that is subscribed already changes nothing.
    void Subscribe(const Handler& handler) { Add(handler); }
    void Subscribe(auto* owner, auto handler) { Add(Handler(owner, std::move(handler))); }
    void Unsubscribe(const Handler& handler) { Remove(handler); }
    void Unsubscribe(auto* owner, auto method) { Remove(Handler(owner, method)); }
};

/// `changed.Subscribe(this, &Tile::Refresh)`, `changed.Raise(value)`.
template <class... Args>
class Event : public Multicast<void(Args...)> {
public:
    void Raise(Args... args) const {
        for (HandlerList::Pass pass(*this); const AnyDelegate* handler = pass.Next();) {
            handler->Call<void, Args...>(args...);
        }
    }
};

template <class Signature>
class Hook;

/// A question put to subscribers, one by one until it is settled.
template <class Result, class... Args>
class Hook<Result(Args...)> : public Multicast<Result(Args...)> {
public:
    /// False as soon as one subscriber vetoes.
    bool Allows(Args... args) const {
        for (HandlerList::Pass pass(*this); const AnyDelegate* handler = pass.Next();) {
            if (!handler->Call<Result, Args...>(args...)) return false;
        }
        return true;
    }

    /// The first answer that is not empty.
    Result FirstAnswer(Args... args) const {
        for (HandlerList::Pass pass(*this); const AnyDelegate* handler = pass.Next();) {
            if (Result answer = handler->Call<Result, Args...>(args...); answer != Result()) return answer;
        }
        return Result();
    }

    /// Asks every subscriber; the default result when there is none.
    Result LastAnswer(Args... args) const {
        Result answer{};
        for (HandlerList::Pass pass(*this); const AnyDelegate* handler = pass.Next();) {
            answer = handler->Call<Result, Args...>(args...);
        }
        return answer;
    }
};

}  // namespace Tovra
