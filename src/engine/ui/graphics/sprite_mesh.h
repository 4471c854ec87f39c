#pragma once

#include "engine/text/text_mesh.h"
#include "engine/ui/alignment.h"

namespace Tovra {

/// The way in which a partly filled image grows. A radial one turns clockwise from the top.
enum class FillMethod { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Radial };

/// Appends the nine slices of a picture stretched over `rect`, without the empty ones. `border` is in the
/// rectangle's units and `borderShare` in fractions of the picture. A rectangle too small for its borders
/// gets smaller corners of the same shape.
void AppendSlices(Rect rect, Atlas::Region region, Edges border, Edges borderShare, std::vector<Quad>& quads);

/// Cuts the upright quads that cover `rect` down to the filled share of it.
void CutToFill(Rect rect, FillMethod method, float amount, std::vector<Quad>& quads);

}  // namespace Tovra
