#pragma once

#include "journey/player.h"
#include "journey/script.h"

namespace Zarn::Journeys {

/// Throws, naming the line, for a command that does not exist or has too few or too many arguments.
void CheckSteps(const std::vector<Step>& steps);

/// Plays the steps, starting the application if need be. Throws, naming the line, at the first that fails.
void Play(Player& player, const std::vector<Step>& steps);

/// Applies the options of an `options` or `restart` line, whose paths start at the project's root.
void ApplyOptions(Options& options, const std::vector<std::string>& words);

}  // namespace Zarn::Journeys
