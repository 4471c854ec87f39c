/*
 * Mouse and touch events become a screen point, then a ray through the picking camera, and at last
 * a ClickAction on the RayCastable that Pick settles on. The mouse handler acts within one event,
 * while a touch spans two: BeginTouch stores position, time and finger, and EndTouch measures the
 * release against them before it picks. Pick asks for the current step at each call, so its answer
 * can change between press and release. The debug trace shares PickingCamera and the scratch list
 * `hits` with the picking; the next ray cast refills that list, so nothing may hold on to its
 * entries.
 */
#include "product/assembly_game/ray_cast_controller.h"

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/render/gui.h"
#include "engine/ui/graphics/painter.h"
#include "framework/cameras/camera_manager.h"
#include "product/assembly_game/action_starter.h"
#include "product/assembly_game/ui_helper.h"

namespace Zarn {
namespace {

constexpr float CmToInchConversionMult = 0.393701f;

// Scales by the screen's density: 0.15 cm at 160 dpi is 0.15 * 160 * 0.393701, about 9.45 pixels.
float ToPixels(float centimetres) { return centimetres * Screen::Dpi() * CmToInchConversionMult; }

BasicAction* CurrentStep() {
    return ActionStarter::Instance ? ActionStarter::Instance->CurrentAction() : nullptr;
}

/// Whether `hit` is the step's part or one of its arrows.
bool ValidateHit(const BasicAction* step, const RayCastable* hit) {
    if (!step || !hit) return false;
    const auto isHit = [&](const Ref<Arrow>& arrow) { return arrow.Get() == hit; };
    return hit == step || std::ranges::any_of(step->ForwardArrow(), isHit) ||
           std::ranges::any_of(step->BackwardArrow(), isHit);
}

// Lets a press on a part and a release on one of its arrows count as one tap, in either order.
// Where the cast gives null, ValidateHit answers false, as it does for a null partner, so two
// nulls never match.
bool BelongTogether(const RayCastable* a, const RayCastable* b) {
    return (a && a == b) || ValidateHit(dynamic_cast<const BasicAction*>(a), b) ||
           ValidateHit(dynamic_cast<const BasicAction*>(b), a);
}

}  // namespace

void RayCastController::Describe(Class<RayCastController>& c) {
    c.Inject<&RayCastController::inputSystem>("inputSystem");
    c.Inject<&RayCastController::cameraManager>("cameraManager");
    c.Field<&RayCastController::traceHintSizeCm>("traceHintSizeCm");
    c.Field<&RayCastController::maxTimeForAccept>("maxTimeForAccept");
    c.Field<&RayCastController::maxFingerMoveForAcceptCm>("maxFingerMoveForAcceptCm");
    c.Field<&RayCastController::debugDraw>("debugDraw");
}

void RayCastController::OnEnable() {
    // Just one event source is chosen, so a single tap cannot come in through both handlers.
    // UnsubscribeAll needs no record of which one it was.
    if (Device::Current().touchSupported) {
        inputSystem->Subscribe(As<Touches>(*this));
    } else {
        inputSystem->Subscribe(As<Mouse>(*this));
    }
}

void RayCastController::OnDisable() { inputSystem->UnsubscribeAll(*this); }

Camera* RayCastController::PickingCamera() const {
    Camera* movement = UIHelper::Instance ? UIHelper::Instance->MovementCamera() : nullptr;
    // During a flight CameraAnchorController leaves the manager without an active camera, so the
    // flight camera has to be asked for first.
    if (movement && movement->IsLive()) return movement;
    if (const Ref<Camera> main = Camera::Main()) return main.Get();
    HalvaneCamera* active = cameraManager->ActiveCamera();
    return active ? active->FindComponent<Camera>() : nullptr;
}

RayCastable* RayCastController::HitAt(const Camera& camera, Vec2 point) {
    Physics::RaycastAll(camera.ScreenPointToRay(point), hits);
    for (const RaycastHit& hit : hits) {
        const SceneObject& object = hit.collider->Object();
        const Renderer* renderer = object.GetComponent<Renderer>();
        // The first object in the list that counts settles the answer, even without a RayCastable:
        // the result is then null and what follows it stays out of reach. A disabled renderer is
        // looked through, but a collider with no renderer at all still blocks.
        if (!renderer || renderer->Enabled()) return object.GetComponent<RayCastable>();
    }
    return nullptr;
}

RayCastable* RayCastController::Pick(Vec2 point) {
    const Camera* camera = PickingCamera();
    if (!camera) {
        Log::Error("null camera component");
        return nullptr;
    }
    const BasicAction* step = CurrentStep();
    RayCastable* direct = HitAt(*camera, point);
    if (!step || ValidateHit(step, direct)) return direct;

    const float reach = ToPixels(traceHintSizeCm);
    for (const Vec2& axis : {Vec2(0, 1), Vec2(1, 0)}) {
        // Probes pixel by pixel, first along the vertical axis, then the horizontal, and stops at
        // the first hit on the step. A reach of 9.45 runs from -9.45 to 8.55, which is 19 ray
        // casts per axis, so a near miss costs up to 38 on top of the direct one.
        for (float offset = -reach; offset < reach; ++offset) {
            RayCastable* near = HitAt(*camera, point + axis * offset);
            if (ValidateHit(step, near)) return near;
        }
    }
    // Nothing of the step is within reach, so the caller gets the other object under the point, or
    // null.
    return direct;
}

void RayCastController::HandleEvent(Mouse::Event& ev) {
    mousePos = ev.position;
    if (ev.eventType == Mouse::EventType::MouseButtonUp && debugDraw)
        upDebugTraceText = TraceText(ev.position);
    if (ev.eventType != Mouse::EventType::MouseButtonDown) return;
    TracePress(ev.position, -1);
    if (ev.eventFromButton != Mouse::Button::Left) return;
    if (RayCastable* hit = Pick(ev.position)) {
        hit->ClickAction();
        ev.MarkHandled();
    }
}

void RayCastController::HandleEvent(Touches::Event& ev) {
    mousePos = ev.touch.position;
    if (ev.touch.gestureOnly) return;
    if (ev.touch.phase == TouchPhase::Began) BeginTouch(ev.touch);
    if (ev.touch.phase == TouchPhase::Ended) EndTouch(ev.touch);
}

void RayCastController::BeginTouch(const Touch& touch) {
    TracePress(touch.position, touch.fingerId);
    pressPosition = touch.position;
    pressTime = Time::RealNow();
    // A second finger overwrites the data of the first, whose release EndTouch then ignores.
    nFingerId = touch.fingerId;
    // While there is a step, the release alone decides.
    raycastableForDownEvent = CurrentStep() ? nullptr : Pick(touch.position);
}

void RayCastController::EndTouch(const Touch& touch) {
    if (debugDraw) {
        upDebugTraceText = TraceText(touch.position);
        if (lastTouch && lastTouch->fingerId == touch.fingerId) lastTouch->upPos = touch.position;
    }
    if (touch.fingerId != nFingerId) return;
    // Cleared before the tests below, so that a rejected tap is over too.
    nFingerId = -1;
    if (maxTimeForAccept > 0 && Time::RealNow() - pressTime > maxTimeForAccept) return;
    const float travel = glm::distance(touch.position, pressPosition);
    // With a limit of 1 cm at 160 dpi, about 63 pixels, a release 70 pixels from the press is
    // taken for a drag.
    if (maxFingerMoveForAcceptCm > 0 && travel > ToPixels(maxFingerMoveForAcceptCm)) return;

    RayCastable* hit = Pick(touch.position);
    // Without a step, press and release must belong together. If the step ended while the finger
    // was down, the remembered press is null and the release does nothing.
    if (hit && (CurrentStep() || BelongTogether(hit, raycastableForDownEvent.Get()))) hit->ClickAction();
}

void RayCastController::TracePress(Vec2 point, int fingerId) {
    if (!debugDraw) return;
    downDebugTraceText = TraceText(point);
    lastTouch = {point, fingerId};
}

std::string RayCastController::TraceText(Vec2 point) {
    const Camera* camera = PickingCamera();
    if (!camera) {
        Log::Error("Current camera component is null");
        return "";
    }
    Physics::RaycastAll(camera->ScreenPointToRay(point), hits);
    std::string text = Format(" count {0}, at pos {1}:{2}, camera [{3}]\r\n", hits.size(), point.x, point.y,
                              camera->Object().Path());
    for (const RaycastHit& hit : hits)
        text += Format("{0} {1}\r\n", hit.distance, hit.collider->Object().Path());
    return text;
}

void RayCastController::OnGui() {
    if (!debugDraw) return;
    const auto drawBar = [](Vec2 middle, Vec2 size, Color color) {
        // Event positions count y from the bottom, the GUI from the top: on a screen 1080 high, y
        // 300 is drawn at 780. Half the size is then taken off to get from the middle to the
        // corner.
        Gui::DrawBox({Vec2(middle.x, Screen::Size().y - middle.y) - size / 2.0f, size}, color);
    };
    // Twice the reach, so that the bars span the stretch that Pick probes around a point.
    const float length = 2 * ToPixels(traceHintSizeCm);
    if (lastTouch) drawBar(lastTouch->downPos, {1, length}, {1, 0, 0});
    if (lastTouch && lastTouch->upPos) drawBar(*lastTouch->upPos, {length, 1}, {0, 1, 0});

    const Rect box{{5, 5}, {800, 200}};
    Gui::DrawBox(box, {0, 0, 0, 0.6f});
    Gui::DrawLabel(box,
                   Format("current:{0}, down:{1}\r\n\r\nup:{2}", TraceText(mousePos), downDebugTraceText,
                          upDebugTraceText),
                   12, Color());
}

}  // namespace Zarn
