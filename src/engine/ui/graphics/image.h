#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/graphics/sprite_mesh.h"

namespace Tovra {

/// Shows a sprite, sliced if it has a border, or a plain rectangle when it has no sprite.
class Image final : public Graphic {
public:
    /// What to do when the rectangle and an unsliced sprite differ in shape.
    enum class Scaling { Stretch, Fit, Cover };

    static void Describe(Class<Image>& c);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    /// Shown in place of the sprite until it is taken away again, as for a pressed button.
    void SetOverrideSprite(std::shared_ptr<Sprite> value);

    /// 0 to 1. Only an image with a fill method heeds it.
    void SetFillAmount(float value);

    LayoutSizes MeasureLayout(int axis) override;

private:
    void BuildMesh(Rect rect, float pixelsPerUnit, GraphicMesh& mesh) override;
    /// The size of the whole sprite, before any cropping.
    Vec2 PictureSize(const Sprite& shown, Vec2 room) const;

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;
    Scaling scaling = Scaling::Stretch;
    /// Enlarges or shrinks the corners of a sliced sprite.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
};

}  // namespace Tovra
