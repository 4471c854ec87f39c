/*
 * Registers the user settings class of the screenshot feature.
 */
#include "framework/classes.h"

#include "framework/screenshot/screenshot_settings.h"

namespace Halvane {

void RegisterScreenshotClasses() { RegisterClasses<ScreenshotUserSettings>(); }

}  // namespace Halvane
