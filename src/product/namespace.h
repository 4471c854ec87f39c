#pragma once

namespace Tovra {}
namespace Halvane {}

namespace Zarn {
using namespace Tovra;
using namespace Halvane;
}  // namespace Zarn
