/*
 * Builds a camera's chain of transform controllers and connects the camera to the manager, to
 * render events and to teleports. Injection offers the settings, makes the choice of smoothing and
 * then has BuildChain link the controllers, so the camera can be moved only after that. The
 * registrator wakes the cameras below it, registers them, puts them to sleep and switches to one.
 */
#include "framework/cameras/tovra_camera.h"

#include "framework/cameras/camera_limits.h"

namespace Halvane {

void TovraCamera::Describe(Class<TovraCamera>& c) {
    c.Field<&TovraCamera::settingsValues>("settingsValues");
    c.OverrideInject<&TovraCamera::OverrideInject>("OverrideInject");
    c.Inject<&TovraCamera::controllerFactory>("controllerFactory");
    c.Inject<&TovraCamera::controllerFilterFactory>("controllerFilterFactory");
    c.Inject<&TovraCamera::cameraManager>("cameraManager");
    c.Inject<&TovraCamera::smoothTransformController>("smoothTransformController");
    c.InjectMethod<&TovraCamera::InitTovraCamera>("InitTovraCamera");
    c.AfterInject<&TovraCamera::BuildChain>("BuildChain");
}

void TovraCamera::OverrideInject(InjectContext& context) {
    for (const auto& holder : settingsValues) {
        // Offered under its own class, so that what injects that settings type finds it; empty
        // entries are skipped.
        if (holder) context.AddAsItsClass(holder->GetSettings());
    }
    context.Add<SceneObject>(Object(), RootTransformController::ControlledTransformTag);
    context.Add<HalvaneCamera>(*this);
}

void TovraCamera::InitTovraCamera(std::shared_ptr<SmoothInterpolator> smoothInterpolator) {
    smoothTransformController->SetSmoothInterpolator(std::move(smoothInterpolator));
    // CreateRootController reads this, so it has to be set before BuildChain runs.
    enableSmoothFilter = HasSettings<SmoothFilterSettings>();
}

void TovraCamera::BuildChain() {
    // Stored first, because overrides of OnControllerCreated call Controller(), which throws while
    // this is null.
    transformController = CreateController();
    OnControllerCreated();
}

std::shared_ptr<TransformController> TovraCamera::CreateRootController() {
    if (enableSmoothFilter) return smoothTransformController;
    return controllerFactory(TransformControllerImpl::Tag,
                             {Offer<SceneObject>(Object(), RootTransformController::ControlledTransformTag)});
}

std::shared_ptr<TransformController> TovraCamera::CreateController() {
    // Built from the inside out: the root, then the character filter if there is a character, then
    // the limits. An override can wrap the result once more, as OrbitViewCamera does.
    std::shared_ptr<TransformController> root = CreateRootController();
    if (CharacterController* character = Object().GetComponentInChildren<CharacterController>()) {
        auto collide = controllerFilterFactory(CharacterControllerFilterFactoryParams(*character));
        collide->SetUnderlyingController(std::move(root));
        root = std::move(collide);
    }
    // Whatever moves the camera, and a character's collisions too, passes the scene's limits.
    limitedFilter = std::make_shared<LimitedTransformFilter>();
    limitedFilter->SetUnderlyingController(std::move(root));
    return limitedFilter;
}

const std::shared_ptr<TransformController>& TovraCamera::Controller() const {
    if (!transformController)
        throw InvalidOperationException(Format("The camera [{0}] is not injected", Object().Path()));
    return transformController;
}

void TovraCamera::SetActive(bool value) {
    // A camera that was never active has no manager yet; it gets one as its object wakes.
    if (!cameraManager) Object().SetActive(value);
    if (!cameraManager) return;
    // If the manager already agrees, the object alone is switched. Otherwise the manager makes the
    // change: turning off the active camera compares false with true and asks for no active
    // camera.
    if (value == (cameraManager->ActiveCamera() == this)) {
        Object().SetActive(value);
    } else {
        cameraManager->SetActiveCamera(value ? this : nullptr);
    }
}

void TovraCamera::Teleport(Vec3 position, Quat rotation) {
    Controller()->InstantTransform(position, rotation);
    // Raised after the move, with the pose asked for and not the one the limits may have made of
    // it.
    OnTeleport.Raise(position, rotation);
}

Entity* TovraCamera::FindComponent(const Type& type) const {
    // Depth first: an object's own components come before its children, and the first match wins.
    // The lambda takes itself as an argument in order to recurse.
    const auto search = [&](const auto& self, const SceneObject& object) -> Entity* {
        for (const auto& component : object.Components()) {
            if (Type::Of(*component).DerivesFrom(type)) return component.get();
        }
        for (const auto& child : object.Children()) {
            if (Entity* found = self(self, *child)) return found;
        }
        return nullptr;
    };
    return search(search, Object());
}

void TovraCamera::OnStart() {
    const Camera* camera = Object().GetComponentInChildren<Camera>();
    if (!camera) return;
    CameraEventsProxy& proxy = camera->Object().AddComponent<CameraEventsProxy>();
    proxy.OnPreCullEvent.Subscribe(this, [this](Camera&) { PreCull.Raise(*this); });
    proxy.OnPreRenderEvent.Subscribe(this, [this](Camera&) { PreRender.Raise(*this); });
    proxy.OnPostRenderEvent.Subscribe(this, [this](Camera&) { PostRender.Raise(*this); });
}

void TovraCamera::OnUpdate() {
    // Without smoothing this controller is outside the chain and must not write its pose to the
    // camera.
    if (enableSmoothFilter) smoothTransformController->Update();
}

void TovraCamera::OnDestroy() {
    // The manager is null in a camera that was never injected.
    if (cameraManager) cameraManager->UnregisterCamera(*this);
}

void CameraEventsProxy::OnCreate() {
    const Ref<Camera> camera = Object().GetComponent<Camera>();
    camera->preCull.Subscribe(this, [this](Camera& sender) { OnPreCullEvent.Raise(sender); });
    camera->preRender.Subscribe(this, [this](Camera& sender) { OnPreRenderEvent.Raise(sender); });
    camera->postRender.Subscribe(this, [this](Camera& sender) { OnPostRenderEvent.Raise(sender); });
}

void TovraCameraRegistrator::Describe(Class<TovraCameraRegistrator>& c) {
    c.Field<&TovraCameraRegistrator::initialCamera>("initialCamera");
    c.Inject<&TovraCameraRegistrator::cameraManager>("cameraManager");
}

void TovraCameraRegistrator::OnStart() {
    // Sleeping cameras have to be found too, as the loop below is what wakes them.
    const std::vector<TovraCamera*> cameras =
        Object().GetComponentsInChildren<TovraCamera>(Inactive::Include);
    for (TovraCamera* camera : cameras) {
        // Waking its object has it injected.
        camera->Object().SetActive(true);
        cameraManager->RegisterCamera(*camera);
        camera->SetActive(false);
    }
    // With no initial camera the first one found is used; with no camera at all nothing is
    // switched.
    if (initialCamera || !cameras.empty())
        cameraManager->Switch(initialCamera ? initialCamera.Get() : cameras.front(), false);
}

void TovraCameraRegistrator::OnDestroy() {
    // Null if this object was never injected, and then it has registered nothing.
    if (!cameraManager) return;
    cameraManager->UnregisterAllCameras();
    cameraManager->SetActiveCamera(nullptr);
}

}  // namespace Halvane
