/*
 * Listens to a scene's tree, lists and value controls, and writes selections, drops and value
 * changes into one status text. OnStart makes the subscriptions; from then on control runs from a
 * control's event into a lambda or MoveItems, and on to Show, which replaces whatever stood there.
 * The hooks for picking and renaming also return an answer to the toolkit, and those for drops
 * rearrange the scene themselves. SetThroughWrappers goes the other way and sets values by code.
 */
#include "journey/gallery.h"

#include "engine/core/strings.h"
#include "framework/ui/dragging/draggable.h"
#include "framework/ui/renaming/renaming.h"
#include "framework/ui/values/dynamic_range.h"
#include "framework/ui/values/key_points_editor.h"
#include "framework/ui/wrappers/control_wrappers.h"
#include "product/prelude.h"

namespace Zarn::Journeys {
namespace {

/// Answers the hooks of the toolkit's controls, and shows the last thing that they reported.
class Gallery final : public PimoBehaviourInject {
public:
    // The strings are the names by which the members are reached from outside this class, so a
    // change here has to be made wherever they are used as well. `wrappers` is injected, the
    // others are fields.
    static void Describe(Class<Gallery>& c) {
        c.Inject<&Gallery::wrappers>("wrappers");
        c.Field<&Gallery::status>("status");
        c.Field<&Gallery::tree>("tree");
        c.Field<&Gallery::lists>("lists");
        c.Field<&Gallery::hall>("hall");
        c.Field<&Gallery::count>("count");
        c.Field<&Gallery::weight>("weight");
        c.Field<&Gallery::ranges>("ranges");
        c.Field<&Gallery::keys>("keys");
        c.Field<&Gallery::light>("light");
        c.Field<&Gallery::color>("color");
        c.Method<&Gallery::SetThroughWrappers>("SetThroughWrappers");
    }

private:
    // The single references are used without a test for null, so the scene has to fill all of
    // them. An empty `lists` or `ranges` merely subscribes nothing.
    void OnStart() override {
        ServeTree();
        for (const Ref<ListViewImpl>& list : lists) ServeList(*list);
        ListenToValues();
    }

    void ServeTree() {
        // With nodes A and B selected the status reads "Selected: A, B"; with none, nothing
        // follows the colon.
        tree->SelectionChanged.Subscribe(this, [this](TreeView& view) {
            std::vector<std::string> names;
            for (const Ref<TreeNode>& node : view.SelectedNodes()) names.push_back(node->NodeName());
            Show("Selected: {0}", Join(names, ", "));
        });
        tree->AddDragAccept({this, [this](TreeView&, const TreeNodes& nodes, TreeNode* target, int) {
                                 // A drop on no node leaves both the tree and the status as they
                                 // were.
                                 if (!target) return;
                                 for (const Ref<TreeNode>& node : nodes)
                                     TreeNodeExtensions::AddNode(*target, *node);
                                 Show("Dropped on {0}", target->NodeName());
                             }});
        ServeRenaming(*tree);
    }

    void ServeList(ListViewImpl& list) {
        list.OnSelectionChangeRequestByUser.Subscribe(this, [this](const ListItems& request) {
            // The answer is the veto: "Sealed Jar" shows "Vetoed: Sealed Jar" and returns false. A
            // request for several items is judged by its first alone, and must not be empty, since
            // front() needs an element.
            const bool allowed = !request.front()->Name().starts_with("Sealed");
            Show(allowed ? "Picked: {0}" : "Vetoed: {0}", request.front()->Name());
            return allowed;
        });
        list.Object().GetComponent<DraggableContainer>()->DragAccept.Subscribe(this, &Gallery::MoveItems);
        ServeRenaming(list);
    }

    // Serves every list. The target may be another list than the source, so the view is looked up
    // on the target's object, and the position offered is ignored.
    void MoveItems(DraggableContainer&, const DraggableItems& items, DraggableContainer* target,
                   DraggableItem*, int) {
        if (!target) return;
        for (const Ref<DraggableItem>& item : items) {
            ListViewExtension::AddItem(*target->Object().GetComponent<ListView>(),
                                       item->Object().GetComponent<ListItem>());
        }
        Show("Dropped on {0}", target->Object().Name());
    }

    void ServeRenaming(const Component& view) {
        RenamingContainer& container = *view.Object().GetComponent<RenamingContainer>();
        container.OnGetItemName.Subscribe(this, [](RenamingItem& item) { return item.Object().Name(); });
        // An empty name is refused and the object keeps its old one; any other is applied before
        // the answer is true.
        container.OnSetItemName.Subscribe(this, [](RenamingItem& item, const std::string& name) {
            if (!name.empty()) item.Object().SetName(name);
            return !name.empty();
        });
    }

    void ListenToValues() {
        wrappers->Get<ComboBoxWrapper>(*hall)->SelectedItemIndexChanged.Subscribe(
            this, [this](int index) { Show("Hall: {0}", index); });
        wrappers->Get<FloatInputFieldWrapper>(*weight)->ValueChanged.Subscribe(
            this, [this](float value) { Show("Weight: {0}", value); });
        // Toggled carries no value, so the state is read from the control itself.
        wrappers->Get<ToggleWrapper>(*light)->Toggled.Subscribe(
            this, [this] { Show("Light: {0}", light->IsOn()); });
        wrappers->Get<ColorSelectControlWrapper>(*color)->ColorChanged.Subscribe(this, [this](Color value) {
            Show("Colour: {0:F2} {1:F2} {2:F2} {3:F2}", value.r, value.g, value.b, value.a);
        });
        count->ValueChanged.Subscribe(this, [this](int value) { Show("Count: {0}", value); });
        keys->onValueChanged.Subscribe(
            this, [this](int index, float value) { Show("Key {0}: {1:F2}", index, value); });
        for (const Ref<DynamicRange>& range : ranges) {
            // Captures a copy of `range`, because the handler outlives the loop's reference.
            range->OnValueChangedByUser.Subscribe(
                this, [this, range](float value) { Show("{0}: {1:F0}", range->Object().Name(), value); });
        }
    }

    /// Whatever took this for the user's doing would replace the status.
    void SetThroughWrappers() {
        // Has to come first: written after the setters, it would cover up a report that one of
        // them had raised.
        Show("Set by code");
        wrappers->Get<ComboBoxWrapper>(*hall)->SetSelectedItemIndex(1);
        wrappers->Get<FloatInputFieldWrapper>(*weight)->SetValue(3.3f);
        wrappers->Get<ToggleWrapper>(*light)->SetIsOn(false);
        wrappers->Get<ColorSelectControlWrapper>(*color)->SetColor({0.82f, 0.65f, 0.29f, 1});
        // Each range goes to its own minimum, so no scale is assumed here.
        for (const Ref<DynamicRange>& range : ranges) range->SetValue(range->MinValue());
    }

    void Show(std::string_view format, const auto&... arguments) {
        status->SetText(Format(format, arguments...));
    }

    std::shared_ptr<QuilWrappers> wrappers;
    Ref<Text> status;
    Ref<TreeViewImpl> tree;
    std::vector<Ref<ListViewImpl>> lists;
    Ref<ComboBox> hall;
    Ref<IntegerInputField> count;
    Ref<FloatInputField> weight;
    std::vector<Ref<DynamicRange>> ranges;
    Ref<KeyPointsEditor> keys;
    Ref<Toggle> light;
    Ref<ColorSelectControl> color;
};

}  // namespace

void RegisterGallery() { RegisterClasses<Gallery>(); }

}  // namespace Zarn::Journeys
