#pragma once

#include <array>
#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/ui/alignment.h"

namespace Tovra {

class Canvas;

/// What an object asks of a layout along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    /// Its weight in sharing out spare room.
    float flexible = 0;
};

/// Gives its object a rectangle, placed by anchors in the rectangle of its parent. y points up.
///
/// It writes the x and y of the object's position. Moving the object moves the anchored position with it.
///
/// In a scene file, all optional:
/// - `anchor`: see Anchor. Without it, an axis with a size is centred and one without is stretched.
/// - `size`: on the axes that do not stretch. Inside a layout, 0 leaves the size to the layout.
/// - `margins`: see Edges. They keep the rectangle away from the sides it is anchored to.
/// - `position`: a further offset. `pivot`: the middle of the anchors unless given.
class UiRect final : public Component {
public:
    static void Describe(Class<UiRect>& c);

    /// The object's rectangle. One that has none gets one that fills its parent.
    static UiRect& Of(SceneObject& object);

    /// Null when the parent object has none.
    UiRect* Parent() const;
    /// The outermost canvas at or above this object; null when there is none.
    Canvas* FindCanvas() const;

    Anchor Anchors() const;
    void SetAnchors(Anchor value);
    Vec2 Pivot() const;
    void SetPivot(Vec2 value);
    /// From the point between the anchors that corresponds to the pivot, to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// By how much the rectangle exceeds the span of its anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 value);
    /// From the lower left anchor to the lower left corner, and likewise for the upper right.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    /// Keeps the anchors.
    void SetSize(int axis, float length);
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const;

    /// The size that the scene or the code last asked for; 0 on an axis where neither did.
    Vec2 OwnSize() const { return size; }
    /// For layouts: anchors one axis to the parent's left or top edge and puts the leading edge `distance`
    /// from it. The own size is not touched.
    void Place(int axis, float distance, float length);
    /// For layouts: like SetSize, but the own size is not touched.
    void Fit(int axis, float length);

    /// Moves the object under another parent without changing where or how large it is on the screen.
    void MoveUnder(SceneObject* parent);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The box around the corners, in pixels from the bottom left. Empty when no camera sees them.
    Rect ScreenRect() const;
    /// The point of the rectangle's plane that is seen at a screen point; none when the plane is not.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// Multiplies the alpha of every graphic at and below this object.
    float opacity = 1;

private:
    friend class Layout;

    struct Geometry {
        Anchor anchors;
        Vec2 pivot{0.5f};
        Vec2 position{0};
        Vec2 sizeDelta{0};

        bool operator==(const Geometry&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Refresh(); }

    const Geometry& Current() const;
    Geometry FromShortForm() const;
    void Change(const Geometry& value);
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    void Refresh();

    // As the scene gives them.
    std::optional<Anchor> anchor;
    std::optional<Vec2> pivot;
    Vec2 position{0};
    Vec2 size{0};
    Edges margins;

    /// Worked out from the fields above on first use.
    mutable std::optional<Geometry> geometry;
    /// Where this put the object; a difference means that someone else has moved it.
    mutable std::optional<Vec2> placedAt;
    mutable const SceneObject* placedIn = nullptr;
    /// What the children and behaviours were last told.
    std::optional<Rect> announced;
    std::array<LayoutSizes, 2> measured;
    bool layoutQueued = false;
};

/// The base of behaviours that work on their object's rectangle. An object that has none gets one that fills
/// its parent.
class UiBehaviour : public Behaviour {
public:
    static void Describe(Class<UiBehaviour>& c);

    UiRect& Rectangle() const;

protected:
    /// While enabled, after the rectangle's size or pivot has changed.
    virtual void OnRectChanged() {}

private:
    friend class UiRect;

    mutable Ref<UiRect> rectangle;
};

}  // namespace Tovra
