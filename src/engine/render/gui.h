#pragma once

#include "engine/core/math.h"

namespace Tovra {

class Texture;

/// Immediate drawing over the picture, for the GUI pass and a camera's post-render hook. Rectangles are
/// pixels from the top left.
namespace Gui {

void DrawTexture(Rect rect, const Texture& texture, Color tint = {1, 1, 1, 1});
void DrawBox(Rect rect, Color color);

}  // namespace Gui
}  // namespace Tovra
