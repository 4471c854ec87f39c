/*
 * Registers the two scene components of content states: storage and switch handler.
 */
#include "framework/classes.h"

#include "framework/content_states/content_states_components.h"

namespace Halvane {

void RegisterContentStateClasses() { RegisterClasses<ContentStatesStorage, ContentStateSwitchHandler>(); }

}  // namespace Halvane
