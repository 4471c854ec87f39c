#pragma once

#include "journey/hand.h"

namespace Zarn::Journeys {

/// Goes from any screen to the main menu's tiles by the buttons that a visitor sees, without keys. Throws at
/// a dead end: a screen with no way back, or one that is left locked or frozen once its dialogs are closed.
void FindWayHome(Player& player, Hand& hand);

}  // namespace Zarn::Journeys
