/*
 * Registers the components that this engine part offers, then subscribes the camera pass to the
 * frame, so that one call sets up both.
 */
#include "engine/classes.h"

#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/camera_warm_up.h"
#include "engine/render/graphics.h"
#include "engine/render/ground_shadow.h"
#include "engine/render/particle_system.h"

namespace Tovra {

void RegisterRenderClasses() {
    RegisterClasses<Backdrop, Camera, CameraWarmUp, ColorGrading, GroundShadow, MeshRenderer, StageFloor,
                    ParticleSystem, SkinnedMeshRenderer>();
    Graphics::Start();
}

}  // namespace Tovra
