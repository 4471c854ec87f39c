#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace Tovra {

/// A Delegate with its signature put aside, so that lists of them need no templates.
class AnyDelegate {
public:
    /// False when there never was a handler, or its owner is gone.
    explicit operator bool() const { return Owner() != nullptr; }
    Entity* Owner() const { return owner.Find(); }

    /// The same method of the same owner, or copies of one closure.
    bool operator==(const AnyDelegate& other) const {
        return owner == other.owner && object == other.object && method == other.method;
    }

    /// Calls a live handler, whose signature must be exactly this one.
    template <class Result, class... Args>
    Result Call(std::type_identity_t<Args>... args) const {
        return reinterpret_cast<Result (*)(const AnyDelegate&, Args...)>(thunk)(*this,
                                                                                std::forward<Args>(args)...);
    }

protected:
    template <class Signature>
    friend class Delegate;

    EntityId owner;
    void* object = nullptr;
    std::array<char, 2 * sizeof(void*)> method{};
    std::shared_ptr<void> closure;
    void (*thunk)() = nullptr;
};

template <class Signature>
class Delegate;

/// A handler that ends with its owner: `{this, &Tile::Refresh}` or `{this, [=] { ... }}`.
/// It does not keep the owner alive.
template <class Result, class... Args>
class Delegate<Result(Args...)> : public AnyDelegate {
public:
    Delegate() = default;

    template <class Owner, class Function, class Declarer>
    requires std::is_invocable_v<Function Declarer::*, Owner*, Args...> Delegate(Owner* target,
                                                                                 Function Declarer::*member) {
        static_assert(sizeof member == sizeof method);
        owner = target->Id();
        object = static_cast<Declarer*>(target);
        std::memcpy(method.data(), &member, sizeof member);
        thunk = reinterpret_cast<void (*)()>(+[](const AnyDelegate& self, Args... args) {
            Function Declarer::*stored;
            std::memcpy(&stored, self.method.data(), sizeof stored);
            return static_cast<Result>(
                (static_cast<Declarer*>(self.object)->*stored)(std::forward<Args>(args)...));
        });
    }

    template <class Closure>
    requires std::is_invocable_v<Closure&, Args...> Delegate(const Entity* target, Closure function) {
        owner = target->Id();
        closure = std::make_shared<Closure>(std::move(function));
        object = closure.get();
        thunk = reinterpret_cast<void (*)()>(+[](const AnyDelegate& self, Args... args) {
            return static_cast<Result>((*static_cast<Closure*>(self.object))(std::forward<Args>(args)...));
        });
    }

    /// Does nothing, and gives the default result, when empty. The handler may replace or destroy this
    /// delegate.
    Result operator()(Args... args) const {
        if (!*this) return Result();
        const AnyDelegate running = *this;
        return running.Call<Result, Args...>(std::forward<Args>(args)...);
    }
};

}  // namespace Tovra
