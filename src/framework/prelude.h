#pragma once

#include "engine/core/ref.h"

namespace Halvane {
using namespace Tovra;
}
