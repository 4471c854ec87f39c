#include "product/classes.h"

#include "product/info_mode/anivo_states_handle.h"
#include "product/info_mode/timer_manager.h"

namespace Zarn {

void RegisterInfoModeClasses() { RegisterClasses<AnivoStatesHandle, TimeEntity, TimerManager>(); }

}  // namespace Zarn
