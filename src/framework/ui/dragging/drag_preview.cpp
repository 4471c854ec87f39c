#include "framework/ui/dragging/drag_preview.h"

#include "framework/ui/trees/tree_node_impl.h"
#include "framework/ui/widgets/simple_widgets.h"

namespace Halvane {
namespace {

constexpr float PreviewOpacity = 0.85f;

}  // namespace

SceneObject& DragPreview::MakeRootLike(const UiRect& container) {
    SceneObject& object = SceneObject::Create(container.Object().Name() + "_DragPreview");
    UiRect& rect = UiRect::Of(object);
    rect.SetAnchors({});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(container.Size());
    return object;
}

void DragPreview::Show(SceneObject& newRoot, SceneObject& layer) {
    root = newRoot;
    target = nullptr;
    copiesHeight = 0;
    newRoot.SetParent(&layer, false);
    UiRect::Of(newRoot).opacity = PreviewOpacity;
}

SceneObject& DragPreview::AddCopyOf(SceneObject& original) {
    SceneObject& copy = original.Clone(root.Get());
    copy.AddComponent<IgnoreRaycast>();
    // One below the other, unless the root has a layout that says otherwise.
    const Vec2 size = UiRect::Of(original).Size();
    UiRect::Of(copy).Place(0, 0, size.x);
    UiRect::Of(copy).Place(1, copiesHeight, size.y);
    copiesHeight += size.y;
    return copy;
}

void DragPreview::Follow(const PointerEvent& event) {
    if (!root) return;
    if (event.hovered) {
        const TreeNodeImpl* node = event.hovered->GetComponentInParent<TreeNodeImpl>();
        target = node ? node->Rectangle() : UiRect::Of(*event.hovered);
    }
    // Over nothing, and with nothing passed yet, the copies move in their own plane.
    const UiRect& plane = target ? *target : UiRect::Of(*root);
    if (const std::optional<Vec3> point = plane.ScreenToWorld(event.position)) {
        root->SetPosition(*point);
        root->SetRotation(plane.Object().Rotation());
    }
}

void DragPreview::Hide() {
    if (const Ref<SceneObject> leaving = std::exchange(root, nullptr)) {
        leaving->SetActive(false);
        leaving->Destroy();
    }
}

}  // namespace Halvane
