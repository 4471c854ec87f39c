/*
 * Registers the three classes that the graph runtime adds.
 */
#include "engine/classes.h"

#include "engine/graph_runtime/standard_nodes.h"

namespace Tovra {

void RegisterGraphRuntimeClasses() { RegisterClasses<GlobalEvents, GraphMaster, SignalReceiver>(); }

}  // namespace Tovra
