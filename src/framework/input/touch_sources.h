#pragma once

#include <map>

#include "engine/input/touch_overlay.h"
#include "framework/input/input_events.h"

namespace Halvane {

class Touches::TouchesManagerBase : public virtual Entity {
public:
    /// Collects the touches of this frame.
    virtual void Update() = 0;
    virtual std::span<const Touch> FrameTouches() const = 0;
};

/// All sources together.
class Touches::TouchesManager : public TouchesManagerBase {};
/// One source.
class Touches::TouchesSubManager : public TouchesManagerBase {};

class Touches::TouchesManagerImpl final : public TouchesManager {
public:
    static void Describe(Class<TouchesManagerImpl>& c);

    void Update() override;
    std::span<const Touch> FrameTouches() const override { return currentTouches; }

private:
    std::vector<Touch> currentTouches;
    std::vector<std::shared_ptr<TouchesSubManager>> subManagers;
};

class Touches::TovraTouchesManagerImpl final : public TouchesSubManager {
public:
    void Update() override;
    std::span<const Touch> FrameTouches() const override { return currentTouches; }

private:
    std::vector<Touch> currentTouches;
};

/// Makes touches of the points of a multi-touch overlay. No module registers it.
class MultiTouchScreenManagerImpl final : public Touches::TouchesSubManager {
public:
    MultiTouchScreenManagerImpl();

    void Update() override;
    std::span<const Touch> FrameTouches() const override { return currentTouches; }

private:
    using TouchData = TouchOverlay::Point;

    std::vector<Touch> currentTouches;
    /// By finger number.
    std::map<int, TouchData> newTouches;
    std::map<int, TouchData> prevTouches;
    /// From the overlay's identifiers to finger numbers, which are given in order of first appearance.
    std::map<int, int> orderedFingerIDs;
};

}  // namespace Halvane
