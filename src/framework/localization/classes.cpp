#include "framework/classes.h"

#include "framework/localization/localizers.h"

namespace Halvane {

void RegisterLocalizationClasses() {
    RegisterClasses<QuilTextLocalization, LocalizationSwitcher, QuilLocalization,
                    QuilTextLocalizationInfoMarker>();
}

}  // namespace Halvane
