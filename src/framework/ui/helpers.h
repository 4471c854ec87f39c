#pragma once

#include <algorithm>

#include "engine/ui/ui_rect.h"
#include "framework/di/pimo_behaviour_inject.h"

namespace Halvane {

/// The base of interface behaviours that need services. An OnCreate of its own calls this one first.
class UIBehaviourInject : public UiBehaviour {
public:
    void Inject() { injectHelper.InjectPimoBehaviour(*this); }

protected:
    void OnCreate() override { Inject(); }

private:
    InjectHelper injectHelper;
};

/// The searches that SceneObject does not make itself. All of them include inactive objects.
namespace HelpersExtensions {

/// On the object or one of its siblings, else on its parent or one of those siblings, and so on up.
template <class T>
T* GetInterfaceInParent(const SceneObject& go) {
    if (!go.Parent()) return go.GetComponent<T>();
    for (const auto& sibling : go.Parent()->Children()) {
        if (T* found = sibling->GetComponent<T>()) return found;
    }
    return GetInterfaceInParent<T>(*go.Parent());
}

enum class Report { Silently, AsError };

/// On the descendant at `localPath`, or on the object itself for an empty path.
template <class T>
T* GetComponent(SceneObject& go, std::string_view localPath, Report missing = Report::Silently) {
    const SceneObject* holder = go.Find(localPath);
    T* found = holder ? holder->GetComponent<T>() : nullptr;
    if (!found && !localPath.empty() && missing == Report::AsError) {
        Log::Error("Can't find component [{0}] insade object [{1}] at localPath [{2}]",
                   ShortNameOf(typeid(T)), go.Path(), localPath);
    }
    return found;
}

/// Logs that `home` can't work without the partner of that name.
void ReportMissing(const Component& home, std::string_view componentName);

/// Fills a reference that the scene left empty with the first T on the home's object or below it.
/// False, after logging, when there is none.
template <class T>
bool UpdateComponentReference(const Component& home, Ref<T>& reference, std::string_view componentName) {
    if (!reference) reference = home.Object().GetComponentInChildren<T>(Inactive::Include);
    if (!reference) ReportMissing(home, componentName);
    return static_cast<bool>(reference);
}

}  // namespace HelpersExtensions

namespace Helpers {

/// The T of each rectangle's object, where it has one.
template <class T>
std::vector<Ref<T>> CastToItemInterface(const auto& rectangles) {
    std::vector<Ref<T>> items;
    for (const auto& rectangle : rectangles) {
        if (T* item = rectangle ? rectangle->Object().template GetComponent<T>() : nullptr)
            items.push_back(item);
    }
    return items;
}

/// The rectangle of each item that is a component on an object with one.
template <class T>
std::vector<Ref<UiRect>> CastToFramelets(const std::vector<Ref<T>>& items) {
    std::vector<Ref<UiRect>> rectangles;
    for (const Ref<T>& item : items) {
        const Component* component = item.template As<Component>();
        if (UiRect* rectangle = component ? component->Object().GetComponent<UiRect>() : nullptr) {
            rectangles.push_back(rectangle);
        }
    }
    return rectangles;
}

}  // namespace Helpers

/// Both give the first element for an item that is not there, and an empty T beyond an end that does not
/// loop.
namespace EnumerableExtension {

template <class T>
T GetNextItem(const std::vector<T>& container, const std::type_identity_t<T>& item, bool looped) {
    if (container.empty()) return T();
    const auto found = std::ranges::find(container, item);
    if (found == container.end()) return container.front();
    return found + 1 != container.end() ? found[1] : looped ? container.front() : T();
}

template <class T>
T GetPreviousItem(const std::vector<T>& container, const std::type_identity_t<T>& item, bool looped) {
    if (container.empty()) return T();
    const auto found = std::ranges::find(container, item);
    if (found == container.end()) return container.front();
    return found != container.begin() ? found[-1] : looped ? container.back() : T();
}

}  // namespace EnumerableExtension

template <class TItem>
class SelectionTracker {
public:
    const std::vector<TItem>& Selection() const { return selection; }
    void SetSelection(std::vector<TItem> items) { selection = std::move(items); }

private:
    std::vector<TItem> selection;
};

namespace SetPropertyUtility {

/// True when that changed it.
template <class T>
bool SetStruct(T& currentValue, const std::type_identity_t<T>& newValue) {
    return std::exchange(currentValue, newValue) != newValue;
}

inline bool SetColor(Color& currentValue, Color newValue) { return SetStruct(currentValue, newValue); }

}  // namespace SetPropertyUtility
}  // namespace Halvane
