/*
 * Connects markers to the manager and puts them in order. A scene marker joins infoMarkersManager
 * when enabled and leaves it when disabled, while a code-made marker only announces its moves here
 * and is registered by its maker. SortComparison needs no manager and compares just two markers at
 * a time.
 */
#include "framework/info_markers/info_marker.h"

#include <algorithm>

#include "engine/assets/asset.h"
#include "engine/core/unicode.h"
#include "framework/info_markers/info_markers_manager.h"
#include "framework/info_markers/part_dot.h"

namespace Halvane {

void InfoMarkerImpl::SetPosition(Vec3 value) {
    // Stored before the event is raised, so that listeners who read Position() get the new point.
    position = value;
    OnPositionChanged.Raise();
}

void InfoMarkerPimoBehImpl::Describe(Class<InfoMarkerPimoBehImpl>& c) {
    c.Inject<&InfoMarkerPimoBehImpl::infoMarkersManager>("infoMarkersManager");
    c.Field<&InfoMarker::type>("type");
    c.Field<&InfoMarker::caption>("caption");
    c.Field<&InfoMarker::description>("description");
    c.Field<&InfoMarker::uri>("uri");
    c.Field<&InfoMarker::shortCaption>("shortCaption");
}

const SceneObject* InfoMarkerPimoBehImpl::Part() const {
    if (part) return part.Get();
    return SurfaceSight::HasSurface(Object()) ? &Object() : nullptr;
}

void InfoMarkerPimoBehImpl::OnEnable() { infoMarkersManager->AddMarkers({this}); }
void InfoMarkerPimoBehImpl::OnDisable() { infoMarkersManager->RemoveMarkers({this}); }

int InfoMarkersSortHelper::SortComparison(const InfoMarker& xInfoMarker, const InfoMarker& yInfoMarker) {
    if (xInfoMarker.Type() == yInfoMarker.Type())
        return FoldCase(xInfoMarker.Caption()).compare(FoldCase(yInfoMarker.Caption()));

    constexpr char SettingsPath[] = "resources/InfoMarkersSortSettings.json";
    if (!Assets::BuiltIn().Contains(SettingsPath)) return 0;
    const Value::Array& order = LoadAsset<JsonAsset>(SettingsPath)->value.At("filterTypeOrder").AsArray();
    const auto x = std::ranges::find(order, Value(xInfoMarker.Type()));
    const auto y = std::ranges::find(order, Value(yInfoMarker.Type()));
    // With an order of A, B, C, a marker of type C against one of type A gives 2 - 0 = 2, so A
    // sorts first.
    return x == order.end() || y == order.end() ? 0 : static_cast<int>(x - y);
}

}  // namespace Halvane
