#pragma once

#include <string_view>

/// Small per-user values by key, in one file of the persistent folder.
namespace Tovra::Preferences {

float GetFloat(std::string_view key, float fallback);

/// Saves at once. When that fails, the error is logged, the file keeps the old value and this run the new.
void SetFloat(std::string_view key, float value);

}  // namespace Tovra::Preferences
