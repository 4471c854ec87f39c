/*
 * Passes the localization classes to RegisterClasses in one list, so a class left out of it is not
 * registered by this call.
 */
#include "framework/classes.h"

#include "framework/localization/language_picker.h"
#include "framework/localization/localization_settings.h"
#include "framework/localization/localizers.h"

namespace Halvane {

void RegisterLocalizationClasses() {
    RegisterClasses<GUILocalizationScript, LocalizationItem, LocalizationSettings, LocalizationSwitcher,
                    QuilLocalization, QuilTextLocalization, QuilTextLocalizationInfoMarker>();
}

}  // namespace Halvane
