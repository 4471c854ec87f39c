#include "framework/ui/helpers.h"

namespace Halvane {

void HelpersExtensions::ReportMissing(const Component& home, std::string_view componentName) {
    Log::Error("{0} initialization failed, {1} not setup. Scene path {2}", Type::Of(home).Name(),
               componentName, home.Object().Path());
}

}  // namespace Halvane
