/*
 * Ties one toggle to the presence of filterType in the manager's type filter. A filter change
 * flows through Synchronize to the toggle, and a toggle change flows through OnToggled to the
 * filter, with eventsLocked stopping either from answering the other.
 */
#include "framework/info_markers/info_markers_filter_control.h"

#include <algorithm>

namespace Halvane {

void InfoMarkersFilterControl::Describe(Class<InfoMarkersFilterControl>& c) {
    c.Inject<&InfoMarkersFilterControl::infoMarkersManager>("infoMarkersManager");
    c.Field<&InfoMarkersFilterControl::filterType>("filterType");
}

void InfoMarkersFilterControl::OnEnable() {
    toggle = Object().GetComponent<Toggle>();
    if (toggle) toggle->onValueChanged.Subscribe(this, &InfoMarkersFilterControl::OnToggled);
    infoMarkersManager->OnTypeFilterChanged.Subscribe(this, &InfoMarkersFilterControl::Synchronize);
    Synchronize(*infoMarkersManager);
}

void InfoMarkersFilterControl::OnDisable() {
    infoMarkersManager->OnTypeFilterChanged.Unsubscribe(this);
    if (toggle) toggle->onValueChanged.Unsubscribe(this);
}

void InfoMarkersFilterControl::Synchronize(InfoMarkersManager& manager) {
    // Without a toggle this returns before the lock is taken, since nothing would release it.
    if (!toggle || std::exchange(eventsLocked, true)) return;
    toggle->SetIsOn(std::ranges::count(manager.TypeFilter(), filterType) != 0);
    eventsLocked = false;
}

void InfoMarkersFilterControl::OnToggled(bool) {
    if (std::exchange(eventsLocked, true)) return;
    std::vector<std::string> types = infoMarkersManager->TypeFilter();
    // Flips membership: with filterType B, the set A, B becomes A, and the next change gives A, B
    // again.
    if (std::erase(types, filterType) == 0) types.push_back(filterType);
    Guarded([&] { infoMarkersManager->SetTypeFilter(std::move(types)); });
    eventsLocked = false;
}

}  // namespace Halvane
