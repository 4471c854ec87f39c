#pragma once

#include "engine/render/texture.h"
#include "framework/ui/wrappers/quil_wrappers.h"
#include "scripts/nodes/injection_bridge.h"

namespace Zarn {

/// The base of nodes that set a control through its wrapper, so that no graph hears the change as the user's.
class WrapperNode : public NodraLogicInject {
public:
    static void Describe(Class<WrapperNode>& c);

protected:
    /// Null, after an error, when there is none.
    template <class Control, class Wrapper>
    std::shared_ptr<Wrapper> FindWrapper(const Ref<SceneObject>& object, std::string_view missing) const;

private:
    std::shared_ptr<QuilWrappers> wrappers;
};

struct NodraAcr_QuilComboBoxSetSelectedIndex final : WrapperNode {
    void SetValue(Ref<SceneObject> comboBox, int index);
};

struct NodraAct_QuilColorSelectControlSetColor final : WrapperNode {
    void SetColor(Ref<SceneObject> colorSelectControl, Color color);
};

struct NodraAct_QuilFloatInputFieldSetValue final : WrapperNode {
    void SetValue(Ref<SceneObject> floatInputField, float value);
};

struct NodraAct_QuilSetToggleState final : WrapperNode {
    void True(Ref<SceneObject> toggle) { Set(toggle, true); }
    void False(Ref<SceneObject> toggle) { Set(toggle, false); }
    void Set(Ref<SceneObject> toggle, bool on);
};

struct NodraAct_QuilSetText final : GraphNode {
    /// An empty path means the target itself.
    void SetText(Ref<SceneObject> target, std::string_view localPath, const std::string& text);
};

struct NodraAct_QuilToggleGroupActiveCount final : GraphNode {
    struct Result {
        int count = -1;  ///< Of the toggles that are on in its group.
        bool InGroup = false;
        bool NotInGroup = false;  ///< Without a toggle, neither holds.
    };

    Result Get(Ref<SceneObject> toggle);
};

struct NodraAct_QuilListClear final : GraphNode {
    void Remove(Ref<SceneObject> list);
};

struct NodraAct_QuilListItemAdd final : GraphNode {
    /// Appends an active clone of the template under that name, and gives it.
    Ref<SceneObject> Add(Ref<SceneObject> list, Ref<SceneObject> templateObject, std::string name);
};

struct NodraAct_QuilListItemRemove final : GraphNode {
    /// Takes out the first enabled item of that name. False when there is none.
    bool Remove(Ref<SceneObject> list, std::string_view name);
};

struct NodraAct_KeyPointsEditorSetKey final : GraphNode {
    void SetKey(Ref<SceneObject> keyPointsEditor, int keyIndex, float value, bool allowCallback);
};

struct NodraAct_SetSpiteFromTexture final : GraphNode {
    void In(Ref<SceneObject> imageObject, std::shared_ptr<Texture> textureSprite);
};

struct NodraAct_RectTransformSetAnchoredPosition final : GraphNode {
    /// Below a canvas, the position is given in screen pixels.
    void SetAnchoredPosition(Ref<SceneObject> target, Vec2 anchoredPosition);
};

}  // namespace Zarn
