/*
 * Keeps the registered markers and derives from them the active ones, those that pass both the
 * type filter and the text filter. Adding, removing and filter changes all go through Evaluate,
 * which rebuilds the active list and announces it. The event for a changed filter follows after
 * that, so its listeners read the new filter and the matching list together.
 */
#include "framework/info_markers/info_markers_manager.h"

#include <algorithm>

#include "engine/core/unicode.h"

namespace Halvane {
namespace {

std::vector<std::string> SortedSet(std::vector<std::string> texts) {
    // unique drops only equal neighbours, hence the sort first: B, A, B becomes A, B. The binary
    // search in Evaluate relies on this order too.
    std::ranges::sort(texts);
    texts.erase(std::ranges::unique(texts).begin(), texts.end());
    return texts;
}

class InfoMarkersManagerImpl final : public InfoMarkersManager {
public:
    Markers InfoMarkers() const override {
        // Works on a copy, because a const call cannot purge the list itself; callers get no dead
        // references.
        Markers live = infoMarkers;
        std::erase(live, nullptr);
        return live;
    }

    const Markers& ActiveInfoMarkers() const override { return activeInfoMarkers; }

    bool IsMarkerActive(const InfoMarker& marker) const override {
        return std::ranges::count(activeInfoMarkers, &marker, &Ref<InfoMarker>::Get) != 0;
    }

    std::vector<std::string> KnownTypes() const override {
        std::vector<std::string> types;
        for (const auto& marker : InfoMarkers()) types.push_back(marker->Type());
        return SortedSet(std::move(types));
    }

    void AddMarkers(const Markers& markers) override {
        Change(markers, [&](const Ref<InfoMarker>& marker) {
            if (std::ranges::count(infoMarkers, marker) == 0) return infoMarkers.push_back(marker);
            Log::Error("Info marker already added [1], {0}", marker->ToString());
        });
    }

    void RemoveMarkers(const Markers& markers) override {
        Change(markers, [&](const Ref<InfoMarker>& marker) {
            if (std::erase(infoMarkers, marker) != 0) return;
            Log::Error("Info marker not removed (was not added) [1], {0}", marker->ToString());
        });
    }

    const std::vector<std::string>& TypeFilter() const override { return activeTypeFilter; }

    void SetTypeFilter(std::vector<std::string> types) override {
        activeTypeFilter = SortedSet(std::move(types));
        Evaluate();
        OnTypeFilterChanged.Raise(*this);
    }

    const std::string& Filter() const override { return filter; }

    void SetFilter(std::string text) override {
        if (text == filter) return;
        filter = std::move(text);
        Evaluate();
        OnFilterChanged.Raise(*this);
    }

private:
    void Change(const Markers& markers, auto changeOne) {
        // Compared by value before and after, so a second marker of a known type raises no
        // OnKnownTypesChanged.
        const std::vector<std::string> typesBefore = KnownTypes();
        for (const Ref<InfoMarker>& marker : markers) {
            if (marker) changeOne(marker);
        }
        if (KnownTypes() != typesBefore) OnKnownTypesChanged.Raise(*this);
        // Runs after OnKnownTypesChanged, whose listeners therefore still see the previous active
        // list.
        Evaluate();
    }

    void Evaluate() {
        std::erase(infoMarkers, nullptr);
        const std::string needle = FoldCase(filter);
        activeInfoMarkers = infoMarkers;
        std::erase_if(activeInfoMarkers, [&](const Ref<InfoMarker>& marker) {
            // The two filters differ when empty: an empty type filter passes no marker, while an
            // empty text is found in every caption.
            return !std::ranges::binary_search(activeTypeFilter, marker->Type()) ||
                   FoldCase(marker->Caption()).find(needle) == std::string::npos;
        });
        OnActiveMarkersChanged.Raise(*this);
    }

    Markers infoMarkers;
    Markers activeInfoMarkers;
    std::vector<std::string> activeTypeFilter;
    std::string filter;
};

}  // namespace

void InfoMarkersModule::RegisterTypes(Container& container) {
    // One shared instance, so that the markers and filter controls injected with it work on the
    // same lists.
    container.RegisterType<InfoMarkersManager, InfoMarkersManagerImpl>(Singleton());
}

}  // namespace Halvane
