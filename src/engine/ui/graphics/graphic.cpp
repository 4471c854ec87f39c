/*
 * Holds the fading tint and the cached mesh of a graphic. No frame step advances a fade: the tint
 * is worked out from the clock whenever it is read. The mesh is rebuilt on request, when its key
 * differs or an invalidation has emptied it.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/core/clock.h"
#include "engine/reflect/class.h"
#include "engine/text/text_resources.h"

namespace Tovra {

void Graphic::Describe(Class<Graphic>& c) {
    c.Field<&Graphic::color>("color");
    c.Field<&Graphic::raycastTarget>("raycastTarget");
    c.Method<&Graphic::SetColor>("SetColor");
}

void Graphic::CrossFadeColor(Color target, float seconds) {
    // Must come before the other writes, since `Tint` reads all four fields. A fade that
    // interrupts another goes on from the colour reached so far.
    tintFrom = Tint();
    tintTo = target;
    fadeStart = Time::RealNow();
    fadeSeconds = seconds;
}

Color Graphic::Tint() const {
    const auto elapsed = static_cast<float>(Time::RealNow() - fadeStart);
    return elapsed >= fadeSeconds ? tintTo : Lerp(tintFrom, tintTo, elapsed / fadeSeconds);
}

const GraphicMesh& Graphic::Mesh(float pixelsPerUnit) {
    const MeshKey key{Rectangle().LocalRect(), pixelsPerUnit, TextResources::Get().atlas.Generation()};
    if (builtFor != key) {
        cached.quads.clear();
        cached.texture.reset();
        BuildMesh(key.rect, pixelsPerUnit, cached);
        builtFor = key;
    }
    return cached;
}

void Graphic::OnEnable() { InvalidateLayout(); }

void Graphic::OnDisable() { InvalidateLayout(); }

void Graphic::InvalidateLayout() {
    InvalidateMesh();
    Layout::MarkDirty(*this);
}

}  // namespace Tovra
