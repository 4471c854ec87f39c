#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/controls/selectable.h"

namespace Tovra {

/// A control whose handle runs along the handle's parent rectangle.
class TrackControl : public Selectable, public DragListener {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(Class<TrackControl>& c);

    float GetValue() const { return value; }
    /// The value is brought into range first, and reported if that is a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
    void OnMove(MoveDirection move) override;

    SceneEvent<float> onValueChanged;

protected:
    void OnEnable() override;

    /// The nearest value that the control can take.
    virtual float Limit(float wanted) const = 0;
    /// The value for a place from 0 to 1 on the track.
    virtual float ValueAt(float share) const = 0;
    /// What an arrow key adds.
    virtual float Step() const = 0;
    /// The part of the track that the handle's anchors span.
    virtual float HandleShare() const { return 0; }
    virtual void ShowValue() = 0;

    /// Anchors a rectangle over a stretch of its parent, counted in the control's direction.
    void Span(UiRect& rect, float from, float to) const;

    float value = 0;
    Ref<UiRect> handleRect;

private:
    int Axis() const { return direction >= Direction::BottomToTop ? 1 : 0; }
    bool IsReversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    Direction direction = Direction::LeftToRight;
    /// From the pointer to the middle of the handle that it holds, in pixels.
    Vec2 grabOffset{0};
};

/// A value between two limits. Without a handle, and not interactable, it serves as a progress bar.
class Slider : public TrackControl {
public:
    static void Describe(Class<Slider>& c);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

private:
    float Limit(float wanted) const override;
    float ValueAt(float share) const override { return Lerp(minValue, maxValue, share); }
    float Step() const override { return wholeNumbers ? 1 : (maxValue - minValue) / 10; }
    void ShowValue() override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<UiRect> fillRect;
};

/// A value from 0 to 1, with a handle whose length shows how much of something is in view.
class Scrollbar : public TrackControl {
public:
    static void Describe(Class<Scrollbar>& c);

    float Size() const { return size; }
    void SetSize(float share);

private:
    float Limit(float wanted) const override { return Clamp01(wanted); }
    float ValueAt(float share) const override { return share; }
    float Step() const override { return 0.1f; }
    float HandleShare() const override { return size; }
    void ShowValue() override;

    float size = 0.2f;
};

}  // namespace Tovra
