#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"
#include "framework/info_markers/marker_labels.h"

namespace Halvane {

/// On the canvas of the marker labels: lifts each caption that would cover a lower one, on a longer stem.
class LabelSpreader final : public Behaviour {
public:
    static void Describe(Class<LabelSpreader>& c);

private:
    struct Label {
        UiRect* plate;
        UiRect* stem;
        Vec2 dot;
        /// Of the plate's lower edge, on the canvas.
        float bottom;
    };

    void OnLateUpdate() override;
    void CollectLabels();

    // Below each label.
    std::string platePath;
    std::string stemPath;
    float shortestStem = 20;
    float gap = 2;

    std::vector<Label> labels;
};

}  // namespace Halvane
