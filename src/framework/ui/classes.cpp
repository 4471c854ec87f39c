#include "framework/classes.h"

#include "framework/ui/dragging/draggable.h"
#include "framework/ui/layout/custom_grid_layout_group.h"
#include "framework/ui/layout/scroll_rect_extended.h"
#include "framework/ui/lists/list_helpers.h"
#include "framework/ui/lists/selection_updaters.h"
#include "framework/ui/popups/popup_manager.h"
#include "framework/ui/renaming/renaming.h"
#include "framework/ui/trees/tree_helpers.h"
#include "framework/ui/values/color_select.h"
#include "framework/ui/values/dynamic_range.h"
#include "framework/ui/values/key_points_editor.h"
#include "framework/ui/values/number_fields.h"

namespace Halvane {

void RegisterToolkitClasses() {
    RegisterClasses<DraggableContainer, DraggableItem, DraggableListViewContainer, DraggableListViewItem,
                    DraggableTreeViewContainer, DraggableTreeViewItem>();
    RegisterClasses<CustomGridLayoutGroup, MoveElement, ScrollRectExtended>();
    RegisterClasses<ListItemImpl, ListViewImpl, ListViewChangeSelection, ListViewSelectionHolder,
                    FrameletsAlphaSortProvider>();
    RegisterClasses<ComboBox, DynamicContainer, ComboBoxUpdateContentFromSelection,
                    UpdateComboListFromInputField, UpdateImageFromSelection, UpdateInputFieldFromSelection,
                    UpdateTextFromSelection>();
    RegisterClasses<Window, PopupWindowImpl, PopupWindowManagerPimobehavior, PopupWindowMissclickHook>();
    RegisterClasses<RenamingItem, ListViewRenamingContainer, TreeViewRenamingContainer>();
    RegisterClasses<TreeNodeImpl, TreeViewImpl, TreeViewNodeExpandCollapceControl, TreeNodeBaseImplForEditor,
                    TreeViewImplForEditor, TreeNodeTest>();
    RegisterClasses<ColorPalette, ColorPaletteHighlight, ColorSelectControl, DynamicRangeScrollbar,
                    DynamicRangeSlider, ExtendedScrollbar, ExtraEventsButton, FloatInputField,
                    IntegerInputFieldImpl, KeyPointsEditor>();
}

}  // namespace Halvane
