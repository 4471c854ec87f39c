#include "product/assembly_game/basic_action.h"

#include "framework/info_markers/info_marker.h"
#include "product/assembly_game/action_starter.h"
#include "product/assembly_game/details_counter.h"

namespace Zarn {
namespace {

SceneObject* FindPlace(SceneObject& step, std::string_view name) {
    SceneObject* place = step.Find(name);
    if (!place) Log::Error("No {0} Found On {1}", name, step.Name());
    return place;
}

}  // namespace

void Arrow::Init(BasicAction& action) { myAction = action; }

void Arrow::ClickAction() {
    if (myAction) myAction->ClickAction();
}

void BasicAction::Describe(Class<BasicAction>& c) {
    c.Field<&BasicAction::DetailName>("DetailName");
    c.Field<&BasicAction::doActionOverride>("doActionOverride");
    c.Field<&BasicAction::altActionOverride>("altActionOverride");
}

void BasicAction::OnCreate() {
    // "Detail" is the default and counts as unset. The object's name has to replace it here,
    // before OnStart localizes the result.
    if (DetailName == "Detail") DetailName = Object().Name();
}

void BasicAction::OnStart() {
    if (DetailsCounter::Instance) DetailName = DetailsCounter::Instance->Localize(DetailName);
}

void BasicAction::OnLateUpdate() {
    if (markedRenderer && infoMarker && infoMarker->IsLive()) {
        infoMarker->Object().SetPosition(markedRenderer->WorldBounds().Center());
    }
}

void BasicAction::Init(IActionStarter& driver, SceneObject& overlay, int id) {
    // The first driver stays; a repeated Init only looks up the arrows and places again.
    if (!starter) starter = driver;
    SceneObject* step = overlay.Find(std::to_string(id));
    if (!step) return Log::Error("No step [{0}] found on {1}", id, overlay.Name());

    forwardArrow = FindArrows(*step, "Arrow.Forward", "Forward Arrow not found on object {0}");
    backwardArrow = FindArrows(*step, "Arrow.Back", "BackWard Arrow not found on object {0}");
    targetRotation = FindPlace(*step, "Target");
    targetPosition = FindPlace(*step, "View");
}

// Matches part of the holder's name, and the first match wins. A holder with two children gives
// two arrows, while one with no children becomes the single arrow itself. Components already there
// are reused, so a second Init adds no duplicates.
Arrows BasicAction::FindArrows(const SceneObject& step, std::string_view holderName, std::string_view error) {
    for (const auto& holder : step.Children()) {
        if (holder->Name().find(holderName) == std::string::npos) continue;
        Arrows arrows;
        for (const auto& child : holder->Children()) arrows.emplace_back(child->GetOrAddComponent<Arrow>());
        if (arrows.empty()) arrows.emplace_back(holder->GetOrAddComponent<Arrow>());
        for (const Ref<Arrow>& arrow : arrows) arrow->Init(*this);
        return arrows;
    }
    Log::Error(error, Object().Name());
    return {};
}

IActionStarter& BasicAction::Starter() {
    // A step that was never given a driver, or is tapped before Init, takes the global one, which
    // must exist by then.
    if (!starter) starter = ActionStarter::Instance;
    return *starter;
}

void BasicAction::ClickAction() { Starter().OnTap(*this); }

void BasicAction::DoAction() { doActionOverride ? DoOverridedActionImpl() : DoActionImpl(); }

void BasicAction::AltAction() { altActionOverride ? DoOverridedAltActionImpl() : AltActionImpl(); }

void BasicAction::AddDetails() {
    // The marker is made once and then only switched on and off, so it keeps the caption of its
    // first showing.
    if (infoMarker) return infoMarker->SetEnabled(true);

    markedRenderer = Object().GetComponent<Renderer>();
    SceneObject& holder = SceneObject::Create(DetailName, &Object());
    // Without a renderer the label stays where it was created, as OnLateUpdate then has nothing to
    // follow.
    if (markedRenderer) holder.SetPosition(markedRenderer->WorldBounds().Center());

    // A marker announces itself as it wakes, so it gets its caption while it sleeps.
    holder.SetActive(false);
    auto& marker = holder.AddComponent<InfoMarkerPimoBehImpl>();
    marker.caption = DetailName;
    marker.type = "#wpn";
    infoMarker = marker;
    holder.SetActive(true);
}

void BasicAction::DestroyDetail() {
    if (infoMarker) infoMarker->SetEnabled(false);
}

}  // namespace Zarn
