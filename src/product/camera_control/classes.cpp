#include "product/classes.h"

#include "product/camera_control/exhibit_framing.h"

namespace Zarn {

void RegisterCameraControlClasses() { RegisterClasses<ExhibitFraming, PoseFrom>(); }

}  // namespace Zarn
