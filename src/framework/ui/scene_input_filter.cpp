/*
 * Keeps mouse, keyboard and touch input from the scene while the interface is using it, by marking
 * events as handled. Pointer input is held back over an interface object that is not listed as a
 * scene element, and keys are held back while a text input is being edited. The list lives in a
 * container of its own, and the filter subscribes to the three devices once its dependencies are
 * injected.
 */
#include "framework/ui/scene_input_filter.h"

#include <algorithm>

#include "engine/ui/controls/text_input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/raycast.h"
#include "framework/input/modules.h"

namespace Halvane {

void GUISceneElementsContainer::AddSceneElements(Objects objects) {
    sceneElements.insert(sceneElements.end(), objects.begin(), objects.end());
}

void GUISceneElementsContainer::RemoveSceneElements(Objects objects) {
    // One entry goes for each object given. An object that was added twice needs two removals
    // before it blocks the pointer again, and one that is not listed is ignored.
    for (const Ref<SceneObject>& object : objects) {
        const auto first = std::ranges::find(sceneElements, object);
        if (first != sceneElements.end()) sceneElements.erase(first);
    }
}

void GUISceneElementsComponent::Describe(Class<GUISceneElementsComponent>& c) {
    c.Inject<&GUISceneElementsComponent::sceneElementsContainer>("sceneElementsContainer");
    c.Field<&GUISceneElementsComponent::sceneElements>("sceneElements");
}

void QuilSceneInputFilter::Describe(Class<QuilSceneInputFilter>& c) {
    c.Name("Halvane.UI.QuilSceneInputFilter");
    c.Inject<&QuilSceneInputFilter::inputSystem>("inputSystem");
    c.Inject<&QuilSceneInputFilter::sceneElementsContainer>("sceneElementsContainer");
    c.AfterInject<&QuilSceneInputFilter::Init>("Init");
}

void QuilSceneInputFilter::Init() {
    inputSystem->Subscribe(As<Mouse>(*this));
    inputSystem->Subscribe(As<Keyboard>(*this));
    inputSystem->Subscribe(As<Touches>(*this));
}

void QuilSceneInputFilter::FilterPointer(InputEvent& ev) {
    // A drag that holds the lock stays with the scene, whatever it passes over.
    if (Input::CursorLocked() || !EventSystem::Current()) return;
    UiRaycast::All(Input::MousePosition(), hits);
    const auto blocks = [&](SceneObject* hit) {
        // Only the hit object itself is looked up, not its parents, so each part that can be hit
        // has to be listed.
        return std::ranges::count(sceneElementsContainer->SceneElements(), hit, &Ref<SceneObject>::Get) == 0;
    };
    // One unlisted object among the hits is enough: an unlisted button over a listed panel blocks
    // the event. With no hits it passes.
    if (std::ranges::any_of(hits, blocks)) ev.MarkHandled();
}

void QuilSceneInputFilter::HandleEvent(Keyboard::Event& ev) {
    const SceneObject* selected = EventSystem::Current() ? EventSystem::Current()->SelectedObject() : nullptr;
    const TextInput* field = selected ? selected->GetComponent<TextInput>() : nullptr;
    // Being selected is not enough: a text input that is not being edited lets the keys through.
    if (field && field->IsLive() && field->IsEditing()) ev.MarkHandled();
}

void QuilSceneInputFilterAutoInjector::Describe(Class<QuilSceneInputFilterAutoInjector>& c) {
    c.Inject<&QuilSceneInputFilterAutoInjector::sceneInputFilterFactory>("sceneInputFilterFactory");
}

void GUISceneElementsContainerModule::RegisterTypes(Container& container) {
    // Shared, so that the filter reads the same list that others add to.
    container.RegisterType<GUISceneElementsContainer>(Singleton());
}

void QuilSceneInputFilterModule::Describe(Class<QuilSceneInputFilterModule>& c) {
    DependsOn<InputSystemModule, GUISceneElementsContainerModule>(c);
}

void QuilSceneInputFilterModule::RegisterTypes(Container& container) {
    container.RegisterType<QuilSceneInputFilter>();
    container.RegisterType<QuilSceneInputFilterAutoInjector>();
    container.RegisterType<InputSystemPlugin, QuilSceneInputFilterAutoInjector>("InjectQuilSceneInputFilter");
}

}  // namespace Halvane
