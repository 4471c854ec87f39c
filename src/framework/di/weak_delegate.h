#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/log.h"
#include "framework/prelude.h"

namespace Halvane {

/// A handler list of the framework's services. Unlike an Event, it expects handlers to be removed: one whose
/// owner has gone is dropped with a warning. A handler's exception is logged, and the others still run.
class WeakDelegateBase {
public:
    /// `name` says in the warning what the handlers are for.
    explicit WeakDelegateBase(const char* name) : name(name) {}

    void Remove(const AnyDelegate& handler);

protected:
    void Add(const AnyDelegate& handler);
    /// The live handler at `index`, after dropping those that are not; an empty one at the end of the list.
    AnyDelegate LiveAt(size_t index);

private:
    struct WeakDelegateRecord {
        AnyDelegate handler;
        const std::type_info* TargetType;  ///< Null once removed.
    };

    const char* name;
    std::vector<WeakDelegateRecord> delegateList;
};

template <class... Args>
class WeakDelegate : WeakDelegateBase {
public:
    using Handler = Delegate<void(Args...)>;
    using WeakDelegateBase::WeakDelegateBase;

    /// A handler that is there already moves to the end. One added during Invoke runs in the same pass.
    void Add(const Handler& handler) { WeakDelegateBase::Add(handler); }
    void Remove(const Handler& handler) { WeakDelegateBase::Remove(handler); }

    void Invoke(Args... args) {
        for (size_t i = 0; const AnyDelegate handler = LiveAt(i); ++i) {
            Guarded([&] { handler.Call<void, Args...>(args...); });
        }
    }
};

}  // namespace Halvane
