/*
 * Registers InactiveInitializer and RootContext with the class registry in a single call.
 */
#include "framework/classes.h"

#include "framework/di/pimo_behaviour_inject.h"
#include "framework/di/root_context.h"

namespace Halvane {

void RegisterContainerClasses() { RegisterClasses<InactiveInitializer, RootContext>(); }

}  // namespace Halvane
