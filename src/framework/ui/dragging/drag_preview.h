#pragma once

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/ui_rect.h"
#include "framework/prelude.h"

namespace Halvane {

/// The copies that follow the pointer during a drag, and what the pointer was last over.
class DragPreview {
public:
    /// An object of the container's size that hangs from its top left corner.
    static SceneObject& MakeRootLike(const UiRect& container);

    bool IsShown() const { return static_cast<bool>(root); }
    /// Takes `newRoot` over, and puts it on top of everything in `layer`.
    void Show(SceneObject& newRoot, SceneObject& layer);
    /// The pointer passes through the copy.
    SceneObject& AddCopyOf(SceneObject& original);
    void Follow(const PointerEvent& event);
    /// Destroys the copies, and keeps the target.
    void Hide();

    /// The last object that the pointer was over, or the tree node that it belongs to. May be null.
    SceneObject* Target() const { return target ? &target->Object() : nullptr; }

private:
    Ref<SceneObject> root;
    Ref<UiRect> target;
    float copiesHeight = 0;
};

}  // namespace Halvane
