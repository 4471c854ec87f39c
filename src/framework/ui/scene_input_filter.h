#pragma once

#include "framework/di/factory.h"
#include "framework/di/module.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/input/input_system.h"

namespace Halvane {

/// The interface objects through which the pointer may reach the scene. Their children are not covered.
class GUISceneElementsContainer final : public virtual Entity {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    const Objects& SceneElements() const { return sceneElements; }
    void SetSceneElements(Objects objects) { sceneElements = std::move(objects); }

    /// An object that is added twice stays until it has been removed twice.
    void AddSceneElements(Objects objects);
    void RemoveSceneElements(Objects objects);

private:
    Objects sceneElements;
};

/// Lists its objects as scene elements while it is enabled.
class GUISceneElementsComponent final : public PimoBehaviourInject {
public:
    static void Describe(Class<GUISceneElementsComponent>& c);

private:
    void OnEnable() override { sceneElementsContainer->AddSceneElements(sceneElements); }
    void OnDisable() override { sceneElementsContainer->RemoveSceneElements(sceneElements); }

    std::shared_ptr<GUISceneElementsContainer> sceneElementsContainer;
    GUISceneElementsContainer::Objects sceneElements;
};

/// Keeps from the scene what is meant for the interface: the pointer over a control, and typing. Its
/// priorities must put it before the scene's targets.
class QuilSceneInputFilter final : public Mouse::EventTarget,
                                   public Keyboard::EventTarget,
                                   public Touches::EventTarget {
public:
    static void Describe(Class<QuilSceneInputFilter>& c);

    void HandleEvent(Mouse::Event& ev) override { FilterPointer(ev); }
    void HandleEvent(Keyboard::Event& ev) override;
    void HandleEvent(Touches::Event& ev) override { FilterPointer(ev); }

private:
    void Init();
    void FilterPointer(InputEvent& ev);

    std::shared_ptr<InputSystem> inputSystem;
    std::shared_ptr<GUISceneElementsContainer> sceneElementsContainer;
    std::vector<SceneObject*> hits;
};

/// Brings the filter to life with the input system.
class QuilSceneInputFilterAutoInjector final : public InputSystemPlugin {
public:
    static void Describe(Class<QuilSceneInputFilterAutoInjector>& c);

    void Attach(InputSystem&) override { filterInstance = sceneInputFilterFactory(); }
    /// Null until attached.
    QuilSceneInputFilter* FilterInstance() const { return filterInstance.get(); }

private:
    Factory<QuilSceneInputFilter> sceneInputFilterFactory;
    std::shared_ptr<QuilSceneInputFilter> filterInstance;
};

struct GUISceneElementsContainerModule final : Module {
    void RegisterTypes(Container& container) override;
};

struct QuilSceneInputFilterModule final : Module {
    static void Describe(Class<QuilSceneInputFilterModule>& c);
    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
