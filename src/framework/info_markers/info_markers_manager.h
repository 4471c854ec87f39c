#pragma once

#include "framework/di/module.h"
#include "framework/info_markers/info_marker.h"

namespace Halvane {

/// Knows every marker of the run, and which of them are shown. It owns none: one that dies is dropped.
class InfoMarkersManager : public virtual Entity {
public:
    using Markers = std::vector<Ref<InfoMarker>>;

    virtual Markers InfoMarkers() const = 0;
    virtual const Markers& ActiveInfoMarkers() const = 0;
    virtual bool IsMarkerActive(const InfoMarker& marker) const = 0;
    /// The types that have a registered marker, sorted.
    virtual std::vector<std::string> KnownTypes() const = 0;

    /// Misuse is logged and skipped, marker by marker.
    virtual void AddMarkers(const Markers& markers) = 0;
    virtual void RemoveMarkers(const Markers& markers) = 0;

    /// The types that may be shown: none, at first.
    virtual const std::vector<std::string>& TypeFilter() const = 0;
    virtual void SetTypeFilter(std::vector<std::string> types) = 0;
    /// A text that a shown marker's caption must hold, in any case.
    virtual const std::string& Filter() const = 0;
    virtual void SetFilter(std::string text) = 0;

    Event<InfoMarkersManager&> OnTypeFilterChanged;
    Event<InfoMarkersManager&> OnActiveMarkersChanged;
    Event<InfoMarkersManager&> OnKnownTypesChanged;
    Event<InfoMarkersManager&> OnFilterChanged;
};

struct InfoMarkersModule final : Module {
    void RegisterTypes(Container& container) override;
};

}  // namespace Halvane
