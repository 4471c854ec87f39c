#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/controls/selectable.h"
#include "framework/prelude.h"

namespace Halvane {

/// A slider with several handles, each with a value from 0 to 1, which the user cannot move past one another.
class KeyPointsEditor : public Selectable, public DragListener {
public:
    enum class Axis { Horizontal, Vertical };

    struct KeyEntry {
        static void Describe(Class<KeyEntry>& c);

        float value = 0;
        /// Its parent is the track.
        Ref<UiRect> handle;
    };

    static void Describe(Class<KeyPointsEditor>& c);

    /// Without the callback the neighbours do not limit the value. An index that no key has changes nothing.
    void SetValue(int index, float value, bool allowCallback);
    void Set(int index, float input) { SetValue(index, input, true); }
    /// Rounded to the steps; 0 for an index that no key has.
    float GetValue(int index) const;

    Axis axis() const { return m_Axis; }
    void SetAxis(Axis value);
    /// Only turns the rectangles, and only if asked to, so that they suit the other axis.
    void SetAxis(Axis value, bool includeRectLayouts);
    /// The length of a handle, as a fraction of the track.
    float size() const { return m_Size; }
    void SetSize(float value);
    /// Below 2, values are continuous.
    int numberOfSteps() const { return m_NumberOfSteps; }
    void SetNumberOfSteps(int value) { m_NumberOfSteps = value; }
    float stepSize() const {
        return m_NumberOfSteps < 2 ? 0.1f : 1 / static_cast<float>(m_NumberOfSteps - 1);
    }

    Selectable* FindNeighbour(MoveDirection direction) const override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
    void OnMove(MoveDirection direction) override;

    /// With the key's index and its value.
    SceneEvent<int, float> onValueChanged;

protected:
    void OnEnable() override;

private:
    bool IsKey(int index) const { return index >= 0 && index < std::ssize(m_Keys); }
    int AxisIndex() const { return static_cast<int>(m_Axis); }
    /// The fraction of the track that the handles leave free.
    float FreeShare() const { return 1 - m_Size * static_cast<float>(m_Keys.size()); }
    void Redraw(int index);
    void RedrawAll();

    std::vector<KeyEntry> m_Keys;
    float m_Size = 0.2f;
    /// Where the pointer holds the handle, from the handle's centre.
    Vec2 m_Offset{0};
    Axis m_Axis = Axis::Horizontal;
    int m_NumberOfSteps = 0;
    /// The key that was grabbed last, on which the arrow keys act.
    int processingKeyIndex = -1;
};

}  // namespace Halvane
