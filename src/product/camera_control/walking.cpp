#include "product/camera_control/walking.h"

#include <numbers>

#include "engine/core/scoped_value.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/ground_shadow.h"
#include "engine/render/renderer.h"
#include "framework/cameras/orbit_view_camera.h"
#include "product/camera_control/camera_anchor_controller.h"
#include "product/camera_control/exhibit_framing.h"

namespace Zarn {
namespace {

using OrbitView = ApplicationStates::OrbitView;

constexpr int FenceSides = 24;
/// Of the walls and the floor: more than a walker falls in a frame, less than a step would climb.
constexpr float Thickness = 1;
constexpr float WallHeight = 40;
/// The most of the view's height that the exhibit takes from the standing distance.
constexpr float HeightInView = 0.6f;
/// Of the standing distance, when the view from it is not yet clear of the controls.
constexpr float StepBack = 1.05f;
/// Of the way round to the front, when a side shows no clear view inside the fence.
constexpr int TurnSteps = 12;

}  // namespace

void WalkingStage::Describe(Class<WalkingStage>& c) {
    c.Field<&WalkingStage::exhibit>("exhibit");
    c.Field<&WalkingStage::walker>("walker");
    c.Field<&WalkingStage::radius>("radius");
    c.Field<&WalkingStage::eyeHeight>("eyeHeight");
    c.Field<&WalkingStage::gap>("gap");
}

void WalkingStage::Stand(bool walking) {
    if (walking) FitPillar();
    for (const auto& child : Object().Children()) child->SetActive(walking);
    placeWalker = this->walking = walking;
}

void WalkingStage::FitPillar() {
    // A content state may have shown or hidden parts since the last walk.
    pillar = (exhibit ? MeshBounds(*exhibit) : std::nullopt).value_or(Bounds{});
    exhibitMiddle = pillar.Center().y;
    // A visitor keeps a way off, as from an exhibit behind a rope: far enough that the exhibit's height
    // takes no more than a share of the view, and so never fills it.
    const Vec3 size = pillar.Size();
    float keep = standOff * std::max(size.x, size.z);
    const auto* walkCamera = walker ? walker->GetComponent<TovraCamera>() : nullptr;
    if (const Camera* lens = walkCamera ? walkCamera->FindComponent<Camera>() : nullptr) {
        const float fitting = size.y / (2 * std::tan(Radians(lens->fieldOfView) / 2) * HeightInView);
        const auto* character = walker->GetComponent<CharacterController>();
        keep = std::max(keep, fitting - std::min(size.x, size.z) / 2 - (character ? character->radius : 0));
    }
    pillar.min -= Vec3(keep, 0, keep);
    pillar.max += Vec3(keep, 0, keep);
    pillar.min.y = floor;
    pillar.max.y = floor + WallHeight;
    if (!pillarBox) return;
    pillarBox->SetPosition(pillar.Center());
    pillarBox->SetLocalScale(pillar.Size());
}

void WalkingStage::OnStart() {
    Instance = this;
    const Bounds shown = (exhibit ? MeshBounds(*exhibit) : std::nullopt).value_or(Bounds{});
    const Vec3 size = shown.Size();
    floor = shown.min.y - gap * std::max({size.x, size.y, size.z});

    AddBox("Floor", {0, floor - Thickness / 2, 0}, {2 * radius + 4, Thickness, 2 * radius + 4});
    SceneObject& stage = SceneObject::Create("Stage", &Object());
    stage.SetPosition({0, floor, 0});
    stage.AddComponent<StageFloor>().radius = radius;
    stage.SetActive(false);
    pillarBox = &AddBox("Exhibit", {0, 0, 0}, {1, 1, 1});
    // Walked into, the exhibit holds the visitor where it keeps them, facing it; sideways they go round.
    pillarBox->GetComponent<BoxCollider>()->holdsCharacters = true;
    FitPillar();
    const float side = 2 * radius * std::tan(std::numbers::pi_v<float> / FenceSides) + Thickness;
    for (int i = 0; i < FenceSides; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / FenceSides;
        const Vec3 outward(std::sin(angle), 0, std::cos(angle));
        AddBox("Fence", outward * (radius + Thickness / 2) + Vec3(0, floor + WallHeight / 2, 0),
               {side, WallHeight, Thickness}, LookRotation(outward));
    }

    if (auto* character = walker ? walker->GetComponent<CharacterController>() : nullptr) {
        // The camera sits at the object, the eyes at the top of the capsule.
        character->height = eyeHeight + character->radius;
        character->center = {0, character->radius - character->height / 2, 0};
    }
}

SceneObject& WalkingStage::AddBox(const char* name, Vec3 center, Vec3 size, Quat rotation) {
    SceneObject& box = SceneObject::Create(name, &Object());
    box.SetPosition(center);
    box.SetRotation(rotation);
    box.SetLocalScale(size);
    box.AddComponent<BoxCollider>();
    box.SetActive(false);
    return box;
}

CameraView WalkingStage::StandingView(Vec3 from) const {
    const Vec3 middle(pillar.Center().x, exhibitMiddle, pillar.Center().z);
    Vec3 away(from.x - middle.x, 0, from.z - middle.z);
    if (glm::length(away) < 0.01f * radius) away = -Axes::Forward;
    const float eyes = floor + eyeHeight;
    const auto at = [&](Vec3 out, float reach) {
        const Vec3 eye = Vec3(middle.x, eyes, middle.z) + out * reach;
        const Vec3 flat(eye.x, 0, eye.z);
        // Inside the fence, a unit from it.
        const float most = radius - 1;
        return glm::length(flat) > most ? Vec3(0, eyes, 0) + flat * (most / glm::length(flat)) : eye;
    };
    // Out of the pillar, which holds the standing distance, with room for the walker's shoulders.
    const Vec3 half = pillar.Size() / 2.0f;
    const auto least = [&](Vec3 out) {
        return std::min(std::abs(out.x) > 1e-4f ? half.x / std::abs(out.x) : INFINITY,
                        std::abs(out.z) > 1e-4f ? half.z / std::abs(out.z) : INFINITY) +
               1;
    };
    const Vec3 side = glm::normalize(away);
    const auto* walkCamera = walker ? walker->GetComponent<TovraCamera>() : nullptr;
    const Camera* lens = walkCamera ? walkCamera->FindComponent<Camera>() : nullptr;
    const std::optional<Bounds> shown = exhibit ? MeshBounds(*exhibit) : std::nullopt;
    if (!lens || !shown) return {at(side, least(side)), middle};

    const std::vector<Vec3> drawn = DrawnPoints(*exhibit);
    // On the side the view came from, back a step at a time until all of the exhibit is in sight and clear of
    // the controls; when the fence comes first, a little more round toward the front, where it is seen best.
    const float turn = std::atan2(side.x, -side.z);
    for (int step = 0; step <= TurnSteps; ++step) {
        const float angle = turn * (1 - float(step) / TurnSteps);
        const Vec3 out(std::sin(angle), 0, -std::cos(angle));
        for (float reach = least(out); reach < radius * 1.5f; reach *= StepBack) {
            const CameraView view{at(out, reach), middle};
            if (SeesClearOfControls(*lens, view, drawn)) return view;
        }
    }
    return {at(side, least(side)), middle};
}

void WalkingStage::OnLateUpdate() {
    // The state enters before its camera takes the pose of the one before, so the walker is placed
    // afterwards.
    if (!std::exchange(placeWalker, false) || !walker) return;
    auto* camera = walker->GetComponent<TovraCamera>();
    if (!camera) return;
    const CameraView view = StandingView(camera->Position());
    camera->Teleport(view.eye, LookRotation(view.look - view.eye));
}

void FreeCameraKeys::Describe(Class<FreeCameraKeys>& c) {
    c.Name("FreeCameraKeys");
    c.Attribute(ActionHandler());
    c.Inject<&FreeCameraKeys::actionsManager>("actionsManager");
    c.Inject<&FreeCameraKeys::cameraManager>("cameraManager");
    c.Field<&FreeCameraKeys::notchDistance>("notchDistance");
    c.Method<&FreeCameraKeys::MoveForwardBack>("MoveForwardBack", ActionHandler());
    c.Method<&FreeCameraKeys::MoveLeftRight>("MoveLeftRight", ActionHandler());
    c.Method<&FreeCameraKeys::MoveUpDown>("MoveUpDown", ActionHandler());
    c.Method<&FreeCameraKeys::Dolly>("Dolly", ActionHandler());
}

void FreeCameraKeys::OnEnable() {
    if (actionsManager) actionsManager->Subscribe(*this);
}

void FreeCameraKeys::OnDisable() {
    if (actionsManager) actionsManager->Unsubscribe(*this);
}

InteractiveCameraMechanic* FreeCameraKeys::Mechanic() const {
    HalvaneCamera* active = cameraManager ? cameraManager->ActiveCamera() : nullptr;
    if (auto* fly = dynamic_cast<FlyCamera*>(active)) return &fly->CameraMechanic();
    if (auto* walk = dynamic_cast<WalkCamera*>(active)) return &walk->CameraMechanic();
    return nullptr;
}

void FreeCameraKeys::MoveForwardBack(float value) {
    if (InteractiveCameraMechanic* mechanic = Mechanic()) mechanic->MoveForwardBack(value);
}

void FreeCameraKeys::MoveLeftRight(float value) {
    if (InteractiveCameraMechanic* mechanic = Mechanic()) mechanic->MoveLeftRight(value);
}

void FreeCameraKeys::MoveUpDown(float value) {
    HalvaneCamera* active = cameraManager ? cameraManager->ActiveCamera() : nullptr;
    if (auto* fly = dynamic_cast<FlyCamera*>(active)) fly->CameraMechanic().MoveUpDown(value);
}

void FreeCameraKeys::Dolly(float value) {
    auto* camera = dynamic_cast<TovraCamera*>(cameraManager ? cameraManager->ActiveCamera() : nullptr);
    if (!Mechanic() || !camera || value == 0) return;
    // The walk keeps to the ground: its motor takes the move as a velocity and keeps it level.
    Vec3 forward = camera->Controller()->LogicalRotation() * Axes::Forward;
    if (dynamic_cast<WalkCamera*>(camera)) forward = glm::normalize(Vec3(forward.x, 0, forward.z));
    camera->Controller()->Move(forward * (value * 10 * notchDistance));
}

void OrbitViewToggle::Describe(Class<OrbitViewToggle>& c) {
    c.Inject<&OrbitViewToggle::cameraManager>("cameraManager");
    c.Field<&OrbitViewToggle::camera>("camera");
    c.Method<&OrbitViewToggle::Return>("Return");
}

void OrbitViewToggle::OnStart() {
    toggle = Object().GetComponent<Toggle>();
    if (!toggle) return Log::Error("OrbitViewToggle needs a Toggle on {0}", Object().Name());
    toggle->onValueChanged.Subscribe(this, &OrbitViewToggle::OnValueChanged);
    Show(Machine()->GetActiveState<OrbitView>() != nullptr);
}

void OrbitViewToggle::Show(bool isOn) {
    if (!toggle) return;
    const ScopedValue guard(showing, true);
    toggle->SetIsOn(isOn);
}

void OrbitViewToggle::OnValueChanged(bool isOn) {
    // Off comes only from the other toggles of its group, which go on into their own modes.
    if (!showing && isOn) Return();
}

Routine OrbitViewToggle::ReturnAfterFlight() {
    while (CameraAnchorController::Instance && CameraAnchorController::Instance->isMoving())
        co_await NextFrame{};
    Return();
}

void OrbitViewToggle::Return() {
    if (Machine()->GetActiveState<OrbitView>()) return;
    const Ref<CameraAnchorController>& flights = CameraAnchorController::Instance;
    auto* orbit = camera ? camera->GetComponent<OrbitViewCamera>() : nullptr;
    if (!orbit)
        return Log::Error("OrbitViewToggle: Object '{0}' must have component OrbitViewCamera",
                          camera ? camera->Name() : std::string("null"));
    if (flights && flights->isMoving()) {
        StartRoutine(ReturnAfterFlight());
        return;
    }

    const HalvaneCamera* from = cameraManager->ActiveCamera();
    const Vec3 goal = orbit->Position();
    const Vec3 look = orbit->Target();
    try {
        Machine()->Transit<OrbitView>(static_cast<TovraCamera*>(orbit));
    } catch (const TransitException& error) {
        return Log::Exception(error);
    }
    if (!from || from == orbit || !flights) return;
    orbit->Teleport(from->Position(), from->Rotation());
    flights->SetPosition(goal, look);
}

}  // namespace Zarn
