/*
 * Checks one weapon's folder and gathers what is wrong with it in a single ExhibitSource, which
 * the rules read from and add their faults to. The check narrows as it goes: the description's
 * shape comes first, then the rules that need no model, then those that read the model, and last
 * those that pose it by its clips. An exception on the way becomes one more fault. Apart from
 * this, a walk over the description's texts traces an error message back to the key that it speaks
 * of.
 */
#include "pack/exhibit_check.h"

#include <functional>
#include <optional>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/model/model.h"
#include "pack/exhibit_rules.h"
#include "pack/schema.h"

namespace Zarn {
namespace {

/// What weapon.json holds; docs/content.md tells what each is for. The drivers' fields are those of their
/// classes, which the scenes check.
const Value& DescriptionSchema() {
    // Parsed on the first call alone; later calls hand out the same Value, so the reference stays
    // valid between checks.
    static const Value schema = Value::Parse(R"({
        "id": "text", "name": "text", "description": "text", "order": "integer", "builtIn": "bool",
        "price": "integer", "gloryCoefficient": "number", "gradeMinutes": {"master": "number", "grandMaster": "number"},
        "model": "text", "tile": "text",
        "views": {
            "fieldOfView": "number", "headroom": "number",
            "assembled": {"view": "text", "target": "text", "size": ["number"], "floor": "number"},
            "apart": {"view": "text", "target": "text", "size": ["number"], "floor": "number"}
        },
        "xray": {"shell": ["text"], "inner": ["text"]},
        "steps": [{
            "clip": "text", "label": "text", "part": "text", "also": ["text"], "view": "text", "target": "text",
            "forwardArrows": ["text"], "backArrows": ["text"], "sounds?": [{"time": "number", "sound": "text"}]
        }],
        "firing": {
            "driver": "text", "driverFields": {"*": "any"}, "machineFields": {"BulletsCount": "integer", "*": "any"},
            "subAnimators?": [{"node": "text", "fields": {"*": "any"}}],
            "cartridges?": "text", "muzzle": "text", "ejectionPort": "text",
            "case": {"model": "text", "scale": "number"}, "bullet": {"model": "text", "scale": "number"},
            "sounds": {"ShotSounds?": ["text"], "SwitchSounds?": ["text"], "DetachSounds?": ["text"],
                       "AccesionSounds?": ["text"], "BoltSounds?": ["text"], "TrombovkaSounds?": ["text"],
                       "CapsulSounds?": ["text"], "RotateSounds?": ["text"], "InsertSounds?": ["text"]},
            "events": [{"clip": "text", "time": "number", "method": "text", "parameter?": "text"}]
        },
        "facts?": [{"id": "text", "picture": "text", "title": "text", "text": "text", "priceCoefficient": "number"}],
        "stages?": {
            "toggle": "text", "icon": "text", "hidden": ["text"], "contentStates": "text", "added?": "text",
            "addedTo?": "text", "replaced?": ["text"], "magazine?": "integer", "cartridges?": "text",
            "addedPart?": "text", "addedLabel?": "text"
        },
        "viewPoints?": "any"
    })");
    return schema;
}

/// The rules, in an order in which each reads only what those before it have let through.
std::vector<std::string> Check(ExhibitSource& source) {
    namespace Rules = ExhibitRules;
    for (const KeyFault& fault : SchemaFaults(source.weapon, DescriptionSchema()))
        source.Fault(fault.key, fault.text);
    // A wrong shape ends the check here, so the rules below can read a key without testing its
    // type again. An author sees the other kinds of fault only once these are gone.
    if (!source.faults.empty()) return source.faults;
    Rules::Files(source);
    Rules::Pictures(source);
    Rules::Tokens(source);
    Rules::Values(source);
    Rules::ViewPoints(source);
    Rules::ContentStates(source);
    Rules::Lists(source);
    // Without its file there is no model to read, so the check ends with the faults found so far.
    if (!source.Has(source.modelFile)) return source.faults;
    const Bytes& bytes = source.Read(source.modelFile);
    std::optional<Model> model;
    try {
        // Names that the model asks for while it is read are taken as relative to the exhibit's
        // folder.
        model =
            Model::Read(bytes, [&](const std::string& name) { return source.Read(source.folder + name); });
    } catch (const Exception& error) {
        // `model` is still empty here, so the check has to return before anything dereferences it.
        source.ModelFault(error.what());
        return source.faults;
    }
    // Exhibit holds a reference to the model and pointers to its clips, so `model` has to outlive
    // it and stay unchanged until the last rule has run.
    const Exhibit exhibit(*model);
    Rules::Nodes(source, exhibit, bytes.size());
    Rules::Steps(source, exhibit);
    Rules::Muzzle(source, exhibit);
    // What follows poses the model by its clips and places the visitor's camera by its nodes.
    if (Rules::Clips(source, exhibit)) {
        // Exhibit::Sample dereferences the clip that it looks up without a test, so a missing clip
        // must keep these rules from running.
        Rules::Strip(source, exhibit);
        Rules::Arrows(source, exhibit);
        Rules::Sight(source, exhibit);
    }
    return source.faults;
}

/// Each text of `value` with its key, as `steps[2].part`.
void VisitTexts(const Value& value, const std::string& key,
                const std::function<void(const std::string&, const std::string&)>& visit) {
    // Only strings reach `visit`; numbers, booleans and nulls are passed over.
    if (value.IsString()) return visit(key, value.AsString());
    if (value.IsArray()) {
        for (size_t i = 0; i < value.AsArray().size(); ++i)
            VisitTexts(value.AsArray()[i], Element(key, i), visit);
    } else if (value.IsObject()) {
        // The root's empty key adds no dot: for {"steps": [{"part": "Bolt"}]} the key grows from
        // "steps" to "steps[0]" and then "steps[0].part".
        for (const auto& [name, member] : value.AsObject())
            VisitTexts(member, key.empty() ? name : key + "." + name, visit);
    }
}

}  // namespace

std::vector<std::string> ExhibitFaults(const FileSet& folder, const FileSet& content, const std::string& id,
                                       const Value& description) {
    // Declared outside the try block so that the faults gathered before an exception can still be
    // returned.
    ExhibitSource source(folder, content, id, description);
    try {
        return Check(source);
    } catch (const Exception& error) {
        // The key is empty, since nothing here tells which value led to the exception.
        source.Fault("", error.what());
        return source.faults;
    }
}

std::string KeyNamedIn(const Value& description, std::string_view message) {
    std::string found;
    // The offset just past the best match so far; zero while there is none.
    size_t foundEnd = 0;
    VisitTexts(description, "", [&](const std::string& key, const std::string& text) {
        // An empty text would be searched for as a bare pair of quotes, which names nothing.
        if (text.empty() || key == "id") return;
        // As a whole name in quotes, or as the last step of a quoted path.
        for (const std::string& quoted : {"\"" + text + "\"", "/" + text + "\""}) {
            const size_t at = message.rfind(quoted);
            // The match that ends last wins, and on a tie the key visited first. In `clip "Fire":
            // no node "Rig/Bolt"` the text Fire ends at 11 and Bolt, found as the last step of the
            // path, at 31, so Bolt's key is returned.
            if (at != message.npos && at + quoted.size() > foundEnd) {
                foundEnd = at + quoted.size();
                found = Format("{0} \"{1}\"", key, text);
            }
        }
    });
    return found;
}

}  // namespace Zarn
