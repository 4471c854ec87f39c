#pragma once

#include "engine/render/renderer.h"
#include "product/prelude.h"

namespace Zarn {

/// The scene's highlight materials. Entry j of each look stands in for every material whose name contains
/// that of `ReferenceMaterial` entry j; the last match wins.
class ShaderChange final : public Component {
public:
    static void Describe(Class<ShaderChange>& c);

    static inline Ref<ShaderChange> Instance;

    /// A material without a match is warned about, and leaves its slot empty.
    Materials GetMotionMaterial(const Materials& old) const { return Substitute(old, MotionMaterial); }
    Materials GetChangeMaterial(const Materials& old) const { return Substitute(old, ChangeMaterial); }
    Materials GetBadMaterial(const Materials& old) const { return Substitute(old, BadMaterial); }

    // These give one renderer at a time a whole look.
    void SetClickableMaterial(Renderer& rend);
    void SetBadMaterial(Renderer& rend);
    /// Saves nothing: it follows one of the two above.
    void SetMotionMaterial(Renderer& rend);
    void ReturnOldMaterial();

private:
    void OnCreate() override { Instance = this; }

    Materials Substitute(const Materials& old, const Materials& look) const;

    Materials ChangeMaterial;
    Materials MotionMaterial;
    Materials BadMaterial;
    Materials ReferenceMaterial;

    Ref<Renderer> renderer;
    Materials OldMaterial;
};

}  // namespace Zarn
