#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace Tovra {

/// Gives a weapon of the table its content by a folder alone, as an author would: writes
/// `weapons/<id>/` below `contentFolder` (a model of its own making with two steps and a magazine of three,
/// weapon.json, the tile and one fact picture), adds its tokens to every dictionary that is there and its id
/// to the leaderboards of resources/services.json, when there is one.
/// `change` may alter the description before it is written.
void WriteSmallExhibit(const std::string& contentFolder, const std::string& id,
                       const std::function<void(Value&)>& change = {});

/// The files of content/ outside its folder that the small exhibit uses.
std::vector<std::string> SmallExhibitNeeds();

}  // namespace Tovra
