/*
 * Keeps handlers in the order of their adding and cleans up lazily: Remove only blanks a record,
 * so a handler may remove others during Invoke without shifting them, and LiveAt erases the blanks
 * when a later walk meets them.
 */
#include "framework/di/weak_delegate.h"

#include "engine/core/exception.h"

namespace Halvane {

void WeakDelegateBase::Add(const AnyDelegate& handler) {
    Remove(handler);
    // The type is noted now, because the owner can't be asked for it once it has gone.
    if (handler) delegateList.push_back({handler, &typeid(*handler.Owner())});
}

void WeakDelegateBase::Remove(const AnyDelegate& handler) {
    for (WeakDelegateRecord& record : delegateList) {
        if (record.handler == handler) record = {};
    }
}

AnyDelegate WeakDelegateBase::LiveAt(size_t index) {
    while (index < delegateList.size()) {
        const WeakDelegateRecord& record = delegateList[index];
        if (record.handler) return record.handler;
        // Set although the handler is empty: the owner went without a Remove. A blanked record has
        // null here and goes silently.
        if (record.TargetType) {
            Log::Warning("Object of type {0}(method '{1}') don't removed from delegate",
                         FullNameOf(*record.TargetType), name);
        }
        // The next record slides into `index`, so the loop tests the same index again.
        delegateList.erase(delegateList.begin() + static_cast<ptrdiff_t>(index));
    }
    return {};
}

}  // namespace Halvane
