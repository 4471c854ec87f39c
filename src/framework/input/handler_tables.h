/*
 * Keeps the tables that map input keys to targets in priority order, and carries events along
 * them. A pass runs through Process, whose visitor receives a key with its target list and can
 * hand that list to Deliver. While a pass runs the dictionary is locked: subscriptions and
 * removals are queued and replayed at its end, so the lists do not change under the loop. Targets
 * are held by Ref; a destroyed one reads as null, is skipped on delivery and is swept out later.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/exception.h"
#include "engine/core/log.h"
#include "framework/input/input_events.h"
#include "framework/misc/sorted_list.h"

namespace Halvane {

/// Targets in ascending priority.
template <class Target>
using TargetList = CustomSortedList<Ref<Target>, int>;

template <class Target>
void DropDestroyed(TargetList<Target>& targets) {
    // The result tells whether an entry was removed, so the call is repeated until no null entry
    // is left.
    while (targets.RemoveItem(nullptr)) {
    }
}

/// Offers `ev` to the live targets that `wants` it, until one marks it handled.
template <class Targets, class Event>
void Deliver(const Targets& targets, Event& ev, auto wants) {
    for (const auto& entry : targets) {
        // Tested ahead of each target, so an event that arrives already handled reaches nobody.
        if (ev.IsHandled()) return;
        // An earlier target may have destroyed this one during the same delivery, so the Ref is
        // checked right before the call.
        if (auto* target = entry.Get(); target && wants(*target)) target->HandleEvent(ev);
    }
}

template <class Targets, class Event>
void Deliver(const Targets& targets, Event& ev) {
    Deliver(targets, ev, [](const auto&) { return true; });
}

/// One value for each target.
template <class Target, class Value>
class TargetMap {
public:
    void Set(Target& target, Value value) {
        // Removing first keeps one entry per target: setting 1 and then 2 leaves only the 2.
        Remove(target);
        entries.emplace_back(&target, value);
    }
    void Remove(const Target& target) {
        // Entries whose target was destroyed go too, so the map sheds them whenever it is changed.
        std::erase_if(entries,
                      [&](const auto& entry) { return !entry.first || entry.first.Get() == &target; });
    }
    std::optional<Value> Find(const Target& target) const {
        for (const auto& [known, value] : entries) {
            if (known.Get() == &target) return value;
        }
        return std::nullopt;
    }

private:
    std::vector<std::pair<Ref<Target>, Value>> entries;
};

/// Targets by key. Changes made during a pass take effect after it, in the order they were asked for.
template <class Key, class Handler>
class InputEventHandlersDictionary {
public:
    void Subscribe(Handler& handler, const Key& key, int priority) {
        // Inserting now could reallocate the vector that Process is iterating.
        if (modificationLocked)
            return pendingActions.push_back({ActionType::Subscribe, handler, key, priority});
        auto entry = std::ranges::find(entries, key, &Entry::key);
        // Here the iterator is the end, so a new key goes last; this is what keeps keys in order
        // of first subscription.
        if (entry == entries.end()) entry = entries.insert(entry, {key});
        // A repeated subscription keeps the old priority. To change it, unsubscribe first.
        if (entry->targets.Contains(handler)) {
            Log::Warning("Can't subscribe [{0}] for [{1}:{2}]. already subscribed.",
                         Type::Of(handler).FullName(),
                         std::is_enum_v<Key> ? FullNameOf(typeid(Key)) : "std.string", key);
        } else {
            entry->targets.Add(handler, priority);
        }
    }

    void Unsubscribe(Handler& handler, const Key& key) {
        // The handler stays in its list until the pass ends, so it can still be called during it.
        if (modificationLocked) return pendingActions.push_back({ActionType::Unsubscribe, handler, key});
        const auto entry = std::ranges::find(entries, key, &Entry::key);
        if (entry == entries.end() || !entry->targets.RemoveItem(handler)) {
            Log::Warning("can not unregister handler for [{0}]", key);
        }
        DropEmptyKeys();
    }

    void Unsubscribe(Handler& handler) {
        if (modificationLocked) return pendingActions.push_back({ActionType::UnsubscribeAny, handler});
        // Silent when the handler was not subscribed, unlike the overload that takes a key.
        for (Entry& entry : entries) entry.targets.RemoveItem(handler);
        DropEmptyKeys();
    }

    /// One pass: calls `visit` with each key and its targets, in the order the keys were first subscribed to.
    void Process(auto visit) {
        BeginEventProcessing();
        try {
            for (const Entry& entry : entries) visit(entry.key, entry.targets);
        } catch (...) {
            // A visitor that throws must not leave the dictionary locked, or later changes would
            // only pile up in the queue.
            EndEventsProcessing();
            throw;
        }
        EndEventsProcessing();
    }

private:
    enum class ActionType { Subscribe, Unsubscribe, UnsubscribeAny };

    struct PendingActionData {
        ActionType actionType;
        // A Ref, because the handler may be destroyed between the request and the replay.
        Ref<Handler> handler;
        Key key{};
        int priority = 0;
    };

    struct Entry {
        Key key;
        TargetList<Handler> targets;
    };

    void BeginEventProcessing() {
        DropEmptyKeys();
        modificationLocked = true;
    }

    void EndEventsProcessing() {
        // Unlock before replaying: otherwise the calls below would append to pendingActions while
        // this loop reads it.
        modificationLocked = false;
        // Order matters: Unsubscribe and then Subscribe with priority 5 moves a handler to 5,
        // while the reverse warns about a duplicate and then removes it.
        for (const auto& [actionType, handler, key, priority] : pendingActions) {
            if (!handler) continue;
            switch (actionType) {
                case ActionType::Subscribe: Subscribe(*handler, key, priority); break;
                case ActionType::Unsubscribe: Unsubscribe(*handler, key); break;
                case ActionType::UnsubscribeAny: Unsubscribe(*handler); break;
            }
        }
        pendingActions.clear();
    }

    void DropEmptyKeys() {
        for (Entry& entry : entries) DropDestroyed(entry.targets);
        // A key that loses its last target also loses its place, and goes to the end if it is
        // subscribed to again.
        std::erase_if(entries, [](const Entry& entry) { return entry.targets.Count() == 0; });
    }

    std::vector<Entry> entries;
    std::vector<PendingActionData> pendingActions;
    // A flag and not a count, so a pass must end before another one on the same dictionary begins.
    bool modificationLocked = false;
};

}  // namespace Halvane
