/*
 * Decides from a bit mask and a platform's name whether something belongs on that platform, and
 * switches listed components accordingly. The caller supplies the name, so nothing here asks the
 * device.
 */
#include "product/services/platform_mask.h"

namespace Zarn {

void PlatformMask::Describe(Class<PlatformMask>& c) {
    c.Field<&PlatformMask::platform>("platform");
    c.Field<&PlatformMask::enableByDefault>("enableByDefault");
}

bool PlatformMask::Allows(int mask, std::string_view platformName) {
    // A mask of 16 becomes 28, which also holds the bits 4 and 8.
    if (mask & int(PlatformID::Mobile)) mask |= int(PlatformID::Android) | int(PlatformID::iOS);
    // An unknown name counts as 0, which shares no bit even with the mask -1.
    return (mask & NamesOf<PlatformID>().ValueOf(platformName).value_or(0)) != 0;
}

void PlatformComponentSwitcher::StateComponents::Describe(Class<StateComponents>& c) {
    c.Field<&StateComponents::component>("component");
    c.Field<&StateComponents::platform>("platform");
}

void PlatformComponentSwitcher::Describe(Class<PlatformComponentSwitcher>& c) {
    c.Field<&PlatformComponentSwitcher::stateComponents>("stateComponents");
}

void PlatformComponentSwitcher::Switch(std::string_view platformName, bool deleteFromScene) {
    for (const auto& [component, platform] : stateComponents) {
        if (!component) continue;
        component->SetEnabled(PlatformMask::Allows(platform, platformName));
        // Deletion is final: a later Switch for another platform cannot bring the component back.
        if (!component->Enabled() && deleteFromScene) component->Destroy();
    }
}

}  // namespace Zarn
