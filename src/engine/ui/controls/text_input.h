#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/text.h"

namespace Tovra {

/// A field for one line of text. Editing starts with a press or with the focus. It ends with Return, with the
/// loss of the focus, or with Escape, which brings the old text back first.
class TextInput final : public Selectable, public DragListener {
public:
    static void Describe(Class<TextInput>& c);

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value);

    bool IsEditing() const { return editing; }
    /// Takes the focus and selects the whole text.
    void BeginEditing();

    SceneEvent<std::string> onValueChanged;
    SceneEvent<std::string> onEndEdit;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    bool TakesDrags() const override { return editing; }
    void OnDrag(PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override { BeginEditing(); }
    bool ReadKeys() override;

    void EndEditing();
    void ReadEditingKeys();
    void MoveCaret(size_t index, bool extend);
    void ReplaceSelection(std::u32string_view characters);
    size_t IndexAt(Vec2 screenPoint) const;
    size_t Length() const;
    void Show();
    void ShowCaret();

    std::string text;
    /// Must not wrap. It is shifted within its parent to keep the caret in view.
    Ref<Text> label;
    /// Active while the field is empty.
    Ref<SceneObject> placeholder;
    /// Children of the label's object.
    Ref<UiRect> caret;
    Ref<UiRect> selection;

    bool editing = false;
    std::string textBefore;
    /// In characters. The selection lies between the two.
    size_t caretIndex = 0;
    size_t anchorIndex = 0;
    double blinkStart = 0;
    float shift = 0;
};

}  // namespace Tovra
