#pragma once

namespace Zarn::Debugging {

/// While it is set, the weapon modes log each thing they do.
inline bool ExtendedLogging = true;

}  // namespace Zarn::Debugging
