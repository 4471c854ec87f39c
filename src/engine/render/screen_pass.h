#pragma once

#include <string_view>

namespace Tovra {

/// The vertex shader of a pass over the whole screen. Its `place` runs from -1 to 1.
extern const std::string_view ScreenPassVertexSource;

/// Covers the screen, as far as the scissor allows, with the current program.
void DrawScreenPass();

}  // namespace Tovra
