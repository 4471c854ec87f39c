#pragma once

#include "engine/input/input.h"
#include "framework/actions/actions_manager.h"
#include "scripts/nodes/injection_bridge.h"

// These get their touches as an action, from the raw-touch bindings of the build data, and only while they
// are enabled. Positions are pixels from the bottom left. A cancelled touch ends like a lifted one; a gesture
// that is cut off by disabling the node does not end at all.
namespace Zarn {

class TouchNode : public NodraEventInject {
public:
    static void Describe(Class<TouchNode>& c);

protected:
    static constexpr int NoFinger = -1;

    virtual void ForgetFingers() = 0;

private:
    void Inject(std::shared_ptr<ActionsManager> manager) { actionsManager = std::move(manager); }
    void OnEnable() final;
    void OnDisable() final;

    std::shared_ptr<ActionsManager> actionsManager;
};

/// Follows the first finger that comes down.
class Nodra_HandleFreeTouch final : public TouchNode {
public:
    struct Arguments {
        Vec2 Position;
        Vec2 Delta;  ///< Since the last event.
    };

    static void Describe(Class<Nodra_HandleFreeTouch>& c);

    void OnToucheEvent(const Touch& touch);

    Event<Arguments> OnTouchBegin;
    Event<Arguments> OnTouchMove;
    Event<Arguments> OnTouchEnd;

private:
    void ForgetFingers() override { fingerID = NoFinger; }

    int fingerID = NoFinger;
    Vec2 lastPos{0};
};

/// A gesture begins when a second finger comes down, and ends when either of the two is lifted.
class Nodra_HandleMultiTouch : public TouchNode {
public:
    static void Describe(Class<Nodra_HandleMultiTouch>& c);

    void OnToucheEvent(const Touch& touch);

protected:
    virtual void OnBeganPhase(Vec2 startPos0, Vec2 startPos1) = 0;
    virtual void OnMovePhase(Vec2 pos0, Vec2 pos1) = 0;
    virtual void OnEndPhase() = 0;

private:
    struct Finger {
        int id = NoFinger;
        Vec2 position{0};
    };

    void ForgetFingers() final { fingers = {}; }
    Finger* FindFinger(int id);

    std::array<Finger, 2> fingers;
};

class Nodra_HandleFreeTouchRotate final : public Nodra_HandleMultiTouch {
public:
    /// In degrees, not unwrapped: they jump by a full turn where the fingers' line points left.
    struct Arguments {
        Vec2 Point;   ///< The finger that stood still, or else the middle.
        float Angle;  ///< Since the beginning; at the end, that of the line itself.
        float Delta;
    };

    Event<Arguments> OnTouchBegin;
    Event<Arguments> OnTouchMove;
    Event<Arguments> OnTouchEnd;

private:
    void OnBeganPhase(Vec2 startPos0, Vec2 startPos1) override;
    void OnMovePhase(Vec2 pos0, Vec2 pos1) override;
    void OnEndPhase() override;

    float startRotation = 0;
    float lastRotation = 0;
    Vec2 lastPos0{0};
    Vec2 lastPos1{0};
};

class Nodra_HandleFreeTouchZoom final : public Nodra_HandleMultiTouch {
public:
    struct Arguments {
        Vec2 Position;  ///< Where the gesture began.
        float Zoom;     ///< The fingers' distance over that at the beginning; 0 in the begin event.
        float Delta;
    };

    Event<Arguments> OnTouchBegin;
    Event<Arguments> OnTouchMove;
    Event<Arguments> OnTouchEnd;

private:
    void OnBeganPhase(Vec2 startPos0, Vec2 startPos1) override;
    void OnMovePhase(Vec2 pos0, Vec2 pos1) override;
    void OnEndPhase() override { OnTouchEnd.Raise({center, lastZoom, 0}); }

    Vec2 center{0};
    float startDelta = 0;
    float lastZoom = 1;
};

}  // namespace Zarn
