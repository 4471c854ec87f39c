/*
 * Edits a line of UTF-8 text with a caret and an anchor that both count decoded characters. While
 * editing lasts, ReadKeys turns typed text and keys into calls of MoveCaret and ReplaceSelection,
 * and changes of the text go through SetText, which raises the event. Show brings the label, caret
 * and selection in line with that state, and ShowCaret scrolls the label.
 */
#include "engine/ui/controls/text_input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/unicode.h"
#include "engine/reflect/class.h"
#include "engine/scene/scene_object.h"

namespace Tovra {
namespace {

constexpr float CaretWidth = 2;

}  // namespace

void TextInput::Describe(Class<TextInput>& c) {
    c.Field<&TextInput::text>("text");
    c.Field<&TextInput::label>("label");
    c.Field<&TextInput::placeholder>("placeholder");
    c.Field<&TextInput::caret>("caret");
    c.Field<&TextInput::selection>("selection");
    c.Field<&TextInput::onValueChanged>("onValueChanged");
    c.Field<&TextInput::onEndEdit>("onEndEdit");
    c.Method<&TextInput::SetText>("SetText");
}

void TextInput::SetText(const std::string& value) {
    const bool changes = std::exchange(text, value) != value;
    // A shorter text could leave the indices past its end, where ShowCaret would read beyond the
    // stops.
    caretIndex = std::min(caretIndex, Length());
    anchorIndex = std::min(anchorIndex, Length());
    Show();
    if (changes) onValueChanged.Raise(text);
}

void TextInput::BeginEditing() {
    if (editing || !IsUsable()) return;
    // Set before Select, because OnSelect calls this method again and must find editing under way.
    editing = true;
    textBefore = text;
    anchorIndex = 0;
    MoveCaret(Length(), true);
    Select();
}

void TextInput::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void TextInput::OnDisable() {
    EndEditing();
    Selectable::OnDisable();
}

void TextInput::OnPointerDown(PointerEvent& event) {
    if (!Accepts(event)) return;
    // Comes before the base class: a press that brings the focus starts editing there, and its
    // selection of the whole text must not be undone by placing the caret.
    if (editing) MoveCaret(IndexAt(event.position), Input::ShiftHeld());
    Selectable::OnPointerDown(event);
}

void TextInput::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) BeginEditing();
}

void TextInput::OnDrag(PointerEvent& event) {
    if (editing && Accepts(event)) MoveCaret(IndexAt(event.position), true);
}

void TextInput::OnSelect() {
    Selectable::OnSelect();
    BeginEditing();
}

void TextInput::OnDeselect() {
    EndEditing();
    Selectable::OnDeselect();
}

bool TextInput::ReadKeys() {
    if (!editing) return false;
    if (Input::KeyPressed(KeyCode::Escape)) {
        // Restores the text first, so that onEndEdit reports the old one.
        SetText(textBefore);
        EndEditing();
        return true;
    }
    if (IsUsable()) ReadEditingKeys();
    // Shown for the first 0.6 of each period of 1.0. Moving the caret or editing restarts the
    // period, so the caret is visible right afterwards.
    if (caret) caret->opacity = std::fmod(Time::RealNow() - blinkStart, 1.0) < 0.6 ? 1 : 0;
    // Asks IsUsable again, because a listener of onValueChanged may have changed that while the
    // keys were read.
    if (!IsUsable() || Input::KeyPressed(KeyCode::Return) || Input::KeyPressed(KeyCode::KeypadEnter))
        EndEditing();
    // Counts the keys as taken even when editing has just ended. Otherwise EventSystem would pass
    // the same Return on to OnSubmit, which begins editing again.
    return true;
}

void TextInput::EndEditing() {
    // Clearing the flag before the event makes a nested or second call do nothing, so each edit
    // reports its end once.
    if (!std::exchange(editing, false)) return;
    Show();
    onEndEdit.Raise(text);
}

void TextInput::ReadEditingKeys() {
    if (!Input::TypedText().empty()) ReplaceSelection(DecodeUtf8(Input::TypedText()));

    const bool extend = Input::ShiftHeld();
    // Without Shift, an arrow first collapses a selection to its edge: from 2 to 5, Left goes to 2
    // and Right to 5.
    const bool collapses = caretIndex != anchorIndex && !extend;
    // The index is unsigned, so 0 - 1 would wrap to a huge number.
    const size_t previous = caretIndex > 0 ? caretIndex - 1 : 0;
    if (Input::KeyTyped(KeyCode::LeftArrow)) {
        MoveCaret(collapses ? std::min(caretIndex, anchorIndex) : previous, extend);
    } else if (Input::KeyTyped(KeyCode::RightArrow)) {
        MoveCaret(collapses ? std::max(caretIndex, anchorIndex) : caretIndex + 1, extend);
    } else if (Input::KeyTyped(KeyCode::Home)) {
        MoveCaret(0, extend);
    } else if (Input::KeyTyped(KeyCode::End)) {
        MoveCaret(Length(), extend);
    } else if (Input::KeyTyped(KeyCode::A) && Input::ControlHeld()) {
        anchorIndex = 0;
        MoveCaret(Length(), true);
    } else if (const bool back = Input::KeyTyped(KeyCode::Backspace);
               back || Input::KeyTyped(KeyCode::Delete)) {
        // Without a selection, one character is selected and then removed: Backspace at 3 selects
        // 2 to 3. At the text's ends the selection stays empty and the text unchanged.
        if (caretIndex == anchorIndex) MoveCaret(back ? previous : caretIndex + 1, true);
        ReplaceSelection({});
    }
}

void TextInput::MoveCaret(size_t index, bool extend) {
    caretIndex = std::min(index, Length());
    if (!extend) anchorIndex = caretIndex;
    blinkStart = Time::RealNow();
    Show();
}

void TextInput::ReplaceSelection(std::u32string_view characters) {
    const size_t first = std::min(caretIndex, anchorIndex);
    const size_t count = std::max(caretIndex, anchorIndex) - first;
    // Set before SetText, which places the caret by these indices. In "hello" with 1 to 3
    // selected, typing "a" gives first 1, count 2, the text "halo" and a caret at 2.
    caretIndex = anchorIndex = first + characters.size();
    blinkStart = Time::RealNow();
    SetText(EncodeUtf8(DecodeUtf8(text).replace(first, count, characters)));
}

size_t TextInput::IndexAt(Vec2 screenPoint) const {
    const std::optional<Vec2> point = label ? label->Rectangle().ScreenToLocal(screenPoint) : std::nullopt;
    if (!point) return caretIndex;
    const std::vector<float> stops = label->CaretStops();
    const auto distance = [&point](float stop) { return std::abs(stop - point->x); };
    // Stops are numbered like caret indices, so the position of the nearest one is the answer.
    return static_cast<size_t>(std::ranges::min_element(stops, {}, distance) - stops.begin());
}

size_t TextInput::Length() const { return DecodeUtf8(text).size(); }

void TextInput::Show() {
    if (placeholder) placeholder->SetActive(text.empty());
    if (caret) caret->Object().SetActive(editing);
    if (selection) selection->Object().SetActive(editing && caretIndex != anchorIndex);
    if (!label) return;
    label->SetText(text);
    // A label that is still shifted after editing needs one more pass to return to its place.
    if (editing || shift != 0) ShowCaret();
}

void TextInput::ShowCaret() {
    UiRect& rect = label->Rectangle();
    const Rect box = rect.LocalRect();
    const std::vector<float> stops = label->CaretStops();
    // Relies on Show having given the label the current text, so that there is a stop for each
    // index.
    const float at = stops[caretIndex];
    const auto [from, to] = std::minmax(stops[caretIndex], stops[anchorIndex]);
    if (caret) caret->Place(0, at - box.min.x, CaretWidth);
    if (selection) selection->Place(0, from - box.min.x, to - from);

    const bool overflows = editing && label->PreferredWidth() + CaretWidth > box.size.x;
    // Keeps the old shift while the caret is in view and otherwise moves just far enough. In a box
    // from 0 to 100 with the caret at 130, the bounds are -130 and -32, so a shift of 0 becomes
    // -32 and the caret shows at 98.
    const float wanted = overflows ? Clamp(shift, box.min.x - at, box.Max().x - CaretWidth - at) : 0;
    // Adds only the difference from the last shift, which preserves the label's own position.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(wanted - std::exchange(shift, wanted), 0));
}

}  // namespace Tovra
