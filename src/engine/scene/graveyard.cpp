/*
 * Puts off destruction: Add lists an object or component in one shared instance, and Bury empties
 * that instance batch by batch. Each batch is swapped out before BuryOnce works on it, so what a
 * callback destroys meanwhile lands in a fresh list and gets a later turn. Within a batch,
 * components say their farewells first, then single components are freed, then whole objects with
 * their subtrees, and last the surviving parents hear of the loss.
 */
#include "engine/scene/graveyard.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/scene/scene_object.h"

namespace Tovra {
namespace {

RunLocal<Graveyard> waiting;

}  // namespace

void Graveyard::Add(SceneObject& object) {
    // The flag keeps an object from being listed twice; BuryOnce would find its slot in the parent
    // already emptied the second time.
    if (!std::exchange(object.doomed, true)) waiting->objects.push_back(object);
}

void Graveyard::Add(Component& component) { waiting->components.push_back(component); }

void Graveyard::Bury() {
    while (!waiting->objects.empty() || !waiting->components.empty()) std::exchange(*waiting, {}).BuryOnce();
}

void Graveyard::BuryOnce() {
    std::erase(objects, nullptr);
    std::erase(components, nullptr);

    // A farewell can add a component to what is being destroyed, or move an object into it.
    for (std::vector<Component*> leaving;; leaving.clear()) {
        for (const auto& component : components) leaving.push_back(component.Get());
        for (const auto& object : objects) object->CollectInChildren(leaving, Inactive::Include);
        std::erase_if(leaving, [](Component* each) { return each->stage == Component::Stage::Destroyed; });
        if (leaving.empty()) break;
        for (Component* component : leaving) component->Retire();
        for (Component* component : leaving) component->Finish();
    }

    for (const auto& component : components) {
        if (!component) continue;
        auto& siblings = component->object->components;
        const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
        const std::unique_ptr<Component> freed = std::move(*place);
        siblings.erase(place);
    }

    // Each parent closes its gaps once, however many children it loses.
    std::vector<std::unique_ptr<SceneObject>> freed;
    std::vector<Ref<SceneObject>> bereaved;
    // Slots are emptied but not yet erased, so the sibling indices of the other doomed children
    // still hold.
    for (const auto& object : objects)
        freed.push_back(std::move(object->parent->children[object->siblingIndex]));
    std::vector<SceneObject*> parents;
    for (const auto& object : freed) parents.push_back(object->parent);
    std::ranges::sort(parents, {}, [](SceneObject* parent) { return parent->Id().slot; });
    parents.erase(std::ranges::unique(parents).begin(), parents.end());
    for (SceneObject* parent : parents) {
        std::erase(parent->children, nullptr);
        parent->Renumber(0);
        // A parent may itself be among the freed, so it is kept as a Ref and tested again after
        // the clear.
        bereaved.push_back(parent);
    }
    freed.clear();
    for (const auto& parent : bereaved) {
        if (parent) parent->NotifyChildrenChanged();
    }
}

}  // namespace Tovra
