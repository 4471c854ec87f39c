#include "product/camera_control/exhibit_framing.h"

#include <cmath>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "product/camera_control/camera_anchor_controller.h"

namespace Zarn {
namespace {

constexpr float ViewDistance = 8;
constexpr float FramedAspect = 16.0f / 9;

}  // namespace

void ExhibitFraming::Describe(Class<ExhibitFraming>& c) {
    c.Attribute(CreationOrder{-2});  // Before anything reads a pose.
    c.Field<&ExhibitFraming::view>("view");
    c.Field<&ExhibitFraming::target>("target");
    c.Field<&ExhibitFraming::cameras>("cameras");
    c.Field<&ExhibitFraming::fieldOfView>("fieldOfView");
    c.Field<&ExhibitFraming::headroom>("headroom");
    c.Method<&ExhibitFraming::FlyBack>("FlyBack");
}

void ExhibitFraming::OnCreate() {
    const float distance = glm::distance(view->Position(), target->Position());
    if (distance > 0) Object().SetLocalScale(Object().LocalScale() * ViewDistance / distance);
    Object().SetPosition(Object().Position() - target->Position());
    for (const auto& camera : cameras->Children()) {
        camera->SetPosition(view->Position());
        camera->SetRotation(LookRotation(-view->Position()));
    }
}

void ExhibitFraming::OnLateUpdate() {
    const float aspect = Screen::Size().x / Screen::Size().y;
    if (std::exchange(fittedAspect, aspect) == aspect) return;
    const float slope =
        std::tan(Radians(fieldOfView) / 2) * (1 + headroom) * std::max(FramedAspect / aspect, 1.0f);
    for (Camera* camera : cameras->GetComponentsInChildren<Camera>(Inactive::Include)) {
        camera->fieldOfView = 2 * Degrees(std::atan(slope));
    }
}

void ExhibitFraming::FlyBack() {
    CameraAnchorController::Instance->SetPosition(view->Position(), target->Position());
}

std::optional<Bounds> MeshBounds(const SceneObject& below) {
    std::optional<Bounds> all;
    for (Renderer* renderer : Renderer::AllLive()) {
        if (!renderer->SharedMesh() || !renderer->Object().IsInside(below)) continue;
        const Bounds own = renderer->WorldBounds();
        if (!all) all = own;
        all->Include(own.min);
        all->Include(own.max);
    }
    return all;
}

void PoseFrom::Describe(Class<PoseFrom>& c) {
    c.Attribute(CreationOrder{-1});
    c.Field<&PoseFrom::source>("source");
}

void PoseFrom::OnCreate() {
    Object().SetPosition(source->Position());
    Object().SetRotation(source->Rotation());
    Object().SetLocalScale(Object().LocalScale() * source->WorldScale() / Object().WorldScale());
}

}  // namespace Zarn
