#pragma once

#include "scripts/nodes/injection_bridge.h"

namespace Halvane {
class QuilWrappers;
}

// Each of these binds once, when it is created, to a control on its own object, and passes that control's
// events on while it is enabled. Without the control it logs an error and stays silent.
namespace Zarn {

/// The base of those that listen through the control's wrapper, and so hear only what the user changes.
class WrapperEventNode : public NodraEventInject {
public:
    static void Describe(Class<WrapperEventNode>& c);

protected:
    virtual void Bind(QuilWrappers& wrappers) = 0;

private:
    void Inject(std::shared_ptr<QuilWrappers> wrappers);
};

class Nodra_QuilColorSelectControlEvents final : public WrapperEventNode {
public:
    Event<Color> ColorChanged;

private:
    void Bind(QuilWrappers& wrappers) override;
};

class Nodra_QuilComboBoxEvents final : public WrapperEventNode {
public:
    Event<int> SelectedIndexChanged;

private:
    void Bind(QuilWrappers& wrappers) override;
};

class Nodra_QuilFloatInputFieldEvents final : public WrapperEventNode {
public:
    Event<float> ValueChanged;

private:
    void Bind(QuilWrappers& wrappers) override;
};

class Nodra_QuilToggleButtonEvents final : public WrapperEventNode {
public:
    /// Comes before either of the other two.
    Event<> ToggleCallback;
    Event<> ToggleOnCallback;
    Event<> ToggleOffCallback;

private:
    void Bind(QuilWrappers& wrappers) override;
};

class Nodra_QuilButtonClickEvent final : public GraphEventComponent {
public:
    Event<> Clicked;

private:
    void OnCreate() override;
};

class Nodra_QuilExtraEventsButtonEvents final : public GraphEventComponent {
public:
    Event<> ClickDown;
    Event<> ClickHold;
    Event<> ClickUp;

private:
    void OnCreate() override;
};

/// Logs nothing when its control is missing.
class Nodra_QuilTouchButtonEvents final : public GraphEventComponent {
public:
    Event<> ClickDown;
    Event<> ClickHold;
    Event<> ClickUp;

private:
    void OnCreate() override;
};

class Nodra_QuilDynamicRangeScrollbarValueChangedEvent final : public GraphEventComponent {
public:
    Event<float> ValueChanged;
    Event<float> ValueChangedByUser;

private:
    void OnCreate() override;
};

class Nodra_QuilDynamicRangeSliderValueChangedEvent final : public GraphEventComponent {
public:
    Event<float> ValueChanged;
    Event<float> ValueChangedByUser;

private:
    void OnCreate() override;
};

class Nodra_QuilScrollbarValueChangedEvent final : public GraphEventComponent {
public:
    Event<float> ValueChanged;

private:
    void OnCreate() override;
};

class Nodra_QuilInputFieldEvents final : public GraphEventComponent {
public:
    /// Whenever editing ends.
    Event<std::string> OnSubmit;
    Event<std::string> OnValueChanged;

private:
    void OnCreate() override;
};

class Nodra_QuilListItemSelected final : public GraphEventComponent {
public:
    /// When the user changes the selection: with the name of its first item, or with none.
    Event<std::string> ItemSelected;

private:
    void OnCreate() override;
};

class Nodra_QuilListViewEvents final : public GraphEventComponent {
public:
    Event<> OnSelectionChanged;

private:
    void OnCreate() override;
};

class Nodra_KeyPointsEditorEvent final : public GraphEventComponent {
public:
    /// With the key's index and its value.
    Event<int, float> ValueChanged;

private:
    void OnCreate() override;
};

class Nodra_QuilColorPaletteEvent final : public GraphEventComponent {
public:
    Event<Color> ColorChanged;

private:
    void OnCreate() override;
};

}  // namespace Zarn
