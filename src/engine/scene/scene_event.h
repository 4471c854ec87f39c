#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/reflect/codec.h"

namespace Tovra {

/// The calls that a scene file binds to an event: one of these, or an array of them.
///
///     { "target": "Weapon", "method": "SetSpeed", "argument": 0.25 }
///
/// The target is a reference path; the call goes to the object, or to its first component with that method.
/// `"object": PATH` in place of the argument passes a scene object, or the component that the path names.
/// Without either the method gets the event's own, or none if it takes none.
class BoundCalls {
public:
    void Read(const Value& value, ReadContext& context);
    void Remap(const CloneMap& map);

    bool IsEmpty() const { return calls.empty(); }
    /// Exceptions are logged, and targets that are gone are skipped.
    void Run(std::span<const Argument> arguments) const;

private:
    struct Call {
        Ref<Entity> target;
        std::string method;
        std::optional<Argument> argument;
    };

    std::vector<Call> calls;
};

/// An event that scene files can bind too, as a described field. Raising it never throws.
template <class... Args>
class SceneEvent : public Multicast<void(Args...)> {
public:
    /// The scene's calls first, then the subscribers.
    void Raise(Args... args) const {
        HandlerList::Pass pass(*this);
        if (!bound.IsEmpty()) bound.Run(std::initializer_list<Argument>{Argument(args)...});
        while (const AnyDelegate* handler = pass.Next())
            Guarded([&] { handler->Call<void, Args...>(args...); });
    }

    /// Whether the scene has bound a call or someone has subscribed.
    bool IsHeard() const { return !bound.IsEmpty() || this->HasHandlers(); }

    void Read(const Value& value, ReadContext& context) { bound.Read(value, context); }
    void Remap(const CloneMap& map) { bound.Remap(map); }

private:
    BoundCalls bound;
};

}  // namespace Tovra
