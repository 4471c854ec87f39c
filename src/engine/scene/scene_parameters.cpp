/*
 * Fills a template by walking its values and building an expanded copy. Expand hands objects to
 * ExpandObject and array items to ExpandItem, which opens a nested scope for each entry of a
 * repeat; Lookup climbs from the innermost scope outwards. An empty optional means "dropped": the
 * object or array above leaves that member or item out, while a condition takes it as null. All
 * nested scopes draw on one budget, so repeats within repeats end in an exception rather than in
 * endless memory.
 */
#include "engine/scene/scene_parameters.h"

#include "engine/assets/asset.h"
#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Tovra {
namespace {

const Value* Descend(const Value& value, std::string_view step) {
    if (!value.IsArray()) return value.Find(step);
    // A step that is no number becomes -1 and finds nothing, just like an index past the end: in a
    // list of three, "2" is the last that works.
    const int index = ParseInt(step).value_or(-1);
    return index >= 0 && index < std::ssize(value.AsArray()) ? &value.AsArray()[index] : nullptr;
}

/// What a copy of `value` costs, in values. Throws when it is nested deeper than a file may be.
int Weigh(const Value& value, int depth = 0) {
    if (depth > Value::DefaultDepthLimit) throw FormatException("a parameter is nested too deeply");
    // A string costs one more for each full 32 characters, so 100 characters weigh 1 + 3 = 4.
    int weight = 1 + (value.IsString() ? static_cast<int>(value.AsString().size() / 32) : 0);
    if (value.IsArray()) {
        for (const Value& item : value.AsArray()) weight += Weigh(item, depth + 1);
    } else if (value.IsObject()) {
        for (const auto& member : value.AsObject()) weight += Weigh(member.value, depth + 1);
    }
    return weight;
}

// ExpandObject skips these when it copies members: it has judged the conditions by then, and
// ExpandItem reads the other two.
bool IsDirective(std::string_view key) {
    return key == "$if" || key == "$unless" || key == "$each" || key == "$as";
}

}  // namespace

// A nested scope refers to the budget of its outer one, so each reference leads to the outermost
// ownBudget and the nested ownBudget stays unused.
SceneParameters::SceneParameters(AssetSource& source, Value values, const SceneParameters* outer)
    : source(source), values(std::move(values)), outer(outer), budget(outer ? outer->budget : ownBudget) {}

void SceneParameters::Spend(int amount) const {
    if ((budget -= amount) < 0) throw FormatException("the scene expands to too many values");
}

const Value* SceneParameters::Lookup(std::string_view name) const {
    const bool optional = name.ends_with('?');
    const std::vector<std::string_view> steps = Split(name.substr(0, name.size() - optional), '.');
    const Value* found = nullptr;
    for (const SceneParameters* level = this; level && !found; level = level->outer) {
        // Only the first step climbs the scopes. For "lamp.color" the nearest "lamp" is final: if
        // it has no "color", an outer "lamp" is not tried.
        found = level->values.Find(steps[0]);
    }
    for (size_t i = 1; found && i < steps.size(); ++i) found = Descend(*found, steps[i]);
    if (!found && !optional) throw FormatException(Format("there is no parameter \"{0}\"", name));
    if (found) Spend(Weigh(*found));
    // With a '?', a value that is null counts as missing too; without it, the null itself is
    // returned.
    return found && !(optional && found->IsNull()) ? found : nullptr;
}

// Text that is put in is not scanned again, so a "${" inside a parameter's value stays as it is.
// An optional name that finds nothing adds nothing.
std::string SceneParameters::Interpolate(std::string_view text) const {
    std::string result;
    for (size_t open; (open = text.find("${")) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) throw FormatException("a \"${\" is not closed");
        result += text.substr(0, open);
        if (const Value* value = Lookup(text.substr(open + 2, close - open - 2))) {
            result += value->IsString() ? value->AsString() : value->ToJson();
        }
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

bool SceneParameters::Holds(const Value& condition) const {
    // A dropped operand counts as null, so two missing optional names compare equal.
    const auto valueOf = [&](const Value& operand) { return Expand(operand).value_or(Value()); };
    if (condition.IsArray()) {
        if (condition.AsArray().size() != 2) throw FormatException("a comparison needs two values");
        return valueOf(condition.AsArray()[0]) == valueOf(condition.AsArray()[1]);
    }
    const Value value = valueOf(condition);
    return !value.IsNull() && value != false && value != 0 && value != "" && value != Value::Array();
}

std::optional<Value> SceneParameters::Expand(const Value& value) const {
    Spend(1);
    if (value.IsObject()) return ExpandObject(value);
    if (value.IsArray()) {
        Value::Array items;
        for (const Value& item : value.AsArray()) ExpandItem(item, items);
        return items;
    }
    if (!value.IsString()) return value;

    const std::string_view text = value.AsString();
    Spend(Weigh(value));
    if (text.starts_with("$$")) return std::string(text.substr(1));
    // A whole "$name" keeps the type of its value, while "${name}" makes text: with a count of 3,
    // "$count" is the number and "${count}" a string.
    if (!text.starts_with('$') || text.starts_with("${")) return Interpolate(text);
    const Value* found = Lookup(text.substr(1));
    return found ? std::optional(*found) : std::nullopt;
}

std::optional<Value> SceneParameters::ExpandObject(const Value& object) const {
    // Conditions come before any member is expanded, so a dropped object may name parameters that
    // don't exist.
    if (const Value* condition = object.Find("$if"); condition && !Holds(*condition)) return {};
    if (const Value* condition = object.Find("$unless"); condition && Holds(*condition)) return {};
    if (const Value* value = object.Find("$value")) return Expand(*value);

    Value::Object members;
    for (const auto& [key, member] : object.AsObject()) {
        if (IsDirective(key)) continue;
        std::optional<Value> expanded = Expand(member);
        if (!expanded) continue;
        if (key == "$file") {
            const Value& loaded = LoadAsset<JsonAsset>(source, expanded->AsString())->value;
            Spend(Weigh(loaded));
            return loaded;
        }
        if (key != "$merge") {
            members.push_back({Interpolate(key), std::move(*expanded)});
            continue;
        }
        for (const Value& part : expanded->IsArray() ? expanded->AsArray() : Value::Array(1, *expanded)) {
            // Members are appended without a look at those already there, so a repeated key is in
            // the list twice.
            members.insert(members.end(), part.AsObject().begin(), part.AsObject().end());
        }
    }
    return members;
}

void SceneParameters::ExpandItem(const Value& item, Value::Array& items) const {
    const auto add = [&](const SceneParameters& parameters) {
        if (std::optional<Value> expanded = parameters.Expand(item)) items.push_back(std::move(*expanded));
    };
    const Value* list = item.Find("$each");
    if (!list) return add(*this);

    const std::string& name = item.At("$as").AsString();
    // The list is expanded in this scope, but the item, its "$if" included, in the scope of each
    // entry, so a condition can pick entries. A dropped or null list gives no items.
    const Value entries = Expand(*list).value_or(Value::Array());
    int index = 0;
    for (const Value& entry : entries.AsArray()) {
        // With "$as" set to "lamp", the second entry has a lampIndex of 1 and a lampNumber of 2.
        Value::Object names{{name, entry}, {name + "Index", index}, {name + "Number", index + 1}};
        add(SceneParameters(source, std::move(names), this));
        ++index;
    }
}

}  // namespace Tovra
