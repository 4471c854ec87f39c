#include "product/classes.h"

#include "engine/reflect/class.h"
#include "product/content/host_info.h"

namespace Zarn {

void RegisterContentClasses() { RegisterClasses<HostInfoSettingsScript>(); }

}  // namespace Zarn
