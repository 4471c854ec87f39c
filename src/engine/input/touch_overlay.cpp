/*
 * Lists the fingers that are down as points, scaled from the screen to the area set by Initialise.
 * The count and the lookup skip the same ended fingers, so indices below the count are valid
 * within a frame.
 */
#include "engine/input/touch_overlay.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/run_local.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"

namespace Tovra::TouchOverlay {

namespace {

struct Area {
    Vec2 size = Screen::Size();
};

RunLocal<Area> area;

bool IsDown(const Touch& touch) { return !touch.IsOver(); }

}  // namespace

int Initialise(int width, int height) {
    if (width <= 0 || height <= 0) return 1;
    area->size = Vec2(width, height);
    return 0;
}

int GetTouchPointCount() { return static_cast<int>(std::ranges::count_if(Input::Touches(), IsDown)); }

void GetTouchPoint(int index, Point* point) {
    for (const Touch& touch : Input::Touches()) {
        // The index counts down over the fingers that are down and matches at 0; after that it is
        // negative and matches no other.
        if (!IsDown(touch) || index-- != 0) continue;
        // On a 1000 by 500 screen with a 2000 by 1000 area, (100, 50) becomes (200, 100), and
        // (200, 900) once y is flipped.
        const Vec2 position = glm::round(touch.position / Screen::Size() * area->size);
        *point = {static_cast<int32_t>(position.x), static_cast<int32_t>(area->size.y - position.y),
                  touch.fingerId, static_cast<int32_t>(Time::RealNow() * 1000)};
    }
}

}  // namespace Tovra::TouchOverlay
