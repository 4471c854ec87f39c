#include "product/classes.h"

#include "product/services/analytics.h"
#include "product/services/main_init.h"
#include "product/services/sounds.h"

namespace Zarn {

void RegisterServiceClasses() {
    RegisterClasses<SoundSettings>();
    RegisterClasses<DispatchSounds, InitActions, MainInit, MusicPlayer, PlayRandomSound, StatsUI, SwitchMusic,
                    TaSendEvent, TaWeaponID, UITapSounds>();
}

}  // namespace Zarn
