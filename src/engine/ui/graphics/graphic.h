#pragma once

#include <vector>

#include "engine/text/text_mesh.h"
#include "engine/ui/layout/layout.h"

namespace Tovra {

/// What is moved to the nearest pixel when a graphic is upright on the screen.
enum class Snapping { None, Corners, Origin };

/// What a graphic draws, in its object's own space.
struct GraphicMesh {
    std::vector<Quad> quads;
    /// Null for the atlas.
    std::shared_ptr<const Texture> texture;
    Snapping snapping = Snapping::None;
};

/// Something that is drawn in its object's rectangle and can be hit by the pointer.
class Graphic : public UiBehaviour, public LayoutSource {
public:
    static void Describe(Class<Graphic>& c);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// Fades the tint, a second colour that multiplies the first, in unscaled time.
    void CrossFadeColor(Color target, float seconds);
    Color Tint() const;

    /// Built again only when the content, the rectangle or the scale has changed.
    const GraphicMesh& Mesh(float pixelsPerUnit);

    bool raycastTarget = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void BuildMesh(Rect rect, float pixelsPerUnit, GraphicMesh& mesh) = 0;
    void InvalidateMesh() { builtFor.reset(); }
    /// For a change that also bears on the preferred size.
    void InvalidateLayout();

private:
    struct MeshKey {
        Rect rect;
        float pixelsPerUnit = 0;
        int atlasGeneration = 0;

        bool operator==(const MeshKey&) const = default;
    };

    Color color;
    Color tintFrom;
    Color tintTo;
    double fadeStart = 0;
    float fadeSeconds = 0;
    GraphicMesh cached;
    std::optional<MeshKey> builtFor;
};

/// Cuts off whatever its descendants draw outside its rectangle, and keeps the pointer from it.
class Mask final : public UiBehaviour {};

}  // namespace Tovra
