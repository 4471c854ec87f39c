/*
 * Walks a document and its schema side by side and collects every mismatch with the path to it,
 * rather than stopping at the first. The form of the schema's value picks the check: a word tests
 * a plain value, a list applies its one element to each item, and an object matches keys, the last
 * two by recursion. Keys that the schema doesn't know are compared by edit distance with those it
 * does, to suggest a likely spelling.
 */
#include "pack/schema.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Zarn {
namespace {

// At the root the key is empty, and the member stands without a leading dot.
std::string Joined(const std::string& key, const std::string& member) {
    return key.empty() ? member : key + "." + member;
}

// Keeps a message short when the value is a whole object or list: 37 characters and the dots make
// 40.
std::string Shown(const Value& value) {
    std::string text = value.ToJson();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

/// Letters that differ only in case cost nothing, so that `viewpoints` finds `viewPoints`.
size_t EditDistance(std::string_view a, std::string_view b) {
    // One row of the distance table is enough: after round i, `row[j]` is the cost of turning the
    // first i letters of `a` into the first j of `b`.
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            // The mask keeps a negative `char` away from `std::tolower`, whose behaviour is
            // undefined for it.
            const bool same = std::tolower(a[i - 1] & 0xFF) == std::tolower(b[j - 1] & 0xFF);
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string NearestOf(std::string_view written, const std::vector<std::string>& known) {
    std::string nearest;
    // One above the most changes allowed, since the test below is strict: 6 letters allow 2
    // changes, 12 allow 4. On a tie the earlier key stays.
    size_t best = std::max<size_t>(2, written.size() / 3) + 1;
    for (const std::string& name : known) {
        const size_t distance = EditDistance(written, name);
        if (distance < best) {
            best = distance;
            nearest = name;
        }
    }
    return nearest;
}

std::vector<KeyFault> SchemaFaults(const Value& value, const Value& schema, const std::string& key) {
    std::vector<KeyFault> faults;
    const auto fault = [&](const std::string& text) { faults.push_back({key, text}); };
    if (schema.IsString()) {
        const std::string& kind = schema.AsString();
        if (kind == "any") return faults;
        // The last case is "integer", which goes by value: 2.0 passes and 2.5 doesn't.
        const bool fits = kind == "text"   ? value.IsString()
                          : kind == "bool" ? value.IsBool()
                          : kind == "number"
                              ? value.IsNumber()
                              : value.IsNumber() && value.AsDouble() == std::trunc(value.AsDouble());
        if (!fits)
            fault(Format("{0} is not {1}", Shown(value), kind == "integer" ? "a whole number" : "a " + kind));
        return faults;
    }
    if (schema.IsArray()) {
        if (!value.IsArray()) {
            fault(Format("{0} is not a list", Shown(value)));
            return faults;
        }
        // An empty list passes, having no item to check.
        for (size_t i = 0; i < value.AsArray().size(); ++i) {
            std::vector<KeyFault> more =
                SchemaFaults(value.AsArray()[i], schema.AsArray().at(0), Format("{0}[{1}]", key, i));
            faults.insert(faults.end(), more.begin(), more.end());
        }
        return faults;
    }
    if (!value.IsObject()) {
        fault(Format("{0} is not an object", Shown(value)));
        return faults;
    }
    std::vector<std::string> known;
    const Value* others = nullptr;
    for (const auto& [name, member] : schema.AsObject()) {
        // Kept out of `known`, so that "*" is never suggested as a key.
        if (name == "*") {
            others = &member;
            continue;
        }
        const bool optional = name.ends_with('?');
        const std::string plain = optional ? name.substr(0, name.size() - 1) : name;
        known.push_back(plain);
        const Value* found = value.Find(plain);
        // Only the absent key itself is reported, not the keys that it would have held.
        if (!found && !optional) faults.push_back({Joined(key, plain), "the key is missing"});
        if (!found) continue;
        std::vector<KeyFault> more = SchemaFaults(*found, member, Joined(key, plain));
        faults.insert(faults.end(), more.begin(), more.end());
    }
    std::vector<std::string> seen;
    for (const auto& [name, member] : value.AsObject()) {
        // A reader may take either.
        if (std::ranges::count(seen, name)) faults.push_back({Joined(key, name), "the key is written twice"});
        seen.push_back(name);
        // Its value was checked in the loop over the schema.
        if (std::ranges::count(known, name)) continue;
        // With a "*" in the schema, a misspelt optional key draws no suggestion: it is checked as
        // one of the others.
        if (others) {
            std::vector<KeyFault> more = SchemaFaults(member, *others, Joined(key, name));
            faults.insert(faults.end(), more.begin(), more.end());
            continue;
        }
        const std::string nearest = NearestOf(name, known);
        faults.push_back({Joined(key, name),
                          nearest.empty() ? Format("no such key; the keys here are {0}", Join(known, ", "))
                                          : Format("no such key; did you mean \"{0}\"?", nearest)});
    }
    return faults;
}

}  // namespace Zarn
