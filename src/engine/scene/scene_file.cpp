/*
 * Turns scene files and templates into trees of objects. SceneBuilder walks the expanded JSON
 * first, creating objects, applying nested templates and overrides, and recording each component's
 * fields; then it reads the recorded fields, when references can be looked up in the finished
 * tree. BuildScene builds into the top object of a new scene, while Instantiate builds in a
 * scratch scene and moves the result to its parent. Errors pick up their file and object on the
 * way out through At.
 */
#include "engine/scene/scene_file.h"

#include <algorithm>
#include <map>

#include "engine/assets/asset.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_parameters.h"

namespace Tovra {
namespace {

constexpr int DeepestNesting = 96;
constexpr int MostWildcards = 3;

std::map<std::string, TemplateImporter, std::less<>> importers;

/// An error that already says where it is.
struct LocatedException : FormatException {
    using FormatException::FormatException;
};

/// Runs `action`, adding the file and the object to what it throws.
void At(const std::string& file, const SceneObject& object, auto action) {
    try {
        action();
    } catch (const LocatedException&) {
        // Calls of At nest as objects do; the innermost has named the file and object already, so
        // the outer ones add nothing.
        throw;
    } catch (const std::exception& error) {
        throw LocatedException(Format("{0}: object \"{1}\": {2}", file, object.Path(), error.what()));
    }
}

void CheckNesting(int depth) {
    if (depth > DeepestNesting) throw FormatException("objects and templates are nested too deeply");
}

/// A search recurses once for each step, and each "**" multiplies its work.
std::string_view Searchable(std::string_view path) {
    const std::vector<std::string_view> steps = Split(path, '/');
    if (steps.size() > DeepestNesting || std::ranges::count(steps, "**") > MostWildcards)
        throw FormatException("a path is too long");
    return path;
}

const Type& FindClass(std::string_view name) {
    if (const Type* type = Type::Find(name)) return *type;
    throw FormatException(Format("the class \"{0}\" is unknown, or needs its full name", name));
}

/// `key` is "Class" for the object's first component of that class, or "Class#2" for its second.
Component* FindComponent(const SceneObject& object, std::string_view key, bool orDerived) {
    // For "Weapon#2" the type is Weapon and the number 2, which the loop counts down at each
    // match. Without a mark, or with something after it that is no number, the first match is
    // taken.
    const size_t mark = key.find('#');
    const Type& type = FindClass(key.substr(0, mark));
    int number = mark == key.npos ? 1 : ParseInt(key.substr(mark + 1)).value_or(1);
    for (const auto& component : object.Components()) {
        const Type& actual = Type::Of(*component);
        if ((&actual == &type || (orDerived && actual.DerivesFrom(type))) && --number == 0)
            return component.get();
    }
    return nullptr;
}

/// Builds in two passes, objects and then fields, so that a reference may lead anywhere.
class SceneBuilder final : ReadContext {
public:
    explicit SceneBuilder(AssetSource& source) : source(source) {}

    void Build(SceneObject& object, const std::string& path, const Value& given) {
        const SceneParameters none(source, {}, nullptr);
        At(path, object, [&] { ApplyTemplate(object, path, given, none); });
        // A template is applied before the rest of the object that uses it, so its assignments
        // stand earlier in the list and the user's fields are read over them.
        for (const Assignment& assignment : assignments) {
            holder = &assignment.component->Object();
            At(assignment.file, *holder, [&] { Assign(assignment); });
        }
    }

private:
    // Two references, valid while the ApplyTemplate call that made it runs. An Assignment outlives
    // that call and so copies the file name.
    struct Origin {
        const std::string& file;
        const SceneParameters& parameters;
    };

    struct Assignment {
        Component* component;
        Value fields;
        std::string file;
    };

    void ApplyTemplate(SceneObject& object, const std::string& path, const Value& given,
                       const SceneParameters& outer) {
        // The extension keeps its dot: "props/tree.glb" gives ".glb", and a path without a dot
        // gives an empty string.
        const auto importer =
            importers.find(std::string_view(path).substr(std::min(path.rfind('.'), path.size())));
        if (importer != importers.end()) return importer->second(object, source, path);
        // Holds the files being expanded right now, so a template may appear many times side by
        // side but not within itself.
        if (std::ranges::count(openFiles, path) != 0) throw FormatException(path + " includes itself");

        const std::shared_ptr<JsonAsset> document = LoadAsset<JsonAsset>(source, path);
        const Value* declared = document->value.Find("parameters");
        Value values = declared ? outer.Expand(*declared).value_or(Value()) : Value();
        // Given values replace the declared defaults, and a name that isn't declared is an error:
        // with a declared speed of 5, a given speed of 8 yields 8, while a given "sped" throws.
        for (const auto& [name, value] : given.IsNull() ? Value::Object() : given.AsObject()) {
            if (!values.Find(name)) throw FormatException(Format("{0} has no parameter \"{1}\"", path, name));
            values.Set(name, value);
        }

        const SceneParameters parameters(source, std::move(values), &outer);
        openFiles.push_back(path);
        At(path, object, [&] {
            Apply(object, parameters.Expand(document->value).value_or(Value::Object()), {path, parameters});
        });
        openFiles.pop_back();
    }

    void Apply(SceneObject& object, const Value& description, const Origin& origin) {
        CheckNesting(++depth);
        // The template comes first, so that the keys below can change its components, add to its
        // children and override objects inside it.
        if (const Value* path = description.Find("template")) {
            const Value* given = description.Find("with");
            ApplyTemplate(object, path->AsString(), given ? *given : Value(), origin.parameters);
        }
        for (const auto& [key, value] : description.AsObject()) {
            if (key == "components") {
                ApplyComponents(object, value, origin);
            } else if (key == "children") {
                for (const Value& child : value.AsArray()) AddChild(object, child, origin);
            } else if (key == "overrides") {
                for (const auto& [path, changes] : value.AsObject()) Override(object, path, changes, origin);
            } else if (key != "template" && key != "with" && key != "parameters" && key != "comment") {
                // What remains is a described field of the object itself, such as "position"; an
                // unknown key is refused through RejectsUnknownKeys. These are read in the first
                // pass, while `holder` is still null, so none of them may be a reference.
                ReadFields({TypeOf<SceneObject>(), &object}, Value::Object{{key, value}}, *this);
            }
        }
        --depth;
    }

    void AddChild(SceneObject& parent, const Value& description, const Origin& origin) {
        // Overrides can grow a tree that is deeper than its file.
        int ancestors = 0;
        for (const SceneObject* above = &parent; above; above = above->Parent()) CheckNesting(++ancestors);

        const Value* name = description.Find("name");
        SceneObject& child = SceneObject::Create(name ? name->AsString() : "", &parent);
        At(origin.file, child, [&] { Apply(child, description, origin); });
    }

    void Override(SceneObject& object, const std::string& path, const Value& changes, const Origin& origin) {
        SceneObject* target = object.Find(Searchable(path));
        if (!target) throw FormatException(Format("there is no \"{0}\" to override", path));
        At(origin.file, *target, [&] { Apply(*target, changes, origin); });
    }

    void ApplyComponents(SceneObject& object, const Value& components, const Origin& origin) {
        for (const auto& [key, fields] : components.AsObject()) {
            // The class must match exactly here, so a key that names a base class adds a component
            // rather than changing a derived one.
            Component* component = FindComponent(object, key, false);
            if (!component) component = &object.AddComponent(FindClass(key.substr(0, key.find('#'))));
            // The pointer stays good while more components are added, because the object holds
            // them by unique_ptr.
            assignments.push_back({component, fields, origin.file});
        }
    }

    void Assign(const Assignment& assignment) try {
        ReadFields(*assignment.component, assignment.fields, *this);
    } catch (const Exception& error) {
        throw FormatException(Format("{0}: {1}", Type::Of(*assignment.component).Name(), error.what()));
    }

    /// The nearest match: below the object that holds the field, or below one of its ancestors.
    SceneObject* FindOutwards(std::string_view path) const {
        if (path.starts_with('/')) return FindAtTop(path.substr(1));
        if (path.starts_with('.')) return holder->Find(path);
        // For a field on Tank/Turret, "Barrel" is looked for below Turret, then below Tank, then
        // among the outermost objects.
        for (SceneObject* scope = holder; scope; scope = scope->Parent()) {
            if (SceneObject* found = scope->Find(path)) return found;
        }
        return FindAtTop(path);
    }

    SceneObject* FindAtTop(std::string_view path) const {
        SceneObject* outermost = holder;
        while (outermost->Parent()) outermost = outermost->Parent();
        // Find takes ".." through the raw parent, so this reaches the holder that Parent() doesn't
        // show, and the search covers the outermost object and its siblings.
        return outermost->Find("../" + std::string(path));
    }

    // "Tank/Turret:Weapon#2" asks for the second component on Turret that is a Weapon or derives
    // from it. Without a colon the object itself is tried first, then its components in order.
    Entity& Resolve(const std::string& reference, Matcher matches) override {
        const size_t colon = reference.find(':');
        SceneObject* object = FindOutwards(Searchable(std::string_view(reference).substr(0, colon)));
        if (!object) throw FormatException(Format("there is no object \"{0}\"", reference));
        if (colon != reference.npos) {
            Component* named = FindComponent(*object, std::string_view(reference).substr(colon + 1), true);
            if (named && matches(*named)) return *named;
        } else {
            if (matches(*object)) return *object;
            for (const auto& component : object->Components()) {
                if (matches(*component)) return *component;
            }
        }
        throw FormatException(Format("\"{0}\" has no component that fits", reference));
    }

    AssetSource& Assets() override { return source; }
    bool RejectsUnknownKeys() const override { return true; }

    AssetSource& source;
    std::vector<std::string> openFiles;
    int depth = 0;
    std::vector<Assignment> assignments;
    SceneObject* holder = nullptr;
};

}  // namespace

std::unique_ptr<Scene> BuildScene(AssetSource& source, const std::string& path) {
    AssetBatch batch;
    std::unique_ptr<Scene> scene = BuildScene(source, path, batch);
    batch.Finish();
    return scene;
}

std::unique_ptr<Scene> BuildScene(AssetSource& source, const std::string& path, AssetBatch& batch) {
    // Closes the batch on an exception as well as on success.
    const struct Closing {
        AssetBatch& batch;
        ~Closing() { batch.Close(); }
    } closing{batch};
    auto scene = std::make_unique<Scene>(std::string(Assets::NameOf(path)), source.weak_from_this());
    SceneBuilder(source).Build(*scene->top, path, {});
    if (!scene->top->Components().empty() || !scene->top->ActiveSelf()) {
        throw FormatException(path + ": a scene has only children, no components or state of its own");
    }
    return scene;
}

SceneObject& Instantiate(const std::string& path, SceneObject* parent, Value parameters) {
    return Instantiate(Assets::BuiltIn(), path, parent, std::move(parameters));
}

SceneObject& Instantiate(AssetSource& source, const std::string& path, SceneObject* parent,
                         Value parameters) {
    // In the scratch scene nothing wakes before it is complete, and a failed build is freed with
    // the scene. References can't lead outside the template, since the search ends at this scene's
    // top.
    const Scene workshop("");
    SceneObject& object = SceneObject::Create(std::string(Assets::NameOf(path)), workshop.top.get());
    AssetBatch batch;
    SceneBuilder(source).Build(object, path, parameters);
    batch.Finish();
    // Keeps the local pose, so the file's position is relative to the new parent; joining an
    // active parent wakes the tree.
    object.SetParent(parent ? parent : Scenes::Active().top.get(), false);
    return object;
}

void RegisterTemplateImporter(std::string_view extension, TemplateImporter importer) {
    importers[std::string(extension)] = importer;
}

}  // namespace Tovra
