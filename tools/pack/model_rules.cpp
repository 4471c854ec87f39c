/*
 * Compares a weapon's model with its description and records each mismatch as a fault of the
 * source. Nodes checks the model's size and names, Steps the parts, arrows and cartridges, Clips
 * the animations that are asked for, and Strip whether the steps' animations join into one
 * continuous motion. Nodes reports names that the model lacks, so Steps passes over most of them
 * in silence. Strip uses clips without testing that they exist, so it may run only once Clips has
 * returned true.
 */
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "engine/core/format.h"
#include "pack/exhibit_rules.h"
#include "pack/schema.h"

namespace Zarn::ExhibitRules {
namespace {

constexpr size_t FewestTriangles = 15'000;
constexpr size_t MostTriangles = 60'000;
constexpr size_t MostModelBytes = 4'000'000;
// Seconds by which an event may pass the end of its clip, so that float rounding is no fault.
constexpr float Tolerance = 1e-4f;
// An arrow's node carries its length, in lengths of the weapon.
constexpr float ShortestArrow = 0.02f;
constexpr float LongestArrow = 0.5f;
constexpr int MostRounds = 250;

/// The fields of the firing scene's state machine and driver that these rules read. A key written near one
/// of them is a misspelling, which would leave the field at its default; the scene names the others.
const std::vector<std::string> MachineFieldsRead = {"BulletsCount",
                                                    "BulletsObject",
                                                    "CanBeMulty",
                                                    "UseHidingBulletSystem",
                                                    "UsePartialShootAnimations",
                                                    "UsePrepareSingleShotAnimations"};
const std::vector<std::string> DriverFieldsRead = {"UseDoubleAnimations",
                                                   "UseTripleAnimations",
                                                   "UseInjectionAnim",
                                                   "UseReloadBlending",
                                                   "UseTripleReload",
                                                   "AdditionalAnimation",
                                                   "MinAnimationShoot",
                                                   "MaxAnimationShoot",
                                                   "AdditionalAnimationDisallowStandardReload",
                                                   "AdditionalAnimationUsesDoubleReload"};

void Misspelt(ExhibitSource& source, const std::string& key, const Value& fields,
              const std::vector<std::string>& read) {
    // A name is reported only when a known key is near it and that key is absent. If the near key
    // is present too, the unknown one is taken for a field of its own and passes, as does a name
    // that resembles nothing in the list.
    if (!fields.IsObject()) return;
    for (const auto& [name, value] : fields.AsObject()) {
        if (std::ranges::count(read, name)) continue;
        const std::string nearest = NearestOf(name, read);
        if (!nearest.empty() && !fields.Find(nearest))
            source.Fault(key + "." + name, Format("no such key; did you mean \"{0}\"?", nearest));
    }
}

/// The clips that the weapon's driver can ask for, given its fields.
std::vector<std::string> FiringClips(const Value& firing) {
    const std::string& driver = firing.At("driver").AsString();
    const Value& fields = firing.At("driverFields");
    const Value& machine = firing.At("machineFields");
    // Values() refuses more rounds than the counter is made for; this keeps the list of clips short then.
    const int cartridges = std::clamp(machine.At("BulletsCount").AsInt(), 0, MostRounds);
    const bool automatic = Flag(machine, "CanBeMulty", true);
    // The suffixes of the shot clips. The two flags are independent: the triple flag alone gives
    // "1" and "3", without "2".
    std::vector<std::string> stages = {"1"};
    if (Flag(fields, "UseDoubleAnimations")) stages.push_back("2");
    if (Flag(fields, "UseTripleAnimations")) stages.push_back("3");

    std::vector<std::string> clips;
    // Clips made per cartridge. Partial shots take precedence over the splitted driver: two
    // cartridges give Single_Shot1 and Single_Shot2, while the splitted driver with stages "1" and
    // "2" gives Single_Shot1_1, Single_Shot1_2, Single_Shot2_1 and Single_Shot2_2.
    for (int k = 1; k <= cartridges; ++k) {
        if (Flag(machine, "UsePartialShootAnimations")) {
            clips.push_back(Format("Single_Shot{0}", k));
        } else if (driver == "InfoModeAnimationsSplitted") {
            for (const std::string& stage : stages) clips.push_back(Format("Single_Shot{0}_{1}", k, stage));
        }
        if (Flag(fields, "UseInjectionAnim")) clips.push_back(Format("Ejection_Bullet{0}", k));
    }
    // Otherwise the shots share one clip per stage, so the number here is a stage and not a
    // cartridge, and the clips are needed even when the count is 0.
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

    // The triple flag wins over the driver and drops Reload_Automatic. Without it, the special
    // driver numbers each name from 1 to 3 with no underscore, so blending on an automatic weapon
    // asks for six clips, Reload1 to Reload_Automatic3.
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
        // Both ends are included, so the defaults ask for 36 clips, "<node>/4" to "<node>/39". A
        // minimum above the maximum asks for none.
        for (int k = Number(fields, "MinAnimationShoot", 4); k <= Number(fields, "MaxAnimationShoot", 39);
             ++k)
            clips.push_back(Format("{0}/{1}", node, k));
        if (!Flag(fields, "AdditionalAnimationDisallowStandardReload")) clips.push_back(node + "/Reload");
        if (Flag(fields, "AdditionalAnimationUsesDoubleReload")) clips.push_back(node + "/Reload2");
    }
    // With the default range, each sub-animator needs four clips: Idle, 0, 1 and 2.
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

}  // namespace

void Nodes(ExhibitSource& source, const Exhibit& exhibit, size_t bytes) {
    // Both limits are allowed values: exactly 15,000 or 60,000 triangles pass.
    if (exhibit.triangles < FewestTriangles || exhibit.triangles > MostTriangles) {
        source.ModelFault(Format("{0} triangles, where {1} to {2} are expected", exhibit.triangles,
                                 FewestTriangles, MostTriangles));
    }
    if (bytes > MostModelBytes) source.ModelFault(Format("{0} bytes, more than {1}", bytes, MostModelBytes));
    // Descriptions refer to nodes by name alone, so a name that two nodes share would not say
    // which is meant.
    for (const auto& [name, count] : exhibit.counts) {
        if (count > 1) source.ModelFault(Format("{0} nodes are named \"{1}\"", count, name));
    }
    for (const Named& named : NamedNodes(source.weapon)) {
        if (!exhibit.Has(named.name))
            source.Fault(named.key, Format("there is no node \"{0}\" in the model", named.name));
    }
}

namespace {

/// A tap finds a part by its collider, which `xray` gives its own mesh, while the assembly game hides the
/// cartridges shown in firing.
void Tappable(ExhibitSource& source, const Exhibit& exhibit, const std::string& key,
              const std::string& part) {
    const Model::Node* node = exhibit.Node(part);
    // Nodes reports a name that the model lacks, so it is not reported a second time here.
    if (!node) return;
    const Value& xray = source.weapon.At("xray");
    const auto listed = [&](const char* list) {
        return std::ranges::count(Items(xray.At(list)), Value(part)) > 0;
    };
    const Value& cartridges = Member(source.weapon.At("firing"), "cartridges");
    // A part without a mesh is not also reported as missing from the xray lists, since the missing
    // mesh is the first thing to mend. The cartridge test below is separate and can add a second
    // fault at the same key.
    if (!node->mesh) {
        source.Fault(key,
                     Format("\"{0}\" has no mesh of its own, so a tap cannot find it; tap a part that has "
                            "one, and let this one follow in \"also\"",
                            part));
    } else if (!listed("shell") && !listed("inner")) {
        source.Fault(
            key,
            Format("\"{0}\" is in neither xray.shell nor xray.inner, which give a part its collider", part));
    }
    if (cartridges.IsString() && exhibit.Within(*node, cartridges.AsString()))
        source.Fault(key,
                     Format("\"{0}\" lies inside \"{1}\" (firing.cartridges), which the assembly game hides",
                            part, cartridges.AsString()));
}

}  // namespace

void Steps(ExhibitSource& source, const Exhibit& exhibit) {
    const Value::Array& steps = source.weapon.At("steps").AsArray();
    // Maps each part to the step that claimed it first. It outlives the loop because a part may be
    // taken off in one step only.
    std::map<std::string, std::string> stepOf;
    for (size_t k = 0; k < steps.size(); ++k) {
        const std::string step = Element("steps", k);
        const Value& clip = steps[k].At("clip");
        // Clips count from 1 and steps from 0, so steps[0] must have the clip "1" and steps[4] the
        // clip "5".
        if (clip.AsString() != std::to_string(k + 1))
            source.Fault(step + ".clip",
                         Format("\"{0}\", where the steps' clips are \"1\", \"2\" and on", clip.AsString()));

        Tappable(source, exhibit, step + ".part", steps[k].At("part").AsString());
        // The tapped part and those that follow it are claimed alike, so a part repeated in its
        // own step's "also" is a fault too.
        std::vector<Named> tapped = {{step + ".part", steps[k].At("part").AsString()}};
        AddNames(tapped, step + ".also", steps[k].At("also"));
        for (const Named& part : tapped) {
            // emplace keeps the first owner. A part used in steps[0], steps[1] and steps[2] gives
            // two faults, and both name steps[0].
            const auto [earlier, isNew] = stepOf.emplace(part.name, step);
            if (!isNew)
                source.Fault(part.key, Format("\"{0}\" belongs to {1} already", part.name, earlier->second));
        }

        for (const char* key : {"forwardArrows", "backArrows"}) {
            const Value::Array& arrows = Items(steps[k].At(key));
            if (arrows.empty()) source.Fault(step + "." + key, "a step needs at least one arrow each way");
            for (size_t i = 0; i < arrows.size(); ++i) {
                const Model::Node* node = exhibit.Node(arrows[i].AsString());
                // The limits themselves are refused. Negating the whole range, instead of testing
                // for values outside it, makes a NaN scale a fault as well.
                if (node && !(node->scale.z > ShortestArrow && node->scale.z < LongestArrow)) {
                    source.Fault(Element(step + "." + key, i),
                                 Format("the arrow \"{0}\" is {1} long, where {2} to {3} are expected",
                                        node->name, node->scale.z, ShortestArrow, LongestArrow));
                }
            }
        }
    }

    const Value& firing = source.weapon.At("firing");
    const Value& machine = firing.At("machineFields");
    Misspelt(source, "firing.machineFields", machine, MachineFieldsRead);
    Misspelt(source, "firing.driverFields", firing.At("driverFields"), DriverFieldsRead);
    // The holder matters only with this flag. Each return below ends the checks, because without a
    // holder node there are no children to count.
    if (Flag(machine, "UseHidingBulletSystem")) {
        const Value& holder = Member(machine, "BulletsObject");
        if (!holder.IsString()) {
            return source.Fault("firing.machineFields.BulletsObject",
                                "missing, where with UseHidingBulletSystem it names the node that holds the "
                                "cartridges, as \"**/Cartridges\"");
        }
        const std::string node = NodeOf(holder);
        if (!exhibit.Has(node)) {
            return source.Fault("firing.machineFields.BulletsObject",
                                Format("there is no node \"{0}\" in the model", node));
        }
        const size_t shown = exhibit.ChildCount(node);
        const int count = machine.At("BulletsCount").AsInt();
        // The count is signed and the number of children is not; a plain < would turn -1 into a
        // huge number. Spare children pass: 10 nodes serve 8 cartridges, but 8 nodes do not serve
        // 10.
        if (std::cmp_less(shown, count)) {
            source.Fault("firing.machineFields.BulletsCount",
                         Format("{0} cartridges, but \"{1}\" holds {2}", count, node, shown));
        }
    }
}

bool Clips(ExhibitSource& source, const Exhibit& exhibit) {
    // The list may already hold faults of other rules, so success means that it has not grown, not
    // that it is empty.
    const size_t before = source.faults.size();
    const auto need = [&](const std::string& key, const std::string& clip, const std::string& why) {
        if (!exhibit.Clip(clip)) source.Fault(key, Format("the model has no clip \"{0}\"{1}", clip, why));
    };
    const Value::Array& steps = source.weapon.At("steps").AsArray();
    for (size_t k = 0; k < steps.size(); ++k)
        need(Element("steps", k) + ".clip", steps[k].At("clip").AsString(), "");
    // Strip adds this clip after the last step, and only when there are steps, so it is required
    // on the same condition.
    if (!steps.empty()) need("steps", "IdleDiss", ", the pose in which the last step ends");
    const Value& firing = source.weapon.At("firing");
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
        // A missing clip was reported by the line above and has no length to compare. For a clip
        // of 1.5 s, an event at 1.50005 s passes and one at 1.6 s does not.
        if (found && time && time->AsFloat() > found->Length() + Tolerance) {
            source.Fault(key + ".time", Format("{0} s, after the end of \"{1}\" at {2} s", time->AsFloat(),
                                               clip, found->Length()));
        }
        // One such event on any clip is enough. An absent or empty list of events leaves this
        // false and gives the fault below.
        reloads = reloads || events[k].At("method").AsString() == "CompleteReload";
    }
    if (!reloads)
        source.Fault("firing.events", "no clip calls CompleteReload, so the magazine is never full again");
    return source.faults.size() == before;
}

// Follows the model through the steps, carrying the pose in which one clip ends to the start of
// the next. With two steps the order is "1", "2", "IdleDiss". Clips must have passed first,
// because the length is read through exhibit.Clip without a null test.
void Strip(ExhibitSource& source, const Exhibit& exhibit) {
    const Pose rest = exhibit.Rest();
    Pose pose = rest;
    std::string previous = "the model at rest";
    std::vector<std::string> clips;
    for (const Value& step : source.weapon.At("steps").AsArray()) clips.push_back(step.At("clip").AsString());
    if (clips.empty()) return;
    clips.push_back("IdleDiss");
    for (const std::string& clip : clips) {
        // "IdleDiss" is played on the assembled model, so it must set the whole pose by itself.
        const Pose start = Over(clip == "IdleDiss" ? rest : pose, exhibit.Sample(clip, 0));
        // A step's clip is laid over the pose reached so far, and IdleDiss over the rest pose. A
        // part that the steps moved and IdleDiss leaves out is therefore back at rest in `start`,
        // and shows up here as a difference.
        if (const std::string moved = Differences(pose, start); !moved.empty()) {
            source.ModelFault(
                Format("the clip \"{0}\" does not begin where {1} ends: {2}", clip, previous, moved));
        }
        // Goes on from `start` and not from the old pose, so the next clip is compared with where
        // this one really ends and one gap is not reported again for later clips.
        pose = Over(start, exhibit.Sample(clip, exhibit.Clip(clip)->Length()));
        // IdleDiss is exempt because it holds a pose and need not move. The test compares only the
        // two ends, so a step's clip that returns to its start counts as moving nothing.
        if (clip != "IdleDiss" && Differences(start, pose).empty())
            source.ModelFault(Format("the clip \"{0}\" moves nothing", clip));
        previous = Format("the clip \"{0}\"", clip);
    }
}

}  // namespace Zarn::ExhibitRules
