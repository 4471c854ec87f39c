#pragma once

#include "framework/settings/user_settings.h"

namespace Halvane {

struct LocalizationSettings final : UserSettings {
    static void Describe(Class<LocalizationSettings>& c);

    std::string lang;  ///< The language that the user chose last; empty on a first start.
};

}  // namespace Halvane
