/*
 * Registers LastStartVersionSettings with the class registry when RegisterSettingsClasses is
 * called.
 */
#include "framework/classes.h"

#include "framework/settings/last_start_version_settings.h"

namespace Halvane {

void RegisterSettingsClasses() { RegisterClasses<LastStartVersionSettings>(); }

}  // namespace Halvane
