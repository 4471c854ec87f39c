#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace Tovra {

/// Draws every canvas, if this frame is drawn. Gives the number of draw calls.
int PaintCanvases();

namespace Gui {

/// Immediate text for the GUI pass. The rectangle is in pixels from the top left, and the text wraps in it.
/// `alignment` runs from (0, 0), bottom left, to (1, 1), top right.
void DrawLabel(Rect rect, std::string_view text, float fontSize, Color color, Vec2 alignment = {0, 1});

}  // namespace Gui
}  // namespace Tovra
