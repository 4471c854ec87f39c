#pragma once

namespace Zarn {

/// Makes the classes of this layer known to scene files and the container.
void RegisterScriptClasses();

// One for each folder, in its classes.cpp.
void RegisterGraphClasses();
void RegisterNodeClasses();

}  // namespace Zarn
