/*
 * Keeps the tree of objects. An object owns its children and components, while `parent` and
 * `siblingIndex` mirror its place in the parent's list and have to be renewed when that list
 * changes. New, cloned and moved objects enter a parent through Adopt, which spreads activity down
 * the subtree and then tells the parent's components. Destroy merely lists the object in the
 * Graveyard, so it stays in the tree until the next burial.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/scenes.h"

namespace Tovra {
namespace {

int Call(std::span<Component* const> receivers, std::string_view name, std::span<const Argument> arguments) {
    int calls = 0;
    for (Component* receiver : receivers) {
        const MethodInfo* method = Type::Of(*receiver).FindMethod(name, arguments);
        if (!method) continue;
        Guarded([&] { method->Invoke(*receiver, arguments); });
        ++calls;
    }
    return calls;
}

}  // namespace

void SceneObject::Describe(Class<SceneObject>& c) {
    c.Field<&SceneObject::name>("name");
    c.Field<&SceneObject::tag>("tag");
    // Reading this field sets the flag without SetActive's spreading; activeInHierarchy is worked
    // out later, for instance when Adopt puts the object below a parent.
    c.Field<&SceneObject::activeSelf>("active");
    c.Property<&SceneObject::Layer, &SceneObject::SetLayer>("layer");
    c.Property<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>("position");
    c.Property<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>("rotation");
    c.Property<&SceneObject::LocalScale, &SceneObject::SetLocalScale>("scale");
    c.Method<&SceneObject::SetActive>("SetActive");
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& holder = parent ? *parent : *Scenes::Active().top;
    return holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
}

SceneObject& SceneObject::Clone(SceneObject* newParent) {
    CloneMap map;
    std::unique_ptr<SceneObject> copy = CopyTree(map);
    // Fields are copied after the whole tree is in the map, so references within it lead to the
    // copies. Originals and copies are paired by position, so CopyTree has to keep the order of
    // components and children.
    const auto originals = GetComponentsInChildren<Component>(Inactive::Include);
    const auto copies = copy->GetComponentsInChildren<Component>(Inactive::Include);
    for (size_t i = 0; i < originals.size(); ++i) CopyFields(*copies[i], *originals[i], map);
    // Until now the copy had no parent, so activity first reaches its components with their fields
    // in place.
    return (newParent ? *newParent : *Scenes::Active().top).Adopt(std::move(copy));
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(CloneMap& map) {
    std::unique_ptr<SceneObject> copy(new SceneObject(name));
    CopyFields({TypeOf<SceneObject>(), copy.get()}, {TypeOf<SceneObject>(), this});
    map.Add(*this, *copy);
    for (const auto& component : components) map.Add(*component, copy->AddComponent(Type::Of(*component)));
    for (const auto& child : children) copy->Adopt(child->CopyTree(map));
    return copy;
}

void SceneObject::Destroy() { Graveyard::Add(*this); }

void SceneObject::KeepAcrossLoads() { SetParent(Scenes::Persistent().top.get()); }

std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void SceneObject::SetLayer(int value) {
    if (value < 0 || value > 31) throw ArgumentException("A layer is a number from 0 to 31");
    layer = value;
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) UpdateActivity(parent && parent->activeInHierarchy);
}

void SceneObject::UpdateActivity(bool parentActive) {
    std::vector<Component*> affected;
    // The flags of the whole subtree are set before Settle deals with the components, so a
    // callback doesn't meet a half-updated tree.
    SpreadActivity(parentActive, affected);
    Component::Settle(affected);
}

void SceneObject::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && activeSelf;
    // A child's state hangs on this one and its own flag, so if this is unchanged the subtree is
    // too. Below an object that is itself switched off, toggling an ancestor therefore changes
    // nothing.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->SpreadActivity(active, affected);
}

SceneObject& SceneObject::Top() { return parent ? parent->Top() : *this; }

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> owned) {
    SceneObject& child = *children.emplace_back(std::move(owned));
    // The place in the tree is set before activity spreads, because callbacks may ask for the
    // parent or the index.
    child.parent = this;
    child.siblingIndex = ChildCount() - 1;
    child.InvalidatePose();
    child.UpdateActivity(activeInHierarchy);
    NotifyChildrenChanged();
    return child;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (!newParent) newParent = &Top();
    if (newParent == parent) return;
    if (newParent->IsInside(*this)) throw InvalidOperationException(Path() + " can't be put inside itself");

    if (keepWorldPose) {
        const Vec3 outer = newParent->WorldScale();
        const Vec3 scale = WorldScale();
        // A world scale of 6 under a parent scaled by 2 becomes 3. Along an axis where the
        // parent's scale is 0 no quotient exists, and the local value stays.
        for (int i = 0; i < 3; ++i) localScale[i] = outer[i] == 0 ? localScale[i] : scale[i] / outer[i];
        localRotation = glm::normalize(glm::conjugate(newParent->Rotation()) * Rotation());
        localPosition = TransformPoint(newParent->WorldToLocal(), Position());
    }

    SceneObject& oldParent = *parent;
    std::unique_ptr<SceneObject> self = std::move(oldParent.children[siblingIndex]);
    oldParent.children.erase(oldParent.children.begin() + siblingIndex);
    // Has to come before Adopt, which overwrites siblingIndex.
    oldParent.Renumber(siblingIndex);
    newParent->Adopt(std::move(self));
    oldParent.NotifyChildrenChanged();
    for (Component* component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component->stage == Component::Stage::Created) Guarded([&] { component->OnParentChanged(); });
    }
}

void SceneObject::SetSiblingIndex(int index) {
    index = Clamp(index, 0, parent->ChildCount() - 1);
    if (index == siblingIndex) return;
    const int first = std::min(index, siblingIndex), last = std::max(index, siblingIndex);
    const auto siblings = parent->children.begin();
    // Moving b in a b c d e from 1 to 3 rotates the range b c d to c d b, giving a c d b e; moving
    // d from 3 to 1 turns it into d b c, giving a d b c e.
    std::rotate(siblings + first, siblings + (index < siblingIndex ? last : first + 1), siblings + last + 1);
    for (int i = first; i <= last; ++i) siblings[i]->siblingIndex = i;
    parent->NotifyChildrenChanged();
}

void SceneObject::MoveChildrenToEnd(std::span<SceneObject* const> order) {
    for (SceneObject* child : order) {
        if (!child || child->parent != this) continue;
        // Each move leaves a null slot, so the indices of the other children hold until the erase.
        // With a b c d and the order b, a the list becomes null null c d b a, then c d b a.
        std::unique_ptr<SceneObject> moved = std::move(children[child->siblingIndex]);
        child->siblingIndex = ChildCount();
        children.push_back(std::move(moved));
    }
    if (std::erase(children, nullptr) == 0) return;
    Renumber(0);
    NotifyChildrenChanged();
}

void SceneObject::Renumber(int from) {
    for (int i = from; i < ChildCount(); ++i) children[i]->siblingIndex = i;
}

void SceneObject::NotifyChildrenChanged() {
    // By index, because a callback may add a component.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.stage == Component::Stage::Created) Guarded([&] { component.OnChildrenChanged(); });
    }
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) {
    // A path that is used up ends here; a scene's top has no parent and is thus not found by any
    // path.
    if (path.empty()) return parent ? this : nullptr;
    const std::string_view step = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;

    const bool anyDepth = step == "**";
    // "**" can stand for no level at all, so the rest is tried here first; then the whole path,
    // with its "**", goes to each child in turn.
    if (SceneObject* found = anyDepth ? Find(rest) : nullptr) return found;
    for (const auto& child : children) {
        SceneObject* found = anyDepth ? child->Find(path) : child->name == step ? child->Find(rest) : nullptr;
        if (found) return found;
    }
    return nullptr;
}

Component& SceneObject::AddComponent(const Type& type) {
    if (!type.DerivesFrom(TypeOf<Component>()))
        throw ArgumentException(type.FullName() + " is not a component");
    if (const RequiredComponent* required = type.FindInherited<RequiredComponent>()) {
        const auto serves = [&](const auto& held) { return Type::Of(*held).DerivesFrom(*required->type); };
        // A held component of a derived class satisfies the requirement. Otherwise the recursion
        // adds the required one first, along with whatever it requires in turn.
        if (std::ranges::none_of(components, serves)) AddComponent(*required->type);
    }
    Component& component = *components.emplace_back(dynamic_cast<Component*>(type.Create().release()));
    component.object = this;
    // `object` is set by now, since callbacks may use it; the reference stays good even if they
    // add components, because the list holds pointers.
    component.CreateIfDue();
    component.EnableIfDue();
    return component;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw NullReferenceException(Format("[{0}] has no {1}", Path(), ShortNameOf(type)));
}

int SceneObject::SendMessage(std::string_view method, std::initializer_list<Argument> arguments) {
    return activeInHierarchy ? Call(GetComponents<Component>(), method, arguments) : 0;
}

int SceneObject::BroadcastMessage(std::string_view method, std::initializer_list<Argument> arguments) {
    return Call(GetComponentsInChildren<Component>(), method, arguments);
}

}  // namespace Tovra
