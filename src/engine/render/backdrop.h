#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Tovra {

/// A soft pool of light behind the exhibit. While it is enabled on an object below a camera, it takes the
/// place of that camera's background colour.
class Backdrop final : public Component {
public:
    static void Describe(Class<Backdrop>& c);

    void Draw() const;
    /// Draws one in black, for the driver to prepare its shader ahead of time.
    static void WarmUp();

    Color centerColor{0.2f, 0.227f, 0.267f};
    Color edgeColor{0.078f, 0.090f, 0.110f};
};

}  // namespace Tovra
