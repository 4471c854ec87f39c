#pragma once

namespace Zarn {

/// The direction of a finished step: Forward takes the weapon apart, Backward puts it together.
enum class ActionType { Unknown, Forward, Backward };

}  // namespace Zarn
