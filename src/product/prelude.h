#pragma once

#include "framework/prelude.h"

namespace Zarn {
using namespace Halvane;
}
