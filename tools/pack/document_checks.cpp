/*
 * Finds faults in two kinds of JSON document, the content states and the languages' dictionaries,
 * and returns them instead of throwing. ContentStatesFaults checks parsing, then shape, then
 * meaning, and stops where a fault would leave the next check reading keys that are not there.
 * DictionaryFaults looks at the dictionaries together: it first notes which placeholders each text
 * uses, then compares a token's texts across the languages. Located joins a file's name with a
 * fault.
 */
#include "pack/document_checks.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Zarn {
namespace {

/// The options that the scenes switch, with the GUIDs by which their switches name them.
struct Group {
    const char* name;
    const char* options[2];
    // guids[i] belongs to options[i]; CheckGroup compares both by position.
    const char* guids[2];
};
constexpr Group TimeGroup = {
    "Time",
    {"Day", "Night"},
    {"2f6e1a40-5b1c-4c3e-9d2a-7c0b1e000101", "2f6e1a40-5b1c-4c3e-9d2a-7c0b1e000102"}};
constexpr Group StageGroup = {
    "Stage",
    {"Current", "Future"},
    {"2f6e1a40-5b1c-4c3e-9d2a-7c0b1e000201", "2f6e1a40-5b1c-4c3e-9d2a-7c0b1e000202"}};
constexpr const char* Version = "0.2";
/// No text of ours takes more.
constexpr int MostArguments = 10;

// Parsed once, at the first call. A question mark after a key makes it optional, as for
// ComboStates, which is therefore looked up by Find below and not by At.
const Value& ContentStatesSchema() {
    static const Value schema = Value::Parse(R"({
    "Version": "text",
    "States": [{"Guid": "text", "Name": "text",
                "Substates": [{"Guid": "text", "Name": "text", "Active?": "bool", "DefaultActive": "bool"}]}],
    "ComboStates?": [{"Guid": "text", "Name": "text", "Substates": ["text"]}]
})");
    return schema;
}

// 32 digits and 4 dashes make the 36 characters. Upper case is refused; GUIDs are compared as
// plain text here, where the same one in two cases would pass for two.
bool IsGuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(text[i] & 0xFF) || std::isupper(text[i] & 0xFF))
            return false;
    }
    return true;
}

// Expects states that have passed the schema, as it reads Name, Guid and the rest by At. A missing
// group or a wrong number of options ends the check, because the loop below reads exactly
// options[0] and options[1].
void CheckGroup(const Value::Array& states, const Group& group, std::vector<KeyFault>& faults) {
    const auto found =
        std::ranges::find_if(states, [&](const Value& state) { return state.At("Name") == group.name; });
    if (found == states.end()) {
        faults.push_back({"States", Format("there is no group \"{0}\" ({1}, {2})", group.name,
                                           group.options[0], group.options[1])});
        return;
    }
    const std::string key = Format("States[{0}]", found - states.begin());
    const Value::Array& options = found->At("Substates").AsArray();
    if (options.size() != 2) {
        faults.push_back(
            {key + ".Substates", Format("{0} options, where \"{1}\" has two: {2} and {3}", options.size(),
                                        group.name, group.options[0], group.options[1])});
        return;
    }
    int defaults = 0;
    for (size_t i = 0; i < 2; ++i) {
        const std::string option = Format("{0}.Substates[{1}]", key, i);
        // The order counts too: with Night before Day, both options have the wrong name and the
        // wrong GUID, which makes four faults.
        if (options[i].At("Name") != group.options[i])
            faults.push_back({option + ".Name", Format("\"{0}\", where \"{1}\" is expected",
                                                       options[i].At("Name").AsString(), group.options[i])});
        if (options[i].At("Guid") != group.guids[i])
            faults.push_back({option + ".Guid",
                              Format("\"{0}\", where the scenes name {1} by \"{2}\"",
                                     options[i].At("Guid").AsString(), group.options[i], group.guids[i])});
        // The flag adds 1 or 0, so no default and two defaults are both caught below.
        defaults += options[i].At("DefaultActive").AsBool();
    }
    if (defaults != 1)
        faults.push_back({key + ".Substates",
                          Format("{0} options are DefaultActive, where one is shown first", defaults)});
}

/// The indices of a format text's placeholders; throws for one that the formatting cannot read.
std::set<int> Placeholders(std::string_view text) {
    std::set<int> indices;
    // For "{0} of {1:N2} {{x}}" the result is 0 and 1: the part after the colon is cut off before
    // the number is read, and doubled braces are skipped as a pair, so x is plain text.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "{{" || text.substr(i, 2) == "}}") {
            ++i;
        } else if (text[i] == '}') {
            throw FormatException("a '}' that closes nothing; write \"}}\" for the brace");
        } else if (text[i] == '{') {
            const size_t end = text.find('}', i);
            // Without a closing brace this runs to the end of the text; the test below refuses it
            // before end is used to move on.
            const std::string_view inside = text.substr(i + 1, end == text.npos ? text.npos : end - i - 1);
            const std::string_view number = inside.substr(0, inside.find(':'));
            const std::optional<int> index = ParseInt(number);
            if (end == text.npos || !index)
                throw FormatException(
                    "a '{' that opens no placeholder such as {0}; write \"{{\" for the brace");
            if (*index < 0 || *index >= MostArguments)
                throw FormatException(Format("the placeholder {{{0}}}, where {{0}} to {{{1}}} are possible",
                                             *index, MostArguments - 1));
            indices.insert(*index);
            i = end;
        }
    }
    return indices;
}

// Gives "{0}, {1}" for the indices 0 and 1. In the format, the doubled braces are the visible ones
// and the inner {0} takes the number.
std::string Listed(const std::set<int>& indices) {
    std::vector<std::string> names;
    for (const int index : indices) names.push_back(Format("{{{0}}}", index));
    return names.empty() ? "none" : Join(names, ", ");
}

}  // namespace

// An empty key stands for the document as a whole, as when it cannot be parsed.
std::string Located(const std::string& file, const KeyFault& fault) {
    return fault.key.empty() ? Format("{0}: {1}", file, fault.text)
                             : Format("{0}: {1}: {2}", file, fault.key, fault.text);
}

std::vector<KeyFault> ContentStatesFaults(std::string_view text, bool withStages) {
    Value document;
    try {
        document = Value::Parse(text);
    } catch (const Exception& error) {
        return {{"", Format("not a content-states document: {0}", error.what())}};
    }
    std::vector<KeyFault> faults = SchemaFaults(document, ContentStatesSchema());
    // What follows reads by At and AsString without a test, so a document of the wrong shape goes
    // no further.
    if (!faults.empty()) return faults;
    if (document.At("Version") != Version)
        faults.push_back({"Version", Format("\"{0}\", where \"{1}\" is read",
                                            document.At("Version").AsString(), Version)});

    // Leads from each GUID to the key that had it first, over groups, options and combinations
    // alike, so a GUID may occur once in the whole document. A malformed one is not entered and
    // gets only that fault.
    std::map<std::string, std::string> keyOf;
    const auto guid = [&](const std::string& key, const Value& value) {
        const std::string& text = value.AsString();
        if (!IsGuid(text)) {
            faults.push_back({key, Format("\"{0}\" is not a GUID of 32 lower-case hexadecimal digits, as "
                                          "01234567-89ab-cdef-0123-456789abcdef",
                                          text)});
        } else if (const auto [earlier, isNew] = keyOf.emplace(text, key); !isNew) {
            faults.push_back({key, Format("\"{0}\" is the GUID of {1} too", text, earlier->second)});
        }
    };
    const Value::Array& states = document.At("States").AsArray();
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string key = Format("States[{0}]", i);
        guid(key + ".Guid", states[i].At("Guid"));
        const Value::Array& options = states[i].At("Substates").AsArray();
        for (size_t k = 0; k < options.size(); ++k)
            guid(Format("{0}.Substates[{1}].Guid", key, k), options[k].At("Guid"));
    }
    const Value* combos = document.Find("ComboStates");
    for (size_t i = 0; combos && i < combos->AsArray().size(); ++i) {
        const std::string key = Format("ComboStates[{0}]", i);
        const Value& combo = combos->AsArray()[i];
        guid(key + ".Guid", combo.At("Guid"));
        // A new set for each combination: two of them may share an option, but one may not name it
        // twice.
        std::set<std::string> members;
        const Value::Array& named = combo.At("Substates").AsArray();
        for (size_t k = 0; k < named.size(); ++k) {
            // The second would stop the loading of the whole document.
            if (!members.insert(named[k].AsString()).second)
                faults.push_back({Format("{0}.Substates[{1}]", key, k),
                                  Format("\"{0}\" is named twice", named[k].AsString())});
        }
    }
    CheckGroup(states, TimeGroup, faults);
    if (withStages) CheckGroup(states, StageGroup, faults);
    return faults;
}

std::vector<std::string> DictionaryFaults(const FileSet& content) {
    struct Dictionary {
        std::string file;
        Value texts;
        bool isDefault;
    };
    static const Value schema = Value::Parse(R"({"name": "text", "shortName": "text", "reservLanguage": "any",
                                                 "defaultLan": "bool", "dictionary": {"*": "text"}})");
    std::vector<std::string> faults;
    std::vector<Dictionary> dictionaries;
    for (const auto& [path, bytes] : content) {
        const std::vector<std::string_view> parts = Split(path, '/');
        if (parts.size() != 3 || parts[0] != "localization" || parts[2] != "mainDictionary.json") continue;
        Value document;
        try {
            document = Value::Parse(AsText(bytes));
        } catch (const Exception& error) {
            faults.push_back(Located(path, {"", error.what()}));
            continue;
        }
        // A dictionary with faults still takes part below if its texts are an object, so one run
        // can show faults of its shape and of its placeholders.
        std::vector<KeyFault> wrong = SchemaFaults(document, schema);
        if (const Value* name = document.Find("name"); name && *name != std::string(parts[1]))
            wrong.push_back({"name", Format("{0}, where the folder is \"{1}\"", name->ToJson(), parts[1])});
        // The schema takes any value here, so the two kinds that are allowed, a text or null, are
        // tested by hand.
        if (const Value* reserve = document.Find("reservLanguage");
            reserve && !reserve->IsNull() && !reserve->IsString())
            wrong.push_back({"reservLanguage", "a language's name or null"});
        for (const KeyFault& one : wrong) faults.push_back(Located(path, one));
        const Value* texts = document.IsObject() ? document.Find("dictionary") : nullptr;
        const Value* isDefault = document.IsObject() ? document.Find("defaultLan") : nullptr;
        if (texts && texts->IsObject())
            dictionaries.push_back({path, *texts, isDefault && *isDefault == true});
    }

    // A token's texts take the same arguments in every language: those of most of them, or of the default
    // language where as many differ.
    std::map<std::string, std::map<size_t, std::set<int>>> used;
    for (size_t d = 0; d < dictionaries.size(); ++d) {
        for (const auto& [token, text] : dictionaries[d].texts.AsObject()) {
            if (!text.IsString()) continue;
            try {
                // The right side of an assignment is evaluated first, so a text that throws leaves
                // no entry in used and has no vote.
                used[token][d] = Placeholders(text.AsString());
            } catch (const Exception& error) {
                faults.push_back(
                    Located(dictionaries[d].file,
                            {"dictionary." + token, Format("\"{0}\": {1}", text.AsString(), error.what())}));
            }
        }
    }
    for (const auto& [token, byDictionary] : used) {
        std::map<std::set<int>, int> votes;
        // A dictionary has 2 votes and a default one 3. In a tie of two against two, the side with
        // the default wins by 5 to 4, but two others still outvote it by 4 to 3.
        for (const auto& [d, indices] : byDictionary) votes[indices] += 2 + dictionaries[d].isDefault;
        // used holds a token only with at least one dictionary, so votes is not empty and the
        // result can be dereferenced. Among equals the first is taken, which is the smaller set in
        // the map's order.
        const auto expected =
            std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; });
        // Only the languages that have the token are compared; its absence from one is not a fault
        // here.
        for (const auto& [d, indices] : byDictionary) {
            if (indices == expected->first) continue;
            std::vector<std::string> others;
            for (const auto& [other, theirs] : byDictionary) {
                if (theirs == expected->first) others.push_back(dictionaries[other].file);
            }
            faults.push_back(Located(
                dictionaries[d].file,
                {"dictionary." + token, Format("\"{0}\" has the placeholders {1}, where {2} have {3}",
                                               dictionaries[d].texts.At(token).AsString(), Listed(indices),
                                               Join(others, ", "), Listed(expected->first))}));
        }
    }
    return faults;
}

}  // namespace Zarn
