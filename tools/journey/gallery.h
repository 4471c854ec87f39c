#pragma once

namespace Zarn::Journeys {

/// Makes known the behaviour that stands in for an application's code in tests/scenes/toolkit.tovra.
void RegisterGallery();

}  // namespace Zarn::Journeys
