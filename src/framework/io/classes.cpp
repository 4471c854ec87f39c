/*
 * Registers the io classes with the framework, here StoragePersistentData alone.
 */
#include "framework/classes.h"

#include "framework/io/storage_persistent_data.h"

namespace Halvane {

void RegisterIoClasses() { RegisterClasses<StoragePersistentData>(); }

}  // namespace Halvane
