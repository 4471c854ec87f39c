#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/zip.h"
#include "engine/core/value.h"
#include "product/prelude.h"

namespace Zarn {

/// A weapon's folder as the rules read it, and where their faults go. Every fault names a file of the content
/// folder first and, in a document, the key in it: `weapons/pm/weapon.json: steps[0].part: ...`.
class ExhibitSource {
public:
    /// `folder` holds the weapon's files and `content` the rest of the content folder, both by paths relative
    /// to it; `weapon` is the folder's weapon.json, which the schema has passed.
    ExhibitSource(const FileSet& folder, const FileSet& content, const std::string& id, const Value& weapon);

    /// A fault of weapon.json at `key`, or of the whole of it when `key` is empty.
    void Fault(const std::string& key, const std::string& text);
    /// A fault of another file, at a key of it when it is a document.
    void FileFault(const std::string& file, const std::string& key, const std::string& text);
    void ModelFault(const std::string& text) { FileFault(modelFile, "", text); }

    bool Has(const std::string& path) const;
    /// Of the folder, else of the content. Throws FileNotFoundException naming it.
    const Bytes& Read(const std::string& path) const;
    /// Fails at `key` unless there is such a file.
    bool Need(const std::string& key, const std::string& path);

    const FileSet& files;
    const FileSet& content;
    const Value& weapon;
    const std::string id;
    /// "weapons/<id>/", which the paths of the weapon's own files start with.
    const std::string folder;
    /// The folder's weapon.json and model.
    const std::string description;
    const std::string modelFile;

    std::vector<std::string> faults;
};

/// A name that the description gives, and where, as `steps[2].part`.
struct Named {
    std::string key;
    std::string name;
};

/// `key[index]`.
std::string Element(const std::string& key, size_t index);
/// An object's member, or null when it has none or is no object.
const Value& Member(const Value& object, std::string_view key);
bool Flag(const Value& fields, std::string_view key, bool otherwise = false);
int Number(const Value& fields, std::string_view key, int otherwise);
/// The items of a list, or none of anything else.
const Value::Array& Items(const Value& value);
/// "**/Cartridges" names the node "Cartridges".
std::string NodeOf(const Value& path);
/// The texts of `list` with their keys below `key`.
void AddNames(std::vector<Named>& names, const std::string& key, const Value& list);
/// Every node that the description names.
std::vector<Named> NamedNodes(const Value& weapon);

}  // namespace Zarn
