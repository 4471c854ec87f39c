#pragma once

#include <filesystem>
#include <map>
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
/// the command line, which a `set` line does not change. Throws, naming the line, on a mistake.
std::vector<Step> ReadScript(const std::filesystem::path& file, const Variables& fixed = {});

/// Throw unless the whole word is such a number.
float ParseNumber(const std::string& word);
int ParseCount(const std::string& word);

}  // namespace Zarn::Journeys
