#include "pack/exhibit_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/model/model.h"
#include "pack/document_checks.h"
#include "pack/schema.h"

namespace Zarn {
namespace {

constexpr size_t FewestTriangles = 15'000;
constexpr size_t MostTriangles = 60'000;
constexpr size_t MostModelBytes = 4'000'000;
constexpr float Tolerance = 1e-4f;
// An arrow's node carries its length, in lengths of the weapon.
constexpr float ShortestArrow = 0.02f;
constexpr float LongestArrow = 0.5f;
/// As many as the map panel holds, with its close button, on a screen 720 pixels high.
constexpr size_t MostViewPoints = 6;
constexpr const char* SharedViewPoints = "templates/weapon/view_points.json";
/// A vertical field of view, in degrees, that frames something.
constexpr double NarrowestView = 10;
constexpr double WidestView = 90;
/// How near the middle of the scene and how far from it the orbit view may go
/// (templates/weapon/camera_rig.tovra), and so an own view point.
constexpr double NearestViewPoint = 1.5;
constexpr double FarthestViewPoint = 30;
/// Rounds that a stage's magazine may hold.
constexpr int MostRounds = 250;
constexpr const char* ArrowModel = "models/arrow.glb";
/// Of a part hidden from the step's view by the step's own arrows, the share that leaves it to be guessed.
constexpr float MostCovered = 0.5f;

/// What weapon.json holds; docs/content.md tells what each is for. The drivers' fields are those of their
/// classes, which the scenes check.
const Value& DescriptionSchema() {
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

/// A name that the description gives, and where.
struct Named {
    std::string key;
    std::string name;
};

/// A node's place, turn and size, each as four numbers.
using Pose = std::map<std::pair<std::string, AnimationTrack::Property>, Vec4>;

std::string Element(const std::string& key, size_t index) { return Format("{0}[{1}]", key, index); }

const Value& Member(const Value& object, std::string_view key) {
    static const Value none;
    const Value* found = object.IsObject() ? object.Find(key) : nullptr;
    return found ? *found : none;
}

bool Flag(const Value& fields, std::string_view key, bool otherwise = false) {
    const Value& value = Member(fields, key);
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

/// "**/Cartridges" names the node "Cartridges".
std::string NodeOf(const Value& path) {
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

/// The clips that the weapon's driver can ask for, given its fields.
std::vector<std::string> FiringClips(const Value& firing) {
    const std::string& driver = firing.At("driver").AsString();
    const Value& fields = firing.At("driverFields");
    const Value& machine = firing.At("machineFields");
    const int cartridges = machine.At("BulletsCount").AsInt();
    const bool automatic = Flag(machine, "CanBeMulty", true);
    std::vector<std::string> stages = {"1"};
    if (Flag(fields, "UseDoubleAnimations")) stages.push_back("2");
    if (Flag(fields, "UseTripleAnimations")) stages.push_back("3");

    std::vector<std::string> clips;
    for (int k = 1; k <= cartridges; ++k) {
        if (Flag(machine, "UsePartialShootAnimations")) {
            clips.push_back(Format("Single_Shot{0}", k));
        } else if (driver == "InfoModeAnimationsSplitted") {
            for (const std::string& stage : stages) clips.push_back(Format("Single_Shot{0}_{1}", k, stage));
        }
        if (Flag(fields, "UseInjectionAnim")) clips.push_back(Format("Ejection_Bullet{0}", k));
    }
    if (!Flag(machine, "UsePartialShootAnimations") && driver != "InfoModeAnimationsSplitted") {
        for (const std::string& stage : stages) clips.push_back("Single_Shot" + stage);
    }
    if (Flag(machine, "UseHidingBulletSystem") || Flag(machine, "UsePrepareSingleShotAnimations")) {
        clips.insert(clips.end(), {"Single_Shot_Start", "Single_Shot_End"});
    }
    if (automatic) {
        clips.insert(clips.end(), {"Switch_Single_Shooting", "Switch_Automatic_Shooting",
                                   "Automatic_Shooting_Start", "Automatic_Shooting_End"});
        for (const std::string& stage : stages) clips.push_back("Automatic_Shooting" + stage);
    }

    std::vector<std::string> reloads = {"Reload"};
    if (automatic && Flag(fields, "UseReloadBlending")) reloads.push_back("Reload_Automatic");
    if (Flag(fields, "UseTripleReload")) {
        clips.insert(clips.end(), {"Reload_1", "Reload_2", "Reload_3"});
    } else if (driver == "InfoModeDualAnimationsSpecialReload") {
        for (const std::string& name : reloads) {
            for (int k = 1; k <= 3; ++k) clips.push_back(Format("{0}{1}", name, k));
        }
    } else {
        clips.insert(clips.end(), reloads.begin(), reloads.end());
    }

    if (const Value& additional = Member(fields, "AdditionalAnimation"); additional.IsString()) {
        const std::string node = NodeOf(additional);
        for (int k = Number(fields, "MinAnimationShoot", 4); k <= Number(fields, "MaxAnimationShoot", 39);
             ++k)
            clips.push_back(Format("{0}/{1}", node, k));
        if (!Flag(fields, "AdditionalAnimationDisallowStandardReload")) clips.push_back(node + "/Reload");
        if (Flag(fields, "AdditionalAnimationUsesDoubleReload")) clips.push_back(node + "/Reload2");
    }
    for (const Value& sub : Items(firing.At("subAnimators"))) {
        const std::string& node = sub.At("node").AsString();
        clips.push_back(node + "/Idle");
        const Value& subFields = sub.At("fields");
        for (int k = Number(subFields, "minAllowedAnimation", 0);
             k <= Number(subFields, "maxAllowedAnimation", 2); ++k)
            clips.push_back(Format("{0}/{1}", node, k));
    }
    return clips;
}

/// The model's nodes and clips by name. A clip of a node's own animation is "<node>/<clip>".
class Exhibit {
public:
    explicit Exhibit(const Model& model) : model(model) {
        for (const Model::Node& node : model.nodes) {
            ++counts[node.name];
            for (const auto& clip : node.clips)
                clips[node.name + "/" + clip->Name()] = {clip.get(), node.name};
            if (node.mesh) triangles += node.mesh->Indices().size() / 3;
        }
        for (const auto& clip : model.clips) clips[clip->Name()] = {clip.get(), ""};
    }

    bool Has(const std::string& node) const { return counts.contains(node); }
    const Model::Node* Node(const std::string& name) const {
        const auto found = std::ranges::find(model.nodes, name, &Model::Node::name);
        return found == model.nodes.end() ? nullptr : &*found;
    }
    size_t ChildCount(const std::string& name) const {
        const Model::Node* node = Node(name);
        const int index = node ? static_cast<int>(node - model.nodes.data()) : -2;
        return std::ranges::count(model.nodes, index, &Model::Node::parent);
    }
    const AnimationClip* Clip(const std::string& name) const {
        const auto found = clips.find(name);
        return found == clips.end() ? nullptr : found->second.clip;
    }

    Pose Rest() const {
        using enum AnimationTrack::Property;
        Pose pose;
        for (const Model::Node& node : model.nodes) {
            pose[{node.name, Position}] = Vec4(node.position, 0);
            pose[{node.name, Rotation}] = {node.rotation.x, node.rotation.y, node.rotation.z,
                                           node.rotation.w};
            pose[{node.name, Scale}] = Vec4(node.scale, 0);
        }
        return pose;
    }

    /// The part of a pose that a clip sets at a time.
    Pose Sample(const std::string& name, float time) const {
        Pose pose;
        for (const AnimationTrack& track : Clip(name)->Tracks()) {
            const std::string node(Split(track.path, '/').back());
            pose[{track.path.empty() ? clips.at(name).owner : node, track.property}] = track.Sample(time);
        }
        return pose;
    }

    /// Each node's place in the model under that pose, by the node's index.
    std::vector<Mat4> World(const Pose& pose) const {
        using enum AnimationTrack::Property;
        std::vector<Mat4> world;
        for (const Model::Node& node : model.nodes) {
            const Vec4 turn = pose.at({node.name, Rotation});
            const Mat4 local =
                Compose(Vec3(pose.at({node.name, Position})), Quat(turn.w, turn.x, turn.y, turn.z),
                        Vec3(pose.at({node.name, Scale})));
            world.push_back(node.parent < 0 ? local : world[node.parent] * local);
        }
        return world;
    }
    int IndexOf(const Model::Node& node) const { return static_cast<int>(&node - model.nodes.data()); }
    /// Whether `node` is `ancestor` or lies below it.
    bool Within(const Model::Node& node, const std::string& ancestor) const {
        for (int at = IndexOf(node); at >= 0; at = model.nodes[at].parent) {
            if (model.nodes[at].name == ancestor) return true;
        }
        return false;
    }

    std::map<std::string, int> counts;
    size_t triangles = 0;

private:
    struct Owned {
        const AnimationClip* clip;
        std::string owner;
    };

    const Model& model;
    std::map<std::string, Owned> clips;
};

/// Whether the way from `from` to short of `to` passes through one of the triangles, given by their corners.
bool Crosses(const std::vector<Vec3>& triangles, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = triangles[i], edge1 = triangles[i + 1] - a, edge2 = triangles[i + 2] - a;
        const Vec3 across = glm::cross(way, edge2);
        const float determinant = glm::dot(edge1, across);
        if (std::abs(determinant) < 1e-12f) continue;
        const Vec3 offset = from - a;
        const float u = glm::dot(offset, across) / determinant;
        if (u < 0 || u > 1) continue;
        const Vec3 up = glm::cross(offset, edge1);
        const float v = glm::dot(way, up) / determinant;
        if (v < 0 || u + v > 1) continue;
        const float along = glm::dot(edge2, up) / determinant;
        if (along > 0 && along < 0.999f) return true;
    }
    return false;
}

Pose Over(Pose below, const Pose& above) {
    for (const auto& [key, value] : above) below[key] = value;
    return below;
}

/// The nodes that two poses place differently. A rotation equals its negative.
std::string Differences(const Pose& a, const Pose& b) {
    std::set<std::string> moved;
    for (const auto& [key, value] : a) {
        const Vec4 other = b.at(key);
        const auto differs = [&](float sign) {
            for (int i = 0; i < 4; ++i) {
                if (std::abs(value[i] - sign * other[i]) > Tolerance) return true;
            }
            return false;
        };
        if (differs(1) && (key.second != AnimationTrack::Property::Rotation || differs(-1)))
            moved.insert(key.first);
    }
    return Join(std::vector<std::string>(moved.begin(), moved.end()), ", ");
}

class Checker {
public:
    Checker(const FileSet& files, const FileSet& content, const std::string& id, const Value& weapon)
        : files(files),
          content(content),
          weapon(weapon),
          folder("weapons/" + id + "/"),
          description(folder + "weapon.json"),
          modelFile(folder + weapon.At("model").AsString()) {}

    std::vector<std::string> Run() {
        // What follows reads the description without asking again.
        for (const KeyFault& fault : SchemaFaults(weapon, DescriptionSchema())) Fault(fault.key, fault.text);
        if (!faults.empty()) return faults;
        CheckFiles();
        CheckTokens();
        CheckValues();
        CheckViewPoints();
        CheckContentStates();
        if (!Has(modelFile)) return faults;
        const Bytes& bytes = Read(modelFile);
        std::optional<Model> model;
        try {
            model = Model::Read(bytes, [&](const std::string& name) { return Read(folder + name); });
        } catch (const Exception& error) {
            ModelFault(error.what());
            return faults;
        }
        const Exhibit exhibit(*model);
        CheckModel(exhibit, bytes.size());
        CheckSteps(exhibit);
        if (CheckClips(exhibit)) {
            CheckStrip(exhibit);
            CheckArrows(exhibit);
        }
        return faults;
    }

private:
    void Fault(const std::string& key, const std::string& text) {
        faults.push_back(key.empty() ? Format("{0}: {1}", description, text)
                                     : Format("{0}: {1}: {2}", description, key, text));
    }
    void ModelFault(const std::string& text) { faults.push_back(Format("{0}: {1}", modelFile, text)); }

    bool Has(const std::string& path) const { return files.contains(path) || content.contains(path); }
    const Bytes& Read(const std::string& path) const {
        for (const FileSet* set : {&files, &content}) {
            if (const auto found = set->find(path); found != set->end()) return found->second;
        }
        throw FileNotFoundException(Format("there is no file \"{0}\"", path));
    }

    void NeedFile(const std::string& key, const std::string& path) {
        if (!Has(path)) Fault(key, Format("there is no file \"{0}\"", path));
    }

    void CheckFiles() {
        NeedFile("model", modelFile);
        NeedFile("tile", folder + weapon.At("tile").AsString());
        const Value::Array& facts = Items(weapon.At("facts"));
        for (size_t k = 0; k < facts.size(); ++k)
            NeedFile(Element("facts", k) + ".picture", folder + facts[k].At("picture").AsString());
        const Value& firing = weapon.At("firing");
        for (const char* key : {"case", "bullet"})
            NeedFile(Format("firing.{0}.model", key), firing.At(key).At("model").AsString());
        for (const char* key : {"contentStates", "added"}) {
            if (const Value& file = Member(Member(weapon, "stages"), key); file.IsString())
                NeedFile(Format("stages.{0}", key), folder + file.AsString());
        }

        const Value::Array& steps = weapon.At("steps").AsArray();
        for (size_t k = 0; k < steps.size(); ++k) {
            const Value::Array& sounds = Items(Member(steps[k], "sounds"));
            for (size_t i = 0; i < sounds.size(); ++i)
                NeedSound(Element(Element("steps", k) + ".sounds", i) + ".sound", sounds[i].At("sound"));
        }
        for (const auto& [kind, names] : firing.At("sounds").AsObject()) {
            for (size_t i = 0; i < Items(names).size(); ++i)
                NeedSound(Element("firing.sounds." + kind, i), names.AsArray()[i]);
        }
    }

    void NeedSound(const std::string& key, const Value& name) {
        NeedFile(key, Format("sounds/{0}.wav", name.AsString()));
    }

    void CheckTokens() {
        std::vector<Named> tokens = {{"name", weapon.At("name").AsString()},
                                     {"description", weapon.At("description").AsString()}};
        const Value::Array& steps = weapon.At("steps").AsArray();
        for (size_t k = 0; k < steps.size(); ++k)
            tokens.push_back({Element("steps", k) + ".label", steps[k].At("label").AsString()});
        const Value::Array& facts = Items(weapon.At("facts"));
        for (size_t k = 0; k < facts.size(); ++k) {
            for (const char* key : {"title", "text"})
                tokens.push_back({Element("facts", k) + "." + key, facts[k].At(key).AsString()});
        }
        const Value::Array& points = Items(Member(weapon, "viewPoints"));
        for (size_t k = 0; k < points.size(); ++k) {
            if (const Value& text = Member(points[k], "text"); text.IsString())
                tokens.push_back({Element("viewPoints", k) + ".text", text.AsString()});
        }
        if (const Value& toggle = Member(Member(weapon, "stages"), "toggle"); toggle.IsString())
            tokens.push_back({"stages.toggle", toggle.AsString()});

        std::map<std::string, std::vector<std::string>> lacking;
        for (const auto& [path, bytes] : content) {
            const std::vector<std::string_view> parts = Split(path, '/');
            if (parts.size() != 3 || parts[0] != "localization" || parts[2] != "mainDictionary.json")
                continue;
            // One that cannot be read is a fault of its own, which names it.
            Value dictionary;
            try {
                dictionary = Member(Value::Parse(AsText(bytes)), "dictionary");
            } catch (const Exception&) {
            }
            if (!dictionary.IsObject()) continue;
            for (const Named& token : tokens) {
                if (!dictionary.Find(token.name)) lacking[token.key].emplace_back(parts[1]);
            }
        }
        for (const Named& token : tokens) {
            if (lacking.contains(token.key)) {
                Fault(token.key, Format("\"{0}\" is missing from the dictionaries of {1}", token.name,
                                        Join(lacking[token.key], ", ")));
            }
        }
    }

    /// Each is the name of a shared one, or one of its own with a name that objects can take, a caption, a
    /// place and a turn.
    void CheckViewPoints() {
        const Value& points = Member(weapon, "viewPoints");
        if (points.IsNull()) return;
        if (!points.IsArray() || points.AsArray().empty() || points.AsArray().size() > MostViewPoints) {
            return Fault(
                "viewPoints",
                Format("a list of 1 to {0} view points, where the map shows them in order", MostViewPoints));
        }
        std::vector<std::string> shared;
        try {
            const Value sharedPoints = Value::Parse(AsText(Read(SharedViewPoints)));
            for (const Value& point : sharedPoints.AsArray()) shared.push_back(point.At("name").AsString());
        } catch (const Exception& error) {
            faults.push_back(Format("{0}: {1}", SharedViewPoints, error.what()));
            return;
        }

        std::set<std::string> names;
        for (size_t k = 0; k < points.AsArray().size(); ++k) {
            const std::string key = Element("viewPoints", k);
            const Value& point = points.AsArray()[k];
            if (point.IsString() && std::ranges::count(shared, point.AsString()) == 0) {
                Fault(key, Format("\"{0}\" is none of the shared view points {1}", point.AsString(),
                                  Join(shared, ", ")));
            } else if (!point.IsString()) {
                CheckOwnViewPoint(key, point);
            }
            const Value& name = point.IsString() ? point : Member(point, "name");
            if (name.IsString() && !names.insert(name.AsString()).second)
                Fault(key, Format("\"{0}\" is named twice", name.AsString()));
        }
    }

    void CheckOwnViewPoint(const std::string& key, const Value& point) {
        if (!point.IsObject()) return Fault(key, "the name of a shared view point, or an object");
        const Value& name = Member(point, "name");
        const bool plain =
            name.IsString() && !name.AsString().empty() &&
            std::ranges::all_of(name.AsString(), [](char c) { return std::isalnum(c & 0xFF); });
        if (!plain) Fault(key + ".name", "a name of letters and digits, which its button and marker take");
        if (!Member(point, "text").IsString()) Fault(key + ".text", "a caption's token");
        for (const char* vector : {"at", "rotation"}) {
            const Value::Array& numbers = Items(Member(point, vector));
            if (numbers.size() != 3 || !std::ranges::all_of(numbers, &Value::IsNumber))
                Fault(key + "." + vector, "three numbers");
        }
        const Value& whole = Member(point, "whole");
        if (!whole.IsNull() && !whole.IsBool()) Fault(key + ".whole", "true or false");
        if (const Value& stage = Member(point, "stage");
            !stage.IsNull() && stage != "Current" && stage != "Future")
            Fault(key + ".stage", "\"Current\" or \"Future\", the stage in which the map offers it");
        const Value::Array& at = Items(Member(point, "at"));
        if (whole != true && at.size() == 3 && std::ranges::all_of(at, &Value::IsNumber)) {
            const double distance = std::hypot(at[0].AsDouble(), at[1].AsDouble(), at[2].AsDouble());
            if (!(distance >= NearestViewPoint && distance <= FarthestViewPoint)) {
                Fault(key + ".at",
                      Format("{0} units from the middle of the scene, where the exhibit stands; {1} to "
                             "{2} are seen from",
                             distance, NearestViewPoint, FarthestViewPoint));
            }
        }
        for (const auto& [name, member] : point.AsObject()) {
            static const std::vector<std::string> known = {"name",  "text",  "at",  "rotation",
                                                           "whole", "stage", "part"};
            if (std::ranges::count(known, name)) continue;
            const std::string nearest = NearestOf(name, known);
            Fault(key + "." + name,
                  nearest.empty() ? "no such key" : Format("no such key; did you mean \"{0}\"?", nearest));
        }
    }

    /// Numbers that the scenes take as they stand.
    void CheckValues() {
        const double view = weapon.At("views").At("fieldOfView").AsDouble();
        if (!(view >= NarrowestView && view <= WidestView)) {
            Fault("views.fieldOfView",
                  Format("{0} degrees, where {1} to {2} frame the exhibit", view, NarrowestView, WidestView));
        }
        const Value& magazine = Member(Member(weapon, "stages"), "magazine");
        if (magazine.IsNumber() && !(magazine.AsDouble() >= 1 && magazine.AsDouble() <= MostRounds))
            Fault("stages.magazine",
                  Format("{0} rounds, where 1 to {1} are possible", magazine.ToJson(), MostRounds));
    }

    void CheckContentStates() {
        const Value& file = Member(Member(weapon, "stages"), "contentStates");
        if (!file.IsString() || !Has(folder + file.AsString())) return;
        const std::string path = folder + file.AsString();
        if (!path.ends_with(".json")) {
            return Fault("stages.contentStates",
                         Format("\"{0}\", where a content-states document, a .json file, is expected",
                                file.AsString()));
        }
        for (const KeyFault& fault : ContentStatesFaults(AsText(Read(path)), true))
            faults.push_back(Located(path, fault));
    }

    void CheckModel(const Exhibit& exhibit, size_t bytes) {
        if (exhibit.triangles < FewestTriangles || exhibit.triangles > MostTriangles) {
            ModelFault(Format("{0} triangles, where {1} to {2} are expected", exhibit.triangles,
                              FewestTriangles, MostTriangles));
        }
        if (bytes > MostModelBytes) ModelFault(Format("{0} bytes, more than {1}", bytes, MostModelBytes));
        for (const auto& [name, count] : exhibit.counts) {
            if (count > 1) ModelFault(Format("{0} nodes are named \"{1}\"", count, name));
        }
        for (const Named& named : NamedNodes(weapon)) {
            if (!exhibit.Has(named.name))
                Fault(named.key, Format("there is no node \"{0}\" in the model", named.name));
        }
    }

    void CheckSteps(const Exhibit& exhibit) {
        const Value::Array& steps = weapon.At("steps").AsArray();
        std::map<std::string, std::string> stepOf;
        for (size_t k = 0; k < steps.size(); ++k) {
            const std::string step = Element("steps", k);
            const Value& clip = steps[k].At("clip");
            if (clip.AsString() != std::to_string(k + 1))
                Fault(step + ".clip",
                      Format("\"{0}\", where the steps' clips are \"1\", \"2\" and on", clip.AsString()));

            CheckTappable(exhibit, step + ".part", steps[k].At("part").AsString());
            std::vector<Named> tapped = {{step + ".part", steps[k].At("part").AsString()}};
            AddNames(tapped, step + ".also", steps[k].At("also"));
            for (const Named& part : tapped) {
                const auto [earlier, isNew] = stepOf.emplace(part.name, step);
                if (!isNew)
                    Fault(part.key, Format("\"{0}\" belongs to {1} already", part.name, earlier->second));
            }

            for (const char* key : {"forwardArrows", "backArrows"}) {
                const Value::Array& arrows = Items(steps[k].At(key));
                if (arrows.empty()) Fault(step + "." + key, "a step needs at least one arrow each way");
                for (size_t i = 0; i < arrows.size(); ++i) {
                    const Model::Node* node = exhibit.Node(arrows[i].AsString());
                    if (node && !(node->scale.z > ShortestArrow && node->scale.z < LongestArrow)) {
                        Fault(Element(step + "." + key, i),
                              Format("the arrow \"{0}\" is {1} long, where {2} to {3} are expected",
                                     node->name, node->scale.z, ShortestArrow, LongestArrow));
                    }
                }
            }
        }

        const Value& machine = weapon.At("firing").At("machineFields");
        if (Flag(machine, "UseHidingBulletSystem")) {
            const std::string holder = NodeOf(machine.At("BulletsObject"));
            const size_t shown = exhibit.ChildCount(holder);
            const int count = machine.At("BulletsCount").AsInt();
            if (std::cmp_less(shown, count)) {
                Fault("firing.machineFields.BulletsCount",
                      Format("{0} cartridges, but \"{1}\" holds {2}", count, holder, shown));
            }
        }
    }

    /// A tap finds a part by its collider, which `xray` gives its own mesh, while the assembly game hides the
    /// cartridges shown in firing.
    void CheckTappable(const Exhibit& exhibit, const std::string& key, const std::string& part) {
        const Model::Node* node = exhibit.Node(part);
        if (!node) return;
        const Value& xray = weapon.At("xray");
        const auto listed = [&](const char* list) {
            return std::ranges::count(Items(xray.At(list)), Value(part)) > 0;
        };
        const Value& cartridges = Member(weapon.At("firing"), "cartridges");
        if (!node->mesh) {
            Fault(key,
                  Format(
                      "\"{0}\" has no mesh of its own, so a tap cannot find it; tap a part that has one, and "
                      "let this one follow in \"also\"",
                      part));
        } else if (!listed("shell") && !listed("inner")) {
            Fault(key,
                  Format("\"{0}\" is in neither xray.shell nor xray.inner, which give a part its collider",
                         part));
        }
        if (cartridges.IsString() && exhibit.Within(*node, cartridges.AsString()))
            Fault(key,
                  Format("\"{0}\" lies inside \"{1}\" (firing.cartridges), which the assembly game hides",
                         part, cartridges.AsString()));
    }

    /// In training the visitor finds a step's part at the step's view while its arrows show: going forward in
    /// the pose in which the step begins, and back in the one in which it ends. An arrow is models/arrow.glb
    /// in the pose of its node.
    void CheckArrows(const Exhibit& exhibit) {
        if (!Has(ArrowModel)) return;
        std::vector<Vec3> arrow;
        try {
            const Model shape = Model::Read(Read(ArrowModel), [](const std::string&) -> Bytes {
                throw FileNotFoundException("the arrow refers to no other file");
            });
            const Exhibit parts(shape);
            const std::vector<Mat4> placed = parts.World(parts.Rest());
            for (size_t n = 0; n < shape.nodes.size(); ++n) {
                if (!shape.nodes[n].mesh) continue;
                const std::span<const Vec3> points = shape.nodes[n].mesh->Positions();
                for (const uint32_t index : shape.nodes[n].mesh->Indices())
                    arrow.push_back(placed[n] * Vec4(points[index], 1));
            }
        } catch (const Exception& error) {
            faults.push_back(Format("{0}: {1}", ArrowModel, error.what()));
            return;
        }

        Pose pose = exhibit.Rest();
        const std::vector<Mat4> rest = exhibit.World(pose);
        const Value::Array& steps = weapon.At("steps").AsArray();
        for (size_t k = 0; k < steps.size(); ++k) {
            const std::string& clip = steps[k].At("clip").AsString();
            const Pose start = Over(pose, exhibit.Sample(clip, 0));
            const Pose end = Over(start, exhibit.Sample(clip, exhibit.Clip(clip)->Length()));
            pose = end;
            const Model::Node* part = exhibit.Node(steps[k].At("part").AsString());
            const Model::Node* view = exhibit.Node(steps[k].At("view").AsString());
            if (!part || !part->mesh || !view) continue;
            const Vec3 eye = rest[exhibit.IndexOf(*view)][3];
            for (const auto& [key, at] :
                 {std::pair{"forwardArrows", &start}, std::pair{"backArrows", &end}}) {
                const Mat4 placed = exhibit.World(*at)[exhibit.IndexOf(*part)];
                std::vector<Mat4> toArrows;
                for (const Value& name : Items(steps[k].At(key))) {
                    if (const Model::Node* node = exhibit.Node(name.AsString()))
                        toArrows.push_back(glm::inverse(rest[exhibit.IndexOf(*node)]));
                }
                const std::span<const Vec3> points = part->mesh->Positions();
                const size_t stride = std::max<size_t>(1, points.size() / 300);
                size_t seen = 0, covered = 0;
                for (size_t i = 0; i < points.size(); i += stride, ++seen) {
                    const Vec3 point = placed * Vec4(points[i], 1);
                    covered += std::ranges::any_of(toArrows, [&](const Mat4& toArrow) {
                        return Crosses(arrow, toArrow * Vec4(eye, 1), toArrow * Vec4(point, 1));
                    });
                }
                if (seen && covered > MostCovered * seen) {
                    Fault(Element("steps", k) + "." + key,
                          Format("from {0} the step's arrows cover {1}% of \"{2}\", which can then only be "
                                 "guessed",
                                 view->name, covered * 100 / seen, part->name));
                }
            }
        }
    }

    /// False when a clip is missing.
    bool CheckClips(const Exhibit& exhibit) {
        const size_t before = faults.size();
        const auto need = [&](const std::string& key, const std::string& clip, const std::string& why) {
            if (!exhibit.Clip(clip)) Fault(key, Format("the model has no clip \"{0}\"{1}", clip, why));
        };
        std::set<std::string> named;
        const Value::Array& steps = weapon.At("steps").AsArray();
        for (size_t k = 0; k < steps.size(); ++k) named.insert(steps[k].At("clip").AsString());
        for (size_t k = 0; k < steps.size(); ++k)
            need(Element("steps", k) + ".clip", steps[k].At("clip").AsString(), "");
        need("steps", "IdleDiss", ", the pose in which the last step ends");
        const Value& firing = weapon.At("firing");
        for (const std::string& clip : FiringClips(firing))
            need("firing", clip, Format(", which {0} plays", firing.At("driver").AsString()));

        const Value::Array& events = Items(firing.At("events"));
        bool reloads = false;
        for (size_t k = 0; k < events.size(); ++k) {
            const std::string key = Element("firing.events", k);
            const std::string& clip = events[k].At("clip").AsString();
            need(key + ".clip", clip, "");
            const AnimationClip* found = exhibit.Clip(clip);
            const Value* time = events[k].Find("time");
            if (found && time && time->AsFloat() > found->Length() + Tolerance) {
                Fault(key + ".time", Format("{0} s, after the end of \"{1}\" at {2} s", time->AsFloat(), clip,
                                            found->Length()));
            }
            reloads = reloads || events[k].At("method").AsString() == "CompleteReload";
        }
        if (!reloads)
            Fault("firing.events", "no clip calls CompleteReload, so the magazine is never full again");
        return faults.size() == before;
    }

    /// Each step begins where the one before ends, and moves something.
    void CheckStrip(const Exhibit& exhibit) {
        const Pose rest = exhibit.Rest();
        Pose pose = rest;
        std::string previous = "the model at rest";
        std::vector<std::string> clips;
        for (const Value& step : weapon.At("steps").AsArray()) clips.push_back(step.At("clip").AsString());
        clips.push_back("IdleDiss");
        for (const std::string& clip : clips) {
            // "IdleDiss" is played on the assembled model, so it must set the whole pose by itself.
            const Pose start = Over(clip == "IdleDiss" ? rest : pose, exhibit.Sample(clip, 0));
            if (const std::string moved = Differences(pose, start); !moved.empty()) {
                ModelFault(
                    Format("the clip \"{0}\" does not begin where {1} ends: {2}", clip, previous, moved));
            }
            pose = Over(start, exhibit.Sample(clip, exhibit.Clip(clip)->Length()));
            if (clip != "IdleDiss" && Differences(start, pose).empty())
                ModelFault(Format("the clip \"{0}\" moves nothing", clip));
            previous = Format("the clip \"{0}\"", clip);
        }
    }

    const FileSet& files;
    const FileSet& content;
    const Value& weapon;
    const std::string folder;
    const std::string description;
    const std::string modelFile;
    std::vector<std::string> faults;
};

/// Each text of `value` with its key, as `steps[2].part`.
void VisitTexts(const Value& value, const std::string& key,
                const std::function<void(const std::string&, const std::string&)>& visit) {
    if (value.IsString()) return visit(key, value.AsString());
    if (value.IsArray()) {
        for (size_t i = 0; i < value.AsArray().size(); ++i)
            VisitTexts(value.AsArray()[i], Element(key, i), visit);
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.AsObject())
            VisitTexts(member, key.empty() ? name : key + "." + name, visit);
    }
}

}  // namespace

std::vector<std::string> ExhibitFaults(const FileSet& folder, const FileSet& content, const std::string& id,
                                       const Value& description) {
    try {
        return Checker(folder, content, id, description).Run();
    } catch (const Exception& error) {
        return {Format("weapons/{0}/weapon.json: {1}", id, error.what())};
    }
}

std::string KeyNamedIn(const Value& description, std::string_view message) {
    std::string found;
    size_t foundEnd = 0;
    VisitTexts(description, "", [&](const std::string& key, const std::string& text) {
        if (text.empty() || key == "id") return;
        // As a whole name in quotes, or as the last step of a quoted path.
        for (const std::string& quoted : {"\"" + text + "\"", "/" + text + "\""}) {
            const size_t at = message.rfind(quoted);
            if (at != message.npos && at + quoted.size() > foundEnd) {
                foundEnd = at + quoted.size();
                found = Format("{0} \"{1}\"", key, text);
            }
        }
    });
    return found;
}

}  // namespace Zarn
