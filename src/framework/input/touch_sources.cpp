/*
 * Gathers the touches of each frame into one list. The manager updates its sources in turn and
 * appends what each reports, while the overlay source finds phases and movement by comparing the
 * current points with those of its previous Update.
 */
#include "framework/input/touch_sources.h"

#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/reflect/class.h"

namespace Halvane {

void Touches::TouchesManagerImpl::Describe(Class<TouchesManagerImpl>& c) {
    c.Inject<&TouchesManagerImpl::subManagers>("subManagers");
}

void Touches::TouchesManagerImpl::Update() {
    currentTouches.clear();
    for (const auto& source : subManagers) {
        source->Update();
        std::ranges::copy(source->FrameTouches(), std::back_inserter(currentTouches));
    }
}

void Touches::TovraTouchesManagerImpl::Update() {
    currentTouches.assign(Input::Touches().begin(), Input::Touches().end());
}

MultiTouchScreenManagerImpl::MultiTouchScreenManagerImpl() {
    if (const int result = TouchOverlay::Initialise(Screen::Width(), Screen::Height()))
        Log::Info("{0}", result);
}

void MultiTouchScreenManagerImpl::Update() {
    // Flips the vertical axis: with a height of 1080, y = 100 becomes 980.
    const auto positionOf = [](const TouchData& point) { return Vec2(point.x, Screen::Height() - point.y); };
    newTouches.clear();
    currentTouches.clear();

    for (int i = 0, count = TouchOverlay::GetTouchPointCount(); i < count; ++i) {
        TouchData point;
        TouchOverlay::GetTouchPoint(i, &point);
        // The size is read before the insertion, and a known identifier keeps its number, so 17,
        // 42, 17 give the fingers 0, 1, 0.
        const int finger = orderedFingerIDs.try_emplace(point.id, int(orderedFingerIDs.size())).first->second;
        // A second point with the same identifier in one frame is ignored.
        if (!newTouches.emplace(finger, point).second) continue;

        Touch touch{.fingerId = finger, .position = positionOf(point)};
        // A finger that was not there last time keeps the phase that a new Touch starts with.
        if (const auto previous = prevTouches.find(finger); previous != prevTouches.end()) {
            touch.deltaPosition = touch.position - positionOf(previous->second);
            touch.deltaTime = static_cast<float>(point.time - previous->second.time);
            touch.phase = touch.deltaPosition == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        currentTouches.push_back(touch);
    }
    // A finger that has vanished ends at its last known position. As newTouches lacks it, the swap
    // below forgets it, and the end is reported once.
    for (const auto& [finger, point] : prevTouches) {
        if (newTouches.contains(finger)) continue;
        currentTouches.push_back(
            {.fingerId = finger, .position = positionOf(point), .phase = TouchPhase::Ended});
    }
    prevTouches.swap(newTouches);
}

}  // namespace Halvane
