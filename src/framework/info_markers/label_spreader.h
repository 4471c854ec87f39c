#pragma once

#include <map>
#include <vector>

#include "engine/ui/ui_rect.h"
#include "framework/info_markers/marker_labels.h"

namespace Halvane {

/// On the canvas of the marker labels: slides each caption along its stem, up from its dot, or else down or
/// to a side, to the nearest place where it covers no other label and no control of the other canvases, on
/// the screen. A caption keeps its place while that stays free and no place much nearer its dot is, and
/// glides to a new one, so that the labels neither jump nor flicker as the view turns. Where the dots crowd
/// so that a caption finds no free place, it waits hidden, with its dot in sight, until the view opens up.
class LabelSpreader final : public Behaviour {
public:
    static void Describe(Class<LabelSpreader>& c);

    enum class Way { Up, Down, Right, Left };
    /// Where a caption goes: the way from its dot, the stem's length, and the caption's shift across the
    /// stem, in screen pixels.
    struct Place {
        Way way = Way::Up;
        float length = 0;
        /// In the middle (or as near as the screen's edge lets it), at one end of the caption or the other,
        /// or halfway to one of them.
        int side = 0;
        float shift = 0;
        bool free = false;
    };
    struct Rules {
        Vec2 screen{0};
        float shortestStem = 20;
        float gap = 2;
        /// A place kept is given up only for one nearer by more than this.
        float stickiness = 16;
        float margin = 4;
    };
    /// For a dot at `dot` and a caption of `size`, in screen pixels from the bottom left, with the places of
    /// controls and of the labels placed before in `taken`: the nearest place that covers none of them, nor
    /// the labels' `dots`, and whose stem passes under nothing of `taken` and crosses no other dot.
    static Place FindPlace(Vec2 dot, Vec2 size, const std::vector<Rect>& taken, std::optional<Place> kept,
                           const Rules& rules, const std::vector<Rect>& dots = {});
    /// The screen rectangles of the caption and of the stem.
    static Rect CaptionAt(Vec2 dot, Vec2 size, const Place& place);
    static Rect StemAt(Vec2 dot, const Place& place, float width);

private:
    struct Label {
        SceneObject* ui;
        UiRect* plate;
        UiRect* stem;
        Vec2 dot;
        Vec2 size;
    };

    void OnLateUpdate() override;
    void CollectLabels(std::vector<Label>& labels) const;
    void CollectControls(std::vector<Rect>& controls) const;
    /// Places the labels one after the other, each clear of what `work.fixed` and those before it hold.
    void Lay(const std::vector<Label>& labels, const Rules& rules, std::vector<Place>& places);

    // Below each label.
    std::string platePath;
    std::string stemPath;
    float shortestStem = 20;
    float gap = 2;
    /// Per second, of the way left to a new place.
    float glide = 14;

    /// By label: the place chosen, and the stem's length shown on the way there.
    std::map<const SceneObject*, Place> chosen;
    std::map<const SceneObject*, float> shown;
    /// The order in which the labels found their places.
    std::vector<const SceneObject*> order;
    /// One frame's lists, kept so that their room is reused: the frames of a settled view allocate nothing.
    struct Work {
        std::vector<Label> labels, best, next;
        std::vector<Place> places, tried;
        /// The controls, and those with the captions and stems laid so far; the labels' dots.
        std::vector<Rect> fixed, taken, dots;
    } work;
};

}  // namespace Halvane
