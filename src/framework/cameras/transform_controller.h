#pragma once

#include "engine/physics/character_controller.h"
#include "framework/di/factory.h"

namespace Halvane {

/// A link of the chain through which a camera moves. The logical pose is where the camera is meant to be; the
/// real one is where it is shown, and trails the logical one when there is smoothing.
class TransformController : public virtual Entity {
public:
    virtual Vec3 LogicalPosition() const = 0;
    virtual Quat LogicalRotation() const = 0;
    virtual Vec3 RealPosition() const = 0;
    virtual Quat RealRotation() const = 0;

    /// In world space.
    virtual void Move(Vec3 delta) = 0;
    virtual void Rotate(Quat delta) = 0;
    /// In the camera's own frame.
    virtual void RotateLocal(Quat delta) = 0;
    /// Sets both poses at once.
    virtual void InstantTransform(Vec3 position, Quat rotation) = 0;
};

/// What turns a camera's actions into moves of its chain.
class CameraMechanic : public virtual Entity {
public:
    virtual void SetController(std::shared_ptr<TransformController> value) = 0;
};

/// The end of a chain. The root object is moved and never rotated; all rotation is the camera object's.
class RootTransformController : public TransformController {
public:
    /// The name under which a camera offers its own object.
    static constexpr const char* ControlledTransformTag = "controlledTransform";

    static void Describe(Class<RootTransformController>& c);

    Quat RealRotation() const override { return cameraTransform->Rotation(); }
    void Move(Vec3 delta) override { rootTransform->SetPosition(rootTransform->Position() + delta); }

protected:
    virtual void Init(Ref<SceneObject> root);
    /// From the root to the camera object, in world space.
    Vec3 CameraOffset() const { return cameraTransform->Position() - rootTransform->Position(); }

    Ref<SceneObject> rootTransform;
    /// The object with the engine's camera; the root itself when there is none.
    Ref<SceneObject> cameraTransform;
};

/// Without smoothing: the two poses are one.
class TransformControllerImpl final : public RootTransformController {
public:
    static constexpr const char* Tag = "default";

    Vec3 LogicalPosition() const override { return RealPosition(); }
    Quat LogicalRotation() const override { return RealRotation(); }
    Vec3 RealPosition() const override { return cameraTransform->Position(); }
    void Rotate(Quat delta) override { cameraTransform->SetRotation(glm::normalize(delta * RealRotation())); }
    void RotateLocal(Quat delta) override {
        cameraTransform->SetRotation(glm::normalize(RealRotation() * delta));
    }
    void InstantTransform(Vec3 position, Quat rotation) override;
};

/// Changes what requests mean before they go down the chain.
class TransformControllerFilter : public TransformController {
public:
    virtual void SetUnderlyingController(std::shared_ptr<TransformController> value) = 0;
};

/// Passes everything on unchanged. `Interface` is the filter's own interface, where it has one.
template <std::derived_from<TransformControllerFilter> Interface = TransformControllerFilter>
class TransformControllerFilterImpl : public Interface {
public:
    void SetUnderlyingController(std::shared_ptr<TransformController> value) override {
        underlying = std::move(value);
    }

    Vec3 LogicalPosition() const override { return underlying->LogicalPosition(); }
    Quat LogicalRotation() const override { return underlying->LogicalRotation(); }
    Vec3 RealPosition() const override { return underlying->RealPosition(); }
    Quat RealRotation() const override { return underlying->RealRotation(); }
    void Move(Vec3 delta) override { underlying->Move(delta); }
    void Rotate(Quat delta) override { underlying->Rotate(delta); }
    void RotateLocal(Quat delta) override { underlying->RotateLocal(delta); }
    void InstantTransform(Vec3 position, Quat rotation) override {
        underlying->InstantTransform(position, rotation);
    }

protected:
    std::shared_ptr<TransformController> underlying;
};

/// Makes moves collide with the scene.
class CharacterControllerFilter final : public TransformControllerFilterImpl<> {
public:
    static void Describe(Class<CharacterControllerFilter>& c);

    void Move(Vec3 delta) override { characterController->Move(delta); }

private:
    Ref<CharacterController> characterController;
};

class CharacterControllerFilterFactoryParams final : public FactoryParams {
public:
    explicit CharacterControllerFilterFactoryParams(CharacterController& controller)
        : controller(controller) {}

    Overrides GetOverrides() const override { return {Offer<CharacterController>(controller)}; }

private:
    CharacterController& controller;
};

namespace CameraHelpers {

/// Degrees to the right of forward, from -180 to 180; 0 when looking straight up or down.
float Yaw(Quat rotation);
/// Degrees above the horizon.
float Pitch(Quat rotation);
/// Degrees above the horizon; 0 for a zero vector.
float Elevation(Vec3 direction);

}  // namespace CameraHelpers
}  // namespace Halvane
