/*
 * Registers the marker, label and filter classes in one call; InfoMarkersManager is not among
 * them, because InfoMarkersModule binds it in the container.
 */
#include "framework/classes.h"

#include "framework/info_markers/info_marker.h"
#include "framework/info_markers/info_markers_filter_control.h"
#include "framework/info_markers/label_spreader.h"
#include "framework/info_markers/marker_labels.h"

namespace Halvane {

void RegisterInfoMarkerClasses() {
    RegisterClasses<InfoMarkerPimoBehImpl, InfoMarkerSceneImpl, InfoMarkersFilterControl,
                    InfoMarkersSceneManager, LabelSpreader>();
}

}  // namespace Halvane
