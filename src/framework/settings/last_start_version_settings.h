#pragma once

#include "framework/settings/user_settings.h"

namespace Halvane {

struct LastStartVersionSettings final : UserSettings {
    static void Describe(Class<LastStartVersionSettings>& c) {
        c.Field<&LastStartVersionSettings::version>("version");
    }

    std::string version;  ///< Of the application at its last start; empty before the first.
};

}  // namespace Halvane
