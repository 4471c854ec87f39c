#pragma once

#include <array>
#include <string_view>

#include "engine/render/graphics.h"

/// The engine's named quality levels, lowest first.
namespace Tovra::QualityLevels {

inline constexpr std::array<std::string_view, 3> Names{"Low", "Middle", "High"};

inline void Select(size_t level) { Graphics::SetTextureLimit(static_cast<int>(Names.size() - 1 - level)); }

}  // namespace Tovra::QualityLevels
