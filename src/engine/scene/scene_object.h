#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/class.h"
#include "engine/scene/component.h"

namespace Tovra {

/// Whether a search below or above an object looks at inactive objects too.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a place in space, components and children. Its parent, or its scene, owns it.
/// Pointers to objects and components are good until the end of the frame; to keep one, use a Ref.
class SceneObject final : public virtual Entity {
public:
    static void Describe(Class<SceneObject>& c);

    /// An active object below `parent`, or at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(const SceneObject&) = delete;

    /// A deep copy of the described fields, with the same local pose; references inside the original lead
    /// into the copy. It wakes at once if it is active there.
    SceneObject& Clone(SceneObject* parent = nullptr);
    /// Takes effect, children included, at the end of the frame.
    void Destroy();
    /// Moves it to the top of a scene that no load replaces.
    void KeepAcrossLoads();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// "SceneRoot/Art/Weapon".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// 0 to 31: the bit that stands for it in layer masks.
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Creates and enables, or disables, the components concerned before it returns.
    void SetActive(bool value);

    // Hierarchy

    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Makes it the last child; null moves it to the top of its scene. Throws when that would make a circle.
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    /// Copy what you need first, if the loop may add or move children.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const { return siblingIndex; }
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    /// Makes these the last children, in this order. Whatever is not a child is skipped.
    void MoveChildrenToEnd(std::span<SceneObject* const> order);
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    /// By names joined with '/', active or not. "." is this, ".." the parent, and "**" any number of levels.
    SceneObject* Find(std::string_view path);

    // Pose

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    /// Exact unless a rotated child is skewed by its parent's scale.
    Vec3 WorldScale() const;

    Vec3 Right() const { return Rotation() * Axes::Right; }
    Vec3 Up() const { return Rotation() * Axes::Up; }
    Vec3 Forward() const { return Rotation() * Axes::Forward; }

    /// Recomputed only after the pose, or an ancestor's, has changed.
    const Mat4& LocalToWorld() const;
    /// A flattened object has no inverse: it maps everything to its origin.
    Mat4 WorldToLocal() const;
    /// Differs whenever LocalToWorld does, for caches built on it. Never 0.
    uint32_t PoseVersion() const;

    // Components. T may be any class or interface that a component has.

    /// On an active object the component wakes at once, so set its fields while the object is inactive.
    Component& AddComponent(const Type& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Throws NullReferenceException when there is none.
    template <class T>
    T& RequireComponent() const {
        T* found = GetComponent<T>();
        if (!found) ThrowMissingComponent(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        T* found = Searches(inactive) ? GetComponent<T>() : nullptr;
        return found || !parent ? found : parent->GetComponentInParent<T>(inactive);
    }

    /// On this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (!Searches(inactive)) return nullptr;
        T* found = GetComponent<T>();
        for (size_t i = 0; !found && i < children.size(); ++i)
            found = children[i]->GetComponentInChildren<T>(inactive);
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        CollectInChildren(found, inactive);
        return found;
    }

    /// Appends to `found`, so that a caller can keep one vector for every frame.
    template <class T>
    void CollectInChildren(std::vector<T*>& found, Inactive inactive = Inactive::Skip) const {
        if (!Searches(inactive)) return;
        Collect(found);
        for (const auto& child : children) child->CollectInChildren(found, inactive);
    }

    /// Calls the described method of that name on each component of this object, if it is active. A method
    /// without parameters takes any arguments. Gives the number of calls; their exceptions are logged.
    int SendMessage(std::string_view method, std::initializer_list<Argument> arguments = {});
    /// The same, for this object and every active one below it.
    int BroadcastMessage(std::string_view method, std::initializer_list<Argument> arguments = {});

private:
    friend class Graveyard;
    friend struct Scene;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    bool Searches(Inactive inactive) const { return activeInHierarchy || inactive == Inactive::Include; }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
    }

    /// The hidden object that holds the top objects of its scene.
    SceneObject& Top();
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    void Renumber(int from);
    void NotifyChildrenChanged();
    void UpdateActivity(bool parentActive);
    void SpreadActivity(bool parentActive, std::vector<Component*>& affected);
    void InvalidatePose();
    std::unique_ptr<SceneObject> CopyTree(CloneMap& map);

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool doomed = false;

    SceneObject* parent = nullptr;
    int siblingIndex = 0;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 localToWorld{1};
    mutable uint32_t poseVersion = 0;
    mutable bool poseStale = true;  ///< If set, it is set on every descendant too.
};

}  // namespace Tovra
