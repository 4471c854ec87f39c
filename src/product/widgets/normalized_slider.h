#pragma once

#include "engine/ui/controls/slider.h"
#include "product/prelude.h"

namespace Zarn {

/// Reads the slider on its object as a place in a table, and reports the table's value there.
class NormalizedSlider final : public Behaviour {
public:
    static void Describe(Class<NormalizedSlider>& c);

    void SetMaxValue();

    Event<float> onValueChangedEvent;
    std::vector<int> normalizedArray{500, 250, 125, 60, 30, 15, 8, 4, 2, 1};

private:
    void OnCreate() override;
    void OnValueChanged(float place);
};

}  // namespace Zarn
