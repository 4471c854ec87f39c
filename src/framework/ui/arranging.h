#pragma once

#include <algorithm>
#include <unordered_set>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

// What lists and trees do alike with their entries, which are interfaces of components on child objects.
namespace Halvane {

/// Null for an entry that is gone or is no component.
template <class Entry>
SceneObject* ObjectOf(const Ref<Entry>& entry) {
    const Component* component = entry.template As<Component>();
    return component ? &component->Object() : nullptr;
}

template <class Entry>
bool Holds(const std::vector<Ref<Entry>>& entries, const std::type_identity_t<Ref<Entry>>& entry) {
    return entry && std::ranges::find(entries, entry) != entries.end();
}

/// Swaps the entry with the one before (-1) or after (1) it. False when there is no such pair.
template <class Entry>
bool Shift(std::vector<Ref<Entry>>& entries, const std::type_identity_t<Ref<Entry>>& entry, int step) {
    const auto from = std::ranges::find(entries, entry) - entries.begin();
    if (from == std::ssize(entries) || from + step < 0 || from + step >= std::ssize(entries)) return false;
    std::swap(entries[from], entries[from + step]);
    return true;
}

/// Makes `wanted` the last children of `parent`, in that order, in time that grows with their number only.
/// `release` must take an entry that is no longer wanted out of the parent, and `adopt` must put a wanted one
/// there if it is elsewhere. Entries that stay never leave the parent, and so stay selected.
template <class Entry>
void Rearrange(SceneObject& parent, std::vector<Ref<Entry>> present, const std::vector<Ref<Entry>>& wanted,
               const auto& release, const auto& adopt) {
    const auto moveToEnd = [&parent](const std::vector<Ref<Entry>>& entries) {
        std::vector<SceneObject*> objects;
        for (const Ref<Entry>& entry : entries) objects.push_back(ObjectOf(entry));
        parent.MoveChildrenToEnd(objects);
    };

    std::unordered_set<const Entry*> staying;
    for (const Ref<Entry>& entry : wanted) staying.insert(entry.Get());
    std::erase_if(present,
                  [&staying](const Ref<Entry>& entry) { return !entry || staying.contains(entry.Get()); });
    // The last child is the cheapest to take out.
    moveToEnd(present);
    for (; !present.empty(); present.pop_back()) release(*present.back());

    for (const Ref<Entry>& entry : wanted) {
        if (entry) adopt(*entry);
    }
    moveToEnd(wanted);
}

}  // namespace Halvane
