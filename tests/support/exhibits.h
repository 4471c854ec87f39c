#pragma once

#include <algorithm>
#include <string>

#include "engine/core/exception.h"
#include "product/content/weapon_bindings.h"
#include "product/prelude.h"
#include "support/folders.h"

namespace Zarn {

/// A weapon of the table that has no folder in content/weapons/.
inline std::string WeaponWithoutContent() {
    const std::vector<std::string> exhibits = Exhibits();
    for (const WeaponBindings::WeaponDesc& weapon : WeaponBindings::AllWeapons()) {
        if (std::ranges::find(exhibits, weapon.WeaponName()) == exhibits.end()) return weapon.WeaponName();
    }
    throw Exception("every weapon of the table has content");
}

}  // namespace Zarn
