#pragma once

#include "engine/render/camera.h"
#include "framework/di/pimo_behaviour_inject.h"

// Interface elements that belong to a point in the scene and change with the camera's distance from it. Each
// kind has a record of settings, which lies on the camera, so that every camera brings its own.
namespace Halvane {

class CameraManager;
class UpdateManager;

class CameraDependentSettings {
public:
    virtual ~CameraDependentSettings() = default;

    /// Throws ArgumentException unless all three are of one class.
    virtual void ApplyLerpToThis(const CameraDependentSettings& from, const CameraDependentSettings& to,
                                 float normalizedTime) = 0;
};

/// T has `void ApplyLerpToThisImpl(const T& from, const T& to, float normalizedTime)`.
template <class T>
class CameraDependentSettingsBase : public CameraDependentSettings {
public:
    void ApplyLerpToThis(const CameraDependentSettings& from, const CameraDependentSettings& to,
                         float normalizedTime) final {
        if (typeid(from) != typeid(*this) || typeid(to) != typeid(*this))
            throw ArgumentException("Types missmatch");
        static_cast<T&>(*this).ApplyLerpToThisImpl(static_cast<const T&>(from), static_cast<const T&>(to),
                                                   normalizedTime);
    }
};

/// On a camera's object or below it.
template <class T>
class CameraDependentSettingsPimoBehavior : public Behaviour {
public:
    static void Describe(Class<CameraDependentSettingsPimoBehavior>& c) {
        c.template Field<&CameraDependentSettingsPimoBehavior::settings>("settings");
    }

    T settings;
};

class Element : public virtual Entity {
public:
    virtual void ProcessUpdate(Camera& cam) = 0;
};

/// Hands the current camera to its elements in every frame, for as long as it has any.
class ElementsManagerBase : public virtual Entity {
public:
    static void Describe(Class<ElementsManagerBase>& c);

    void RegisterElement(Element& element);
    void UnregisterElement(Element& element);

private:
    void Update();

    std::shared_ptr<UpdateManager> updateManager;
    std::shared_ptr<CameraManager> cameraManager;
    std::vector<Ref<Element>> elements;
};

/// The manager of the elements that take that kind of settings.
template <class TSettings>
class ElementsManager final : public ElementsManagerBase {};

class ElementPimoBehaviorBase : public PimoBehaviourInject, public Element {
public:
    static void Describe(Class<ElementPimoBehaviorBase>& c);

    Vec3 TargetPosition() const { return hostObject ? hostObject->Position() : targetPosition; }

    Vec3 targetPosition{0};
    Ref<SceneObject> hostObject;

protected:
    float DistanceFrom(const Camera& cam) const {
        return glm::distance(cam.Object().Position(), TargetPosition());
    }
};

template <class TSettings>
class ElementPimoBehaviorImpl : public ElementPimoBehaviorBase {
public:
    static void Describe(Class<ElementPimoBehaviorImpl>& c) {
        c.template Inject<&ElementPimoBehaviorImpl::manager>("manager");
    }

    void ProcessUpdate(Camera& cam) final {
        const auto* holder =
            cam.Object().GetComponentInChildren<CameraDependentSettingsPimoBehavior<TSettings>>();
        ProcessUpdateImpl(cam, holder ? &holder->settings : nullptr);
    }

protected:
    void OnEnable() override { manager->RegisterElement(*this); }
    void OnDisable() override { manager->UnregisterElement(*this); }
    /// `settings` is null when the camera has none of this kind.
    virtual void ProcessUpdateImpl(Camera& cam, const TSettings* settings) = 0;

private:
    std::shared_ptr<ElementsManager<TSettings>> manager;
};

}  // namespace Halvane
