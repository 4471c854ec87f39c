#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Zarn::Journeys {

/// One line to play, with its variables filled in.
struct Step {
    /// "file:line", for messages.
    std::string place;
    std::string text;
    std::string command;
    std::vector<std::string> arguments;
};

using Variables = std::map<std::string, std::string>;

/// Reads a journey and unfolds its `for`, `repeat`, `include` and `set` lines. `fixed` holds the variables of
/// the command line, which a `set` line does not change; a `for` whose first name is fixed plays only the
/// rows of that value. Throws, naming the line, on a mistake, and when a fixed variable picks no row of a
/// table that it keys, which would play nothing: those in `mayPickNone` aside.
std::vector<Step> ReadScript(const std::filesystem::path& file, const Variables& fixed = {},
                             const std::set<std::string>& mayPickNone = {});

/// Throw unless the whole word is such a number.
float ParseNumber(const std::string& word);
int ParseCount(const std::string& word);

}  // namespace Zarn::Journeys
