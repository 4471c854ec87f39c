#pragma once

#include "journey/hand.h"

namespace Zarn::Journeys {

/// Goes from any screen to the main menu's tiles by the buttons that a visitor sees, without keys. Throws at
/// a dead end: a screen with no way back, or one that is left locked or frozen once its dialogs are closed.
void FindWayHome(Player& player, Hand& hand);

/// Goes home and on to that weapon's menu, through the museum mode and a download where it needs them.
void FindWayToWeapon(Player& player, Hand& hand, const std::string& weapon);

}  // namespace Zarn::Journeys
