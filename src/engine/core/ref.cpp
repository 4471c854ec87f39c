/*
 * Gives entities their ids from a growing table of slots. An entity takes a slot at the first call
 * of Id, and its destructor raises the generation and puts the slot on a free list, so ids still
 * held elsewhere stop matching.
 */
#include "engine/core/ref.h"

#include <algorithm>
#include <utility>

#include "engine/core/exception.h"

namespace Tovra {
namespace {

// Plain data without destructors, so that static entities can come and go in any order.
Detail::EntitySlot nothing{};
uint32_t capacity = 1;
// Slot 0 counts as used from the start, which lets 0 mark the end of the free list.
uint32_t used = 1;
uint32_t firstFree = 0;

uint32_t TakeSlot() {
    using Detail::entitySlots;
    if (firstFree != 0) return std::exchange(firstFree, entitySlots[firstFree].nextFree);
    if (used == capacity) {
        capacity = std::max(capacity * 2, 1024u);
        auto* grown = new Detail::EntitySlot[capacity]{};
        std::copy_n(entitySlots, used, grown);
        if (entitySlots != &nothing) delete[] entitySlots;
        entitySlots = grown;
    }
    return used++;
}

}  // namespace

constinit Detail::EntitySlot* Detail::entitySlots = &nothing;

Entity::~Entity() {
    if (id.slot == 0) return;
    Detail::entitySlots[id.slot] = {nullptr, id.generation + 1, firstFree};
    firstFree = id.slot;
}

EntityId Entity::Id() const {
    if (id.slot == 0) {
        // TakeSlot may replace the table, so the slot is looked up only afterwards.
        id.slot = TakeSlot();
        id.generation = Detail::entitySlots[id.slot].generation;
        Detail::entitySlots[id.slot].entity = const_cast<Entity*>(this);
    }
    return id;
}

void ThrowEmptyReference(const std::type_info& pointerType) {
    std::string name = ShortNameOf(pointerType);
    // Drops the final '*' of the pointer type.
    name.pop_back();
    throw NullReferenceException("The reference to a " + name + " is empty, or its target is destroyed");
}

}  // namespace Tovra
