/*
 * Binds the camera interfaces to their implementations in the container, with modules for the
 * kinds of camera on top of shared ones. Describe names the modules that a module builds on, and
 * RegisterTypes adds its own bindings. Fly and walk share the interactive module, assembly and
 * panoramic the orbit one, and these rest on TovraCameraModule for the transform chain, input and
 * locking.
 */
#include "framework/cameras/modules.h"

#include "framework/cameras/camera_input.h"
#include "framework/cameras/interactive_cameras.h"
#include "framework/cameras/orbit_view_camera.h"
#include "framework/cameras/top_view_camera.h"
#include "framework/input/modules.h"

namespace Halvane {

void CameraManagerModule::RegisterTypes(Container& container) {
    // One manager is shared by all who ask for it.
    container.RegisterType<CameraManager, CameraManagerImplementation>(Singleton());
}

void TovraCameraModule::Describe(Class<TovraCameraModule>& c) {
    DependsOn<CursorLockerModule, CameraManagerModule, ActionsSystemModule>(c);
}

void TovraCameraModule::RegisterTypes(Container& container) {
    container.DeclareType<SceneObject>(RootTransformController::ControlledTransformTag);
    container.RegisterType<SmoothTransformController::Settings>();
    container.RegisterType<SmoothInterpolator, SmoothInterpolatorDefaultImpl>();
    // Bound under a tag, as is TransformControllerImpl below, so the two implementations of one
    // interface can be asked for apart.
    container.RegisterType<TransformController, SmoothTransformController>(SmoothTransformController::Tag);
    container.RegisterType<SmoothTransformController>();
    container.DeclareType<HalvaneCamera>();
    // Declared without an implementation: the instance comes from the context, as when WalkCamera
    // adds its own character in OverrideCharacterController.
    container.DeclareType<CharacterController>();
    container.DeclareType<CameraSettings>();
    container.DeclareType<TransformController>();
    container.RegisterType<TransformControllerFilter, CharacterControllerFilter>();
    container.RegisterType<TransformController, TransformControllerImpl>(TransformControllerImpl::Tag);
    container.RegisterType<CameraInput, CameraInputImpl>();
    container.RegisterType<CameraActionsLocker, CameraActionsLockerImpl>();
}

void InteractiveCameraModule::Describe(Class<InteractiveCameraModule>& c) { DependsOn<TovraCameraModule>(c); }

void InteractiveCameraModule::RegisterTypes(Container& container) {
    container.RegisterType<InteractiveCameraMechanicImpl::Settings>();
    // Gets no implementation here because fly and walk bind their own derived interfaces.
    container.DeclareType<InteractiveCameraMechanic>();
    container.RegisterType<SuperSphereImpl::Settings>();
    container.RegisterType<SuperSphere, SuperSphereImpl>();
}

void FlyCameraModule::Describe(Class<FlyCameraModule>& c) { DependsOn<InteractiveCameraModule>(c); }

void FlyCameraModule::RegisterTypes(Container& container) {
    container.RegisterType<FlyCameraMechanic, FlyCameraMechanicImpl>();
}

void WalkCameraModule::Describe(Class<WalkCameraModule>& c) { DependsOn<InteractiveCameraModule>(c); }

void WalkCameraModule::RegisterTypes(Container& container) {
    // Both settings have to be resolvable, since CharacterMotor::Init takes them.
    container.RegisterType<CharacterMotor::MovementSettings>();
    container.RegisterType<CharacterMotor::JumpingSettings>();
    // WalkCamera asks for the interface and puts the motor on top of its chain.
    container.RegisterType<CharacterMotorControllerFilter, CharacterMotor>();
    container.RegisterType<WalkCameraMechanic, WalkCameraMechanicImpl>();
}

void OrbitViewCameraModule::Describe(Class<OrbitViewCameraModule>& c) { DependsOn<TovraCameraModule>(c); }

void OrbitViewCameraModule::RegisterTypes(Container& container) {
    container.RegisterType<OrbitViewTransformFilter, OrbitViewTransformFilterImpl>();
    container.RegisterType<OrbitViewCameraMechanicImplementation::Settings>();
    // The mechanic for orbit cameras in general; assembly and panoramic cameras replace it in
    // their own context.
    container.RegisterType<OrbitViewCameraMechanic, OrbitViewCameraMechanicImplementation>();
    container.RegisterType<OrbitViewSmoothInterpolator, OrbitViewSmoothInterpolatorImpl>();
}

void AssemblyCameraModule::Describe(Class<AssemblyCameraModule>& c) { DependsOn<OrbitViewCameraModule>(c); }

void AssemblyCameraModule::RegisterTypes(Container& container) {
    container.RegisterType<AssemblyCamera>();
    container.RegisterType<AssemblyCameraMechanic>();
    // Applies in the context of an AssemblyCamera. A request there for the orbit mechanic gets
    // AssemblyCameraMechanic, while the general binding stays as it is.
    container.OverrideTypeContext<AssemblyCamera, OrbitViewCameraMechanic, AssemblyCameraMechanic>();
}

void PanoramicViewCameraModule::Describe(Class<PanoramicViewCameraModule>& c) {
    DependsOn<OrbitViewCameraModule>(c);
}

void PanoramicViewCameraModule::RegisterTypes(Container& container) {
    container.RegisterType<PanoramicCamera>();
    container.RegisterType<PanoramicCameraMechanic>();
    // Keyed by the camera type, so it does not clash with the assembly camera's override of the
    // same interface.
    container.OverrideTypeContext<PanoramicCamera, OrbitViewCameraMechanic, PanoramicCameraMechanic>();
}

void TopViewCameraModule::Describe(Class<TopViewCameraModule>& c) { DependsOn<TovraCameraModule>(c); }

// Input and mechanic are bound under interfaces of their own, so the orbit and interactive modules
// are not needed.
void TopViewCameraModule::RegisterTypes(Container& container) {
    container.DeclareType<Camera>(TopViewCameraMechanic::TopViewCameraObjectTag);
    container.RegisterType<TopViewCameraInput, TopViewCameraInputImpl>();
    container.RegisterType<TopViewCameraMechanicImpl::Settings>();
    container.RegisterType<TopViewCameraMechanic, TopViewCameraMechanicImpl>();
}

}  // namespace Halvane
