/*
 * Gathers what the rules need to judge one weapon: its own files, the rest of the content and its
 * parsed description. Rules look things up here and append readable messages to one shared list of
 * faults, so a run can report many problems instead of stopping at the first, while Read throws
 * for an absent file. The free functions read optional fields without failing on absent keys, and
 * NamedNodes uses them to pair node names with the keys that gave them.
 */
#include "pack/exhibit_source.h"

#include "engine/core/exception.h"
#include "engine/core/format.h"

namespace Zarn {

// The sets and the weapon are kept by reference, so the caller must keep them alive.
// `this->folder` is needed because the parameter hides the member, and that member must stay
// declared before the two paths built from it.
ExhibitSource::ExhibitSource(const FileSet& folder, const FileSet& content, const std::string& id,
                             const Value& weapon)
    : files(folder),
      content(content),
      weapon(weapon),
      id(id),
      folder("weapons/" + id + "/"),
      description(this->folder + "weapon.json"),
      modelFile(this->folder + (Member(weapon, "model").IsString() ? weapon.At("model").AsString() : "")) {}

void ExhibitSource::Fault(const std::string& key, const std::string& text) {
    FileFault(description, key, text);
}

void ExhibitSource::FileFault(const std::string& file, const std::string& key, const std::string& text) {
    faults.push_back(key.empty() ? Format("{0}: {1}", file, text) : Format("{0}: {1}: {2}", file, key, text));
}

bool ExhibitSource::Has(const std::string& path) const {
    return files.contains(path) || content.contains(path);
}

const Bytes& ExhibitSource::Read(const std::string& path) const {
    for (const FileSet* set : {&files, &content}) {
        if (const auto found = set->find(path); found != set->end()) return found->second;
    }
    throw FileNotFoundException(Format("there is no file \"{0}\"", path));
}

bool ExhibitSource::Need(const std::string& key, const std::string& path) {
    if (Has(path)) return true;
    Fault(key, Format("there is no file \"{0}\"", path));
    return false;
}

std::string Element(const std::string& key, size_t index) { return Format("{0}[{1}]", key, index); }

const Value& Member(const Value& object, std::string_view key) {
    // Static, so that the reference returned for an absent member stays valid and lookups can be
    // chained.
    static const Value none;
    const Value* found = object.IsObject() ? object.Find(key) : nullptr;
    return found ? *found : none;
}

bool Flag(const Value& fields, std::string_view key, bool otherwise) {
    const Value& value = Member(fields, key);
    // An explicit null counts as absent and gives the default.
    return value.IsNull() ? otherwise : value.AsBool();
}

int Number(const Value& fields, std::string_view key, int otherwise) {
    const Value& value = Member(fields, key);
    return value.IsNull() ? otherwise : value.AsInt();
}

const Value::Array& Items(const Value& value) {
    static const Value::Array none;
    return value.IsArray() ? value.AsArray() : none;
}

std::string NodeOf(const Value& path) {
    if (!path.IsString()) return "";
    const std::string& text = path.AsString();
    return text.starts_with("**/") ? text.substr(3) : text;
}

void AddNames(std::vector<Named>& names, const std::string& key, const Value& list) {
    for (size_t i = 0; i < Items(list).size(); ++i)
        names.push_back({Element(key, i), list.AsArray()[i].AsString()});
}

std::vector<Named> NamedNodes(const Value& weapon) {
    std::vector<Named> names;
    AddNames(names, "xray.shell", weapon.At("xray").At("shell"));
    AddNames(names, "xray.inner", weapon.At("xray").At("inner"));
    // These three are optional, so absent or empty ones add no name, while the views and steps
    // below are read as required.
    for (const char* key : {"cartridges", "muzzle", "ejectionPort"}) {
        const Value& name = Member(weapon.At("firing"), key);
        if (name.IsString() && !name.AsString().empty())
            names.push_back({Format("firing.{0}", key), name.AsString()});
    }
    for (const char* view : {"assembled", "apart"}) {
        for (const char* end : {"view", "target"}) {
            names.push_back(
                {Format("views.{0}.{1}", view, end), weapon.At("views").At(view).At(end).AsString()});
        }
    }
    const Value::Array& steps = weapon.At("steps").AsArray();
    for (size_t k = 0; k < steps.size(); ++k) {
        const std::string step = Element("steps", k);
        for (const char* key : {"view", "target", "part"})
            names.push_back({step + "." + key, steps[k].At(key).AsString()});
        for (const char* key : {"also", "forwardArrows", "backArrows"})
            AddNames(names, step + "." + key, steps[k].At(key));
    }
    return names;
}

}  // namespace Zarn
