#include "engine/render/camera_warm_up.h"

#include "engine/reflect/class.h"
#include "engine/render/graphics.h"

namespace Tovra {

void CameraWarmUp::Describe(Class<CameraWarmUp>&) {}

Routine CameraWarmUp::AfterTheFirstFrames() {
    // The first frames of a screen upload its pictures; this would only add to them.
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame{};
    Graphics::WarmUp();
}

}  // namespace Tovra
