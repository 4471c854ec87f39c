/*
 * Turns a journey's text into a flat list of steps, so that whoever plays them meets no loops,
 * includes or variables. ReadScript hands the file to a Reader, which unfolds its lines from the
 * top: a block is unfolded again for each pass, an include reads the other file at that spot, and
 * a line with no such command becomes a step. One set of variables serves the files together, so
 * what an included file sets stays set after it. Tables are checked for picks last, once the whole
 * journey is unfolded.
 */
#include "journey/script.h"

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>
#include <utility>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "journey/exhibits.h"
#include "journey/folders.h"

namespace Zarn::Journeys {

using namespace Tovra;

namespace {

constexpr int MaxIncludeDepth = 16;

struct Line {
    std::string place;
    std::string text;
};

/// A mistake that already names its line.
struct PlacedError : Exception {
    using Exception::Exception;
};

/// Splits at blanks outside quotes; a word that starts with # starts a comment.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    bool quoted = false;
    bool inWord = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A carriage return counts as a blank, so files with Windows line ends read the same.
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        // Inside a word, # is an ordinary character: a#b is one word.
        if (!inWord && c == '#') break;
        // The word begins before its quote is looked at, so "" gives an empty word, and a"b c"d
        // gives the single word ab cd.
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (c == '"')
            quoted = !quoted;
        else if (quoted && c == '\\' && i + 1 < text.size())
            words.back() += text[++i] == 'n' ? '\n' : text[i];
        else
            words.back() += c;
    }
    if (quoted) throw Exception("a quote is not closed");
    return words;
}

/// The number of lines between the opening line at `lines[0]` and its `end`.
size_t BlockLength(std::span<const Line> lines) {
    // Goes by the raw first words, before quotes and variables are handled. For the lines for,
    // tap, end the depth is back at 0 at i = 2, which gives a body of 1 line.
    int depth = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string first;
        std::istringstream(lines[i].text) >> first;
        if (first == "for" || first == "repeat")
            ++depth;
        else if (first == "end" && --depth == 0)
            return i - 1;
    }
    throw Exception("the block has no end");
}

// Unfolds one journey. It refers to the caller's fixed and mayPickNone instead of copying them, so
// both must outlive it.
class Reader {
public:
    Reader(const Variables& fixed, const std::set<std::string>& mayPickNone)
        : fixed(fixed), mayPickNone(mayPickNone), variables(fixed) {
        if (!variables.contains("EXHIBITS")) variables["EXHIBITS"] = ExhibitIds(Content());
    }

    void ReadFile(const std::filesystem::path& file) {
        std::ifstream stream(file);
        if (!stream || !std::filesystem::is_regular_file(file))
            throw Exception(Format("can't read {0}", file.string()));
        // There is one folder for each file still being read, so 16 nested files pass and the 17th
        // throws. Without this, a file that includes itself would recurse until the stack runs
        // out.
        if (folders.size() == MaxIncludeDepth) throw Exception("files include each other without end");
        std::vector<Line> lines;
        for (std::string text; std::getline(stream, text);)
            lines.push_back({Format("{0}:{1}", file.string(), lines.size() + 1), text});
        folders.push_back(file.parent_path());
        // The spans passed down from here view the local lines, which must not change until this
        // returns.
        Unfold(lines);
        folders.pop_back();
    }

    /// Throws for a table of which a fixed variable picked no row.
    void CheckPicks() const {
        // A table inside a loop is passed several times, and one pass that picks a row is enough,
        // so this can be judged only after reading.
        for (const auto& [place, pick] : picks) {
            if (pick.picked || pick.name.empty()) continue;
            throw PlacedError(Format("{0}: {1}={2} picks no row of this table, whose {1} is one of {3}",
                                     place, pick.name, fixed.at(pick.name), Join(pick.values, ", ")));
        }
    }

    std::vector<Step> steps;

private:
    void Unfold(std::span<const Line> lines) {
        while (!lines.empty()) {
            try {
                lines = lines.subspan(UnfoldFirst(lines));
            } catch (const PlacedError&) {
                // Goes on unchanged; otherwise the for or include line around it would put its own
                // place in front.
                throw;
            } catch (const std::exception& error) {
                throw PlacedError(Format("{0}: {1}", lines[0].place, error.what()));
            }
        }
    }

    /// Returns how many lines it used.
    size_t UnfoldFirst(std::span<const Line> lines) {
        std::vector<std::string> words = SplitWords(lines[0].text);
        if (words.empty()) return 1;
        std::string text;
        for (std::string& word : words) {
            // Filled in after the split, so a value with blanks stays one word.
            word = Substitute(word);
            text += (text.empty() ? "" : " ") + (word.find(' ') == word.npos ? word : '"' + word + '"');
        }
        const std::string command = words[0];
        words.erase(words.begin());

        if (command == "for" || command == "repeat") {
            const auto body = lines.subspan(1, BlockLength(lines));
            command == "for" ? For(lines[0].place, words, body) : Repeat(words, body);
            return body.size() + 2;
        }
        if (command == "include") {
            Expect(words.size() == 1, "include FILE");
            // Relative to the folder of the file that holds this line, not to that of the first
            // journey.
            ReadFile(folders.back() / words[0]);
        } else if (command == "set") {
            Expect(words.size() == 2, "set NAME VALUE");
            if (!fixed.contains(words[0])) variables[words[0]] = words[1];
        } else if (command == "add") {
            Expect(words.size() == 2, "add NAME NUMBER");
            // The variable must be set already, or Substitute throws. With N at 3, add N 4 stores
            // 7; a fixed N passes the same checks but keeps its value.
            const int sum = ParseWhole(Substitute("${" + words[0] + "}")) + ParseWhole(words[1]);
            if (!fixed.contains(words[0])) variables[words[0]] = std::to_string(sum);
        } else if (command == "exhibit") {
            Expect(words.size() == 1, "exhibit ID");
            for (auto& [name, value] : ExhibitVariables(Content(), words[0])) {
                if (!fixed.contains(name)) variables[name] = value;
            }
        } else {
            steps.push_back({lines[0].place, text, command, words});
        }
        return 1;
    }

    void For(const std::string& place, const std::vector<std::string>& words, std::span<const Line> body) {
        Expect(words.size() >= 3 && words[1] == "in", "for NAME in VALUE...");
        const std::vector<std::string_view> names = Split(words[0], ',');
        // A single column may come as one word, from a variable that holds a list.
        // An empty list plays nothing.
        const auto rows = names.size() == 1 && words.size() == 3
                              ? words[2].empty() ? std::vector<std::string_view>() : Split(words[2], ' ')
                              : std::vector<std::string_view>(words.begin() + 2, words.end());
        // With WEAPON fixed to b, the line for WEAPON,SIDE in a,left b,right skips its first row
        // and plays the second. Fixed to c it plays neither, and CheckPicks reports the keys a and
        // b.
        for (const std::string_view row : rows) {
            const auto values = names.size() == 1 ? std::vector{row} : Split(row, ',');
            if (values.size() != names.size())
                throw Exception(Format("'{0}' does not have {1} values", row, names.size()));
            if (auto chosen = fixed.find(std::string(names[0])); chosen != fixed.end()) {
                // Kept by line, so repeated passes over one table share an entry. An empty list
                // makes no entry and therefore raises no complaint.
                Pick& pick = picks[place];
                // For a name in mayPickNone the pick stays nameless, which makes CheckPicks pass
                // over it.
                if (!mayPickNone.contains(chosen->first) && pick.name.empty()) pick.name = chosen->first;
                if (!pick.name.empty() && std::ranges::count(pick.values, values[0]) == 0)
                    pick.values.emplace_back(values[0]);
                if (chosen->second != values[0]) continue;
                pick.picked = true;
            }
            for (size_t i = 0; i < names.size(); ++i) variables[std::string(names[i])] = values[i];
            Unfold(body);
        }
    }

    void Repeat(const std::vector<std::string>& words, std::span<const Line> body) {
        Expect(words.size() == 1, "repeat COUNT");
        // The body is unfolded anew each time, so an add in it counts on from pass to pass.
        for (int left = ParseCount(words[0]); left > 0; --left) Unfold(body);
    }

    std::string Substitute(std::string word) const {
        for (size_t start = 0; (start = word.find("${", start)) != word.npos;) {
            // In x${N}y with N at 12, start is 1 and end is 4: four characters give way to two,
            // and the search goes on at 3, the y.
            const size_t end = word.find('}', start);
            const std::string name = word.substr(start + 2, end - start - 2);
            const auto found = variables.find(name);
            // Without a closing brace, the name is the rest of the word, which the message then
            // shows.
            if (end == word.npos || found == variables.end())
                throw Exception(Format("the variable {0} is not set", name));
            word.replace(start, end - start + 1, found->second);
            // Skips the inserted value, so a ${ inside it is not filled in again and the loop
            // comes to an end.
            start += found->second.size();
        }
        return word;
    }

    static std::filesystem::path Content() { return SourceFolder() / "content"; }

    static int ParseWhole(const std::string& word) {
        const std::optional<int> value = ParseInt(word);
        if (!value) throw Exception(Format("'{0}' is not a whole number", word));
        return *value;
    }

    static void Expect(bool wellFormed, const char* usage) {
        if (!wellFormed) throw Exception(Format("expected: {0}", usage));
    }

    /// Of each table that a fixed variable keys, by its line: whether a row was played, and its keys.
    struct Pick {
        std::string name;
        std::vector<std::string> values;
        bool picked = false;
    };

    const Variables& fixed;
    const std::set<std::string>& mayPickNone;
    std::map<std::string, Pick> picks;
    Variables variables;
    /// Of the files being read, the innermost last.
    std::vector<std::filesystem::path> folders;
};

}  // namespace

std::vector<Step> ReadScript(const std::filesystem::path& file, const Variables& fixed,
                             const std::set<std::string>& mayPickNone) {
    Reader reader(fixed, mayPickNone);
    reader.ReadFile(file);
    reader.CheckPicks();
    // A plain return would copy, since steps is a member and not a local variable.
    return std::move(reader.steps);
}

float ParseNumber(const std::string& word) {
    const std::optional<float> value = ParseFloat(word);
    if (!value) throw Exception(Format("'{0}' is not a number", word));
    return *value;
}

int ParseCount(const std::string& word) {
    const std::optional<int> value = ParseInt(word);
    // 0 is a count; negative numbers pass ParseWhole but not this.
    if (!value || *value < 0) throw Exception(Format("'{0}' is not a count", word));
    return *value;
}

}  // namespace Zarn::Journeys
