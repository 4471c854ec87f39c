#include "framework/classes.h"

#include "framework/info_markers/info_marker.h"
#include "framework/info_markers/info_markers_filter_control.h"

namespace Halvane {

void RegisterInfoMarkerClasses() { RegisterClasses<InfoMarkerPimoBehImpl, InfoMarkersFilterControl>(); }

}  // namespace Halvane
