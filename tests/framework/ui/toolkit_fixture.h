#pragma once

#include "framework/input/modules.h"
#include "framework/ui/wrappers/control_wrappers.h"
#include "support/framework_fixture.h"
#include "support/ui_fixture.h"

namespace Halvane {

using testing::ElementsAre;
using testing::IsEmpty;

class ToolkitTest
    : public WithUi<FrameworkTest<InputSystemModule, ColorSelectControlWrapperModule, ComboBoxWrapperModule,
                                  FloatInputFieldWrapperModule, ToggleWrapperModule, QuilWrappersModule>> {
protected:
    /// Notes every raise of the event, with its arguments put into `format`.
    void Watch(auto& event, const std::string& format) {
        event.Subscribe(&listener,
                        [this, format](auto... values) { heard.push_back(Format(format, values...)); });
    }

    /// What was noted since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

}  // namespace Halvane
