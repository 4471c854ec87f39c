#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/format.h"
#include "product/prelude.h"

namespace Zarn {

/// 0.455 gives "45.5%".
inline std::string ProgressTextFromFloat(float progress) { return Format("{0}%", progress * 100); }

/// The loading screens' fixed line, in whole percent. `lead` is added, but never carries it past 100.
inline std::string LoadingLine(float progress, int lead = 0) {
    const int percent = static_cast<int>(std::nearbyint(static_cast<double>(progress) * 100));
    return Format("Загрузка: {0}%", std::min(percent + lead, 100));
}

}  // namespace Zarn
