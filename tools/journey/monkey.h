#pragma once

#include "journey/hand.h"

namespace Zarn::Journeys {

/// Does `count` random things, the same ones for the same seed and screens. An exception names the last.
void PlayMonkey(Player& player, Hand& hand, int seed, int count);

}  // namespace Zarn::Journeys
