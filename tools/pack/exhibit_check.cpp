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
        CheckFiles();
        CheckTokens();
        CheckViewPoints();
        if (!Has(modelFile)) return faults;
        const Bytes& bytes = Read(modelFile);
        const Model model = Model::Read(bytes, [&](const std::string& name) { return Read(folder + name); });
        const Exhibit exhibit(model);
        CheckModel(exhibit, bytes.size());
        CheckSteps(exhibit);
        if (CheckClips(exhibit)) CheckStrip(exhibit);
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

        std::map<std::string, std::vector<std::string>> lacking;
        for (const auto& [path, bytes] : content) {
            const std::vector<std::string_view> parts = Split(path, '/');
            if (parts.size() != 3 || parts[0] != "localization" || parts[2] != "mainDictionary.json")
                continue;
            const Value dictionary = Value::Parse(AsText(bytes)).At("dictionary");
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
        const Value sharedPoints = Value::Parse(AsText(Read(SharedViewPoints)));
        std::vector<std::string> shared;
        for (const Value& point : sharedPoints.AsArray()) shared.push_back(point.At("name").AsString());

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
        if (const Value& whole = Member(point, "whole"); !whole.IsNull() && !whole.IsBool())
            Fault(key + ".whole", "true or false");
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
