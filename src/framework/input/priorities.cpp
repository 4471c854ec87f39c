/*
 * Keeps the priority of each pair of target class and event class, and stores the table as JSON
 * under class names. In memory a row holds Type pointers: ReLoad turns names into types, and Save
 * turns them back. Lookups go through IndexOf, which the getters and setters share. Refresh brings
 * the table in line with the target classes that reflection knows, dropping rows for lost handlers
 * and adding rows for new ones.
 */
#include "framework/input/priorities.h"

#include "engine/core/log.h"
#include "framework/misc/json.h"

namespace Halvane {
namespace {

/// Target class name to event class name to priority.
using PriorityFile = std::map<std::string, std::map<std::string, int>>;

/// A damaged file counts as empty: input in the wrong order is better than none.
PriorityFile ReadPriorityFile(std::string_view path) try {
    // The try covers the whole function, so a failure in reading or parsing ends in the handler
    // below.
    return JsonSerialization::LoadOrCreate<PriorityFile>(path);
} catch (const Exception& error) {
    Log::Error("Can't read the input priorities: {0}", error.what());
    return {};
}

// Compares types by address and ignores the priority, so a record with any priority can serve as a
// search key.
bool SamePair(const PriorityRecord& a, const PriorityRecord& b) {
    return a.typeWithHandler == b.typeWithHandler && a.typeOfEvent == b.typeOfEvent;
}

template <class... Kinds>
std::vector<PriorityRecord> FindHandledPairs() {
    std::vector<PriorityRecord> pairs;
    for (const Type* target : TypeOf<InputEventTarget>().Descendants()) {
        // A class that handles two kinds yields two pairs. The interface itself is also a
        // descendant of InputEventTarget, but it is no handler, so it is left out. The 0 is a
        // placeholder; Refresh assigns the real number.
        const auto add = [&](const Type& interface, const Type& event) {
            if (target != &interface && target->DerivesFrom(interface)) pairs.push_back({0, &event, target});
        };
        (add(TypeOf<typename Kinds::EventTarget>(), TypeOf<typename Kinds::Event>()), ...);
    }
    return pairs;
}

}  // namespace

std::string PriorityRecord::ToString() const {
    return Format("{0} [{1}]", typeWithHandler->FullName(), typeOfEvent->FullName());
}

// Returns handlers.size() when the pair is absent; callers compare with that before indexing.
size_t HandlersPriorityManagerExtendedImpl::IndexOf(const Type& typeWithHandler,
                                                    const Type& typeOfEvent) const {
    const PriorityRecord wanted{0, &typeOfEvent, &typeWithHandler};
    return std::ranges::find_if(handlers, [&](const auto& each) { return SamePair(each, wanted); }) -
           handlers.begin();
}

int HandlersPriorityManagerExtendedImpl::GetPriority(const Type& typeWithHandler,
                                                     const Type& typeOfEvent) const {
    if (const size_t index = IndexOf(typeWithHandler, typeOfEvent); index < handlers.size()) {
        return handlers[index].priority;
    }
    Log::Warning("Priority for type [{0}] event [{1}] is undefined. Please setup in Input Editor",
                 typeWithHandler.FullName(), typeOfEvent.FullName());
    // An unknown pair still works, with 0, which puts it ahead of targets with positive
    // priorities.
    return 0;
}

bool HandlersPriorityManagerExtendedImpl::IsRegistered(const Type& typeWithHandler,
                                                       const Type& typeOfEvent) const {
    return IndexOf(typeWithHandler, typeOfEvent) < handlers.size();
}

void HandlersPriorityManagerExtendedImpl::ReLoad() {
    // Rows set since the last Save are lost here, and an unreadable file leaves the table empty.
    handlers.clear();
    for (const auto& [targetName, events] : ReadPriorityFile(HandlersPriorityFileName)) {
        const Type* target = Type::Find(targetName);
        // An unknown name is skipped, not fatal. It gets no row, so it is also absent from the
        // data that the next Save writes.
        if (!target) {
            Log::Warning("Target type name [{0}] not found", targetName);
            continue;
        }
        for (const auto& [eventName, priority] : events) {
            if (const Type* event = Type::Find(eventName)) {
                SetPriority(*target, *event, priority);
            } else {
                Log::Warning("Event type name [{0}] not found", eventName);
            }
        }
    }
}

void HandlersPriorityManagerExtendedImpl::RemovePriority(const Type& typeWithHandler,
                                                         const Type& typeOfEvent) {
    if (const size_t index = IndexOf(typeWithHandler, typeOfEvent); index < handlers.size()) {
        handlers.erase(handlers.begin() + index);
    } else {
        Log::Warning("Priority entry not extis [{0}]:[{1}]", typeWithHandler.FullName(),
                     typeOfEvent.FullName());
    }
}

void HandlersPriorityManagerExtendedImpl::Save() const {
    // Nested maps sort by name, so the output does not depend on the order of the rows.
    PriorityFile file;
    for (const PriorityRecord& record : handlers) {
        file[record.typeWithHandler->FullName()][record.typeOfEvent->FullName()] = record.priority;
    }
    JsonSerialization::SaveData(file, HandlersPriorityFileName);
}

void HandlersPriorityManagerExtendedImpl::SetPriority(const Type& typeWithHandler, const Type& typeOfEvent,
                                                      int priority) {
    const size_t index = IndexOf(typeWithHandler, typeOfEvent);
    // For a new pair the index equals the old size, so the added row is exactly the one filled
    // below. A known pair is overwritten in place.
    if (index == handlers.size()) handlers.emplace_back();
    handlers[index] = {priority, &typeOfEvent, &typeWithHandler};
}

void InputHandlersRefresherImpl::Describe(Class<InputHandlersRefresherImpl>& c) {
    c.Inject<&InputHandlersRefresherImpl::handlersPriorityManagerExtended>("handlersPriorityManagerExtended");
}

// Works on the table as it is in memory and does not read the file first.
void InputHandlersRefresherImpl::Refresh() {
    HandlersPriorityManagerExtended& table = *handlersPriorityManagerExtended;
    const std::vector<PriorityRecord> handled =
        FindHandledPairs<Axis, Keyboard, Mouse, Touches, VirtualButtons>();
    bool changed = false;

    for (const PriorityRecord& record : table.GetAllPriorityes()) {
        // A row stays as long as its class still handles that event, and its priority is left
        // alone.
        if (std::ranges::any_of(handled, [&](const auto& pair) { return SamePair(pair, record); })) continue;
        table.RemovePriority(*record.typeWithHandler, *record.typeOfEvent);
        Log::Info("Input handler lost : [{0}] [{1}]", record.typeWithHandler->FullName(),
                  record.typeOfEvent->FullName());
        changed = true;
    }
    // New pairs are numbered from the count of rows left after the removals: with three left, two
    // new pairs get 3 and 4.
    int next = static_cast<int>(table.GetAllPriorityes().size());
    for (const PriorityRecord& pair : handled) {
        // Keeps priorities that were already set, and uses up no number for them.
        if (table.IsRegistered(*pair.typeWithHandler, *pair.typeOfEvent)) continue;
        table.SetPriority(*pair.typeWithHandler, *pair.typeOfEvent, next++);
        changed = true;
    }
    // Without a change the file is not written.
    if (changed) table.Save();
}

}  // namespace Halvane
