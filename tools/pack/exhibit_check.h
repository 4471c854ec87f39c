#pragma once

#include <string>
#include <vector>

#include "engine/assets/zip.h"
#include "engine/core/value.h"
#include "product/prelude.h"

namespace Zarn {

/// What the application asks of a weapon's folder beyond what its scenes check when they are built: the nodes
/// and clips that its description names and its firing driver plays, steps that follow on from each other,
/// parts that can be seen and tapped from their views, values that make sense, pictures of the right kind,
/// and the files, dictionary entries and lists that it needs. The rules are in exhibit_rules.h. `folder`
/// holds the weapon's files and `content` the rest of the content folder, both by paths relative to it;
/// `description` is the folder's weapon.json.
///
/// Each fault names the exhibit's file and, in weapon.json, the key first:
/// `weapons/pm/weapon.json: steps[0].label: "##part_magzine" is missing from English, German`.
std::vector<std::string> ExhibitFaults(const FileSet& folder, const FileSet& content, const std::string& id,
                                       const Value& description);

/// The key of `description` whose text an error message names, as `steps[2].part "Magazin"`; empty when it
/// names none. Of several, the one named last, since a message ends with what went wrong.
std::string KeyNamedIn(const Value& description, std::string_view message);

}  // namespace Zarn
