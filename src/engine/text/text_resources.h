#pragma once

#include "engine/text/atlas.h"
#include "engine/text/typesetter.h"

namespace Tovra {

/// What all text of a run shares.
struct TextResources {
    /// Loads the fonts on first use, from the folder "fonts" of the installed data or else from the folder
    /// that the build was configured with. Throws when they are in neither.
    static TextResources& Get();

    TextResources();

    Fonts fonts;
    Typesetter typesetter{fonts};
    Atlas atlas{fonts};
};

}  // namespace Tovra
