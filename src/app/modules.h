#pragma once

namespace Zarn {

/// Makes the classes of every layer known, and gives the container its modules. Call it before the first
/// scene.
void RegisterApplication();

}  // namespace Zarn
