#include "framework/info_markers/label_spreader.h"

#include <algorithm>
#include <cmath>

namespace Halvane {

void LabelSpreader::Describe(Class<LabelSpreader>& c) {
    c.Field<&LabelSpreader::platePath>("platePath");
    c.Field<&LabelSpreader::stemPath>("stemPath");
    c.Field<&LabelSpreader::shortestStem>("shortestStem");
    c.Field<&LabelSpreader::gap>("gap");
}

void LabelSpreader::CollectLabels() {
    labels.clear();
    for (const auto& label : Object().Children()) {
        SceneObject* plate = label->Find(platePath);
        SceneObject* stem = label->Find(stemPath);
        if (!label->ActiveSelf() || !plate || !stem) continue;
        const Vec2 dot = UiRect::Of(*label).AnchoredPosition();
        labels.push_back({&UiRect::Of(*plate), &UiRect::Of(*stem), dot, dot.y + shortestStem});
    }
    std::ranges::sort(labels, {}, &Label::bottom);
}

void LabelSpreader::OnLateUpdate() {
    CollectLabels();
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        const Vec2 size = label->plate->Size();
        for (auto lower = labels.begin(); lower != label; ++lower) {
            const Vec2 taken = lower->plate->Size() + gap;
            if (std::abs(label->dot.x - lower->dot.x) < (size.x + taken.x) / 2)
                label->bottom = std::max(label->bottom, lower->bottom + taken.y);
        }
        const float length = label->bottom - label->dot.y;
        label->plate->SetAnchoredPosition({0, length});
        label->stem->SetSize(1, length);
    }
}

}  // namespace Halvane
