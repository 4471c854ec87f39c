#pragma once

#include "engine/scene/behaviour.h"

namespace Tovra {

/// For a screen without a camera, from which a 3D scene is opened: a few frames after it starts, while the
/// visitor reads, it has the driver prepare the drawing of a camera's backdrop, layer and usual surfaces, so
/// that the first frame of that scene comes sooner. Without a GPU the preparing costs as much as the rest of
/// that first frame.
class CameraWarmUp final : public Behaviour {
public:
    static void Describe(Class<CameraWarmUp>& c);

private:
    void OnStart() override { StartRoutine(AfterTheFirstFrames()); }

    Routine AfterTheFirstFrames();
};

}  // namespace Tovra
