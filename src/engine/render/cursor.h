#pragma once

#include "engine/core/run_local.h"
#include "engine/render/texture.h"

namespace Tovra {

/// The look of the mouse pointer. The window follows it.
struct Cursor {
    static Cursor& Current() {
        static RunLocal<Cursor> current;
        return *current;
    }

    /// Null for the system's own.
    std::shared_ptr<Texture> image;
    /// The pixel that points, from the top left.
    Vec2 hotSpot{0};
};

}  // namespace Tovra
