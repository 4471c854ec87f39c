/*
 * Sets, reads and edits UI controls for graph nodes. The target object comes with each call and
 * its component is looked up anew, so a node keeps no control between calls. Four of the nodes go
 * through FindWrapper, which also needs the injected wrappers service; the others work on the
 * component itself. Nodes that return something answer a failed lookup with null, false or a
 * default result.
 */
#include "scripts/nodes/control_nodes.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/ui/helpers.h"
#include "framework/ui/lists/list_item_impl.h"
#include "framework/ui/lists/list_view_impl.h"
#include "framework/ui/values/key_points_editor.h"
#include "framework/ui/wrappers/control_wrappers.h"
#include "scripts/nodes/node_checks.h"

namespace Zarn {
namespace {

// Shared by the three list nodes, which therefore log the same message for an object without a
// list.
ListViewImpl* RequireList(const Entity& node, const Ref<SceneObject>& list) {
    return Require<ListViewImpl>(node, list, "Object '{0}' must have component 'ListViewImpl'");
}

}  // namespace

void WrapperNode::Describe(Class<WrapperNode>& c) { c.Inject<&WrapperNode::wrappers>("wrappers"); }

// The component is checked before the service, so when both are missing only the component is
// logged. The template is defined here and not in the header: a node in another source file could
// not use it unless the definition moved there.
template <class Control, class Wrapper>
std::shared_ptr<Wrapper> WrapperNode::FindWrapper(const Ref<SceneObject>& object,
                                                  std::string_view missing) const {
    Control* control = Require<Control>(*this, object, missing);
    return control && HasService(*this, wrappers) ? wrappers->Get<Wrapper>(*control) : nullptr;
}

void NodraAcr_QuilComboBoxSetSelectedIndex::SetValue(Ref<SceneObject> comboBox, int index) {
    const auto wrapper = FindWrapper<ComboBox, ComboBoxWrapper>(
        comboBox, "Combo Box. Set Selected Index: Object '{0}' must have component 'ComboBox'");
    if (wrapper) wrapper->SetSelectedItemIndex(index);
}

void NodraAct_QuilColorSelectControlSetColor::SetColor(Ref<SceneObject> colorSelectControl, Color color) {
    const auto wrapper = FindWrapper<ColorSelectControl, ColorSelectControlWrapper>(
        colorSelectControl,
        "Color Select Control. SetColor: Object '{0}' must have component 'ColorSelectControl'");
    if (wrapper) wrapper->SetColor(color);
}

void NodraAct_QuilFloatInputFieldSetValue::SetValue(Ref<SceneObject> floatInputField, float value) {
    const auto wrapper = FindWrapper<FloatInputField, FloatInputFieldWrapper>(
        floatInputField, "Float Input Field. Set Value: Object '{0}' must have component 'FloatInputField'");
    if (wrapper) wrapper->SetValue(value);
}

void NodraAct_QuilSetToggleState::Set(Ref<SceneObject> toggle, bool on) {
    // Tested ahead of FindWrapper, which would also stop at a null object but with a more general
    // message.
    if (!toggle) {
        Log::Error("Can't set toggle state. Toggle object is null");
        return;
    }
    const auto wrapper = FindWrapper<Toggle, ToggleWrapper>(
        toggle, "Set Toggle State: Object '{0}' must have component 'Toggle'");
    if (wrapper) wrapper->SetIsOn(on);
}

void NodraAct_QuilSetText::SetText(Ref<SceneObject> target, std::string_view localPath,
                                   const std::string& text) {
    // Only the object is checked here, not a component on it, because the label may sit on a child
    // at localPath. That is also why the error below gives both the target's path and the local
    // one.
    if (!HasObject(*this, target)) return;
    if (Text* label = HelpersExtensions::GetComponent<Text>(*target, localPath)) {
        label->SetText(text);
    } else {
        Log::Error("Set Text: Object [{0}] has no component 'Text' at [{1}]", target->Path(), localPath);
    }
}

NodraAct_QuilToggleGroupActiveCount::Result NodraAct_QuilToggleGroupActiveCount::Get(
    Ref<SceneObject> toggle) {
    const auto* control = Require<Toggle>(
        *this, toggle, "Toggle Get Active Toggles In Group: Object '{0}' must have component 'Toggle'");
    // There are three outcomes. No toggle gives a count of -1 with both flags false; a toggle
    // without a group gives -1 and NotInGroup; a toggle whose group has two switched on gives 2
    // and InGroup.
    if (!control) return {};
    if (!control->Group()) return {.NotInGroup = true};
    return {.count = control->Group()->ActiveCount(), .InGroup = true};
}

void NodraAct_QuilListClear::Remove(Ref<SceneObject> list) {
    ListViewExtension::Clear(RequireList(*this, list));
}

Ref<SceneObject> NodraAct_QuilListItemAdd::Add(Ref<SceneObject> list, Ref<SceneObject> templateObject,
                                               std::string name) {
    ListViewImpl* view = RequireList(*this, list);
    // Both objects are checked before anything is cloned, so a wrong list or template leaves no
    // stray clone in the scene. When the list is missing, the template is not looked at and only
    // one error is logged.
    if (!view ||
        !Require<ListItemImpl>(*this, templateObject, "Object '{0}' must have component 'ListItemImpl'")) {
        return nullptr;
    }
    SceneObject& item = templateObject->Clone();
    // The clone is active and has its name before it joins the list, so the list receives it in
    // its final state. The name is also what NodraAct_QuilListItemRemove searches by.
    item.SetActive(true);
    item.SetName(std::move(name));
    ListViewExtension::AddItem(*view, item.GetComponent<ListItemImpl>());
    return item;
}

bool NodraAct_QuilListItemRemove::Remove(Ref<SceneObject> list, std::string_view name) {
    ListViewImpl* view = RequireList(*this, list);
    if (!view) return false;
    for (const Ref<ListItem>& item : view->Items()) {
        // Returning at once keeps the loop from walking on through items that the removal has just
        // changed. With "a", "b", "b" in the list, removing "b" takes out the second item and
        // leaves the third.
        if (item->Name() == name) return ListViewExtension::RemoveItem(*view, item);
    }
    return false;
}

void NodraAct_KeyPointsEditorSetKey::SetKey(Ref<SceneObject> keyPointsEditor, int keyIndex, float value,
                                            bool allowCallback) {
    auto* editor = Require<KeyPointsEditor>(
        *this, keyPointsEditor,
        "KeyPointsEditor ValueChanged Event: Object {0} must have component 'KeyPointsEditor'",
        NamedBy::Path);
    if (editor) editor->SetValue(keyIndex, value, allowCallback);
}

void NodraAct_SetSpiteFromTexture::In(Ref<SceneObject> imageObject, std::shared_ptr<Texture> textureSprite) {
    Image* image = Require<Image>(*this, imageObject, "Object '{0}' must have component 'Image'");
    if (!image) return;
    // A null texture leaves the present sprite in place. The error can use imageObject freely,
    // since Require has already found an image on it.
    if (textureSprite) {
        image->SetSprite(std::make_shared<Sprite>(Sprite{.texture = std::move(textureSprite)}));
    } else {
        Log::Error("Set Sprite from Texture: there is no texture for '{0}'", imageObject->Name());
    }
}

void NodraAct_RectTransformSetAnchoredPosition::SetAnchoredPosition(Ref<SceneObject> target,
                                                                    Vec2 anchoredPosition) {
    auto* rect = Require<UiRect>(*this, target, "Object {0} must have component Framelet", NamedBy::Path);
    if (!rect) return;
    // Turns screen pixels into canvas units, axis by axis. With a canvas of 960 by 540 on a screen
    // of 1920 by 1080, the factor is 0.5 and (100, 50) becomes (50, 25). Without a canvas above
    // it, the position is used as given.
    if (const Canvas* canvas = rect->FindCanvas())
        anchoredPosition *= canvas->Rectangle().Size() / Screen::Size();
    rect->SetAnchoredPosition(anchoredPosition);
}

}  // namespace Zarn
