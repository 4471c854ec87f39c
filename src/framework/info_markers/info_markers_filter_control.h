#pragma once

#include "engine/ui/controls/toggle.h"
#include "framework/info_markers/info_markers_manager.h"

namespace Halvane {

/// On a toggle: switches the markers of one type on and off, and shows whether they are.
class InfoMarkersFilterControl final : public PimoBehaviourInject {
public:
    static void Describe(Class<InfoMarkersFilterControl>& c);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Synchronize(InfoMarkersManager& manager);
    void OnToggled(bool isOn);

    std::shared_ptr<InfoMarkersManager> infoMarkersManager;
    std::string filterType;
    Ref<Toggle> toggle;
    bool eventsLocked = false;  ///< The toggle and the filter each change the other.
};

}  // namespace Halvane
