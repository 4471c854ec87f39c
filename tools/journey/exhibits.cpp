#include "journey/exhibits.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/exception.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/core/value.h"
#include "engine/model/model.h"

namespace Zarn::Journeys {

using namespace Tovra;

namespace {

namespace fs = std::filesystem;

/// The firing demonstration's slow motion.
constexpr float SlowMotion = 22;
/// A drag across the orbit view, from the middle of a 1280 pixels wide screen: 8 pixels are a degree.
constexpr int NoTurn = 640;
/// To the weapon's left side, where some parts are reached.
constexpr int TurnLeft = 1180;
/// Points that a timed game without hints pays, for each point of the weapon's coefficient.
constexpr int TimedPointsPerCoefficient = 45;
constexpr const char* SharedViewPoints[] = {"Side", "Muzzle", "Behind", "Above", "Close"};

Value Description(const fs::path& contentFolder, const std::string& id) {
    const fs::path file = contentFolder / "weapons" / id / "weapon.json";
    try {
        return Value::Parse(AsText(ReadFile(file)));
    } catch (const Exception& error) {
        throw Exception(Format("{0}: {1}", file.string(), error.what()));
    }
}

std::string Words(const std::vector<std::string>& words) { return Join(words, " "); }

/// Rounded up to a tenth.
std::string Seconds(float seconds) { return Format("{0}", std::ceil(seconds * 10) / 10); }

/// Each node's place in the model at rest.
std::vector<Mat4> World(const Model& model) {
    std::vector<Mat4> world;
    for (const Model::Node& node : model.nodes) {
        const Mat4 local = Compose(node.position, node.rotation, node.scale);
        world.push_back(node.parent < 0 ? local : world[node.parent] * local);
    }
    return world;
}

}  // namespace

std::string ExhibitIds(const fs::path& contentFolder) {
    std::vector<std::pair<int, std::string>> exhibits;
    for (const fs::directory_entry& entry : fs::directory_iterator(contentFolder / "weapons")) {
        if (!entry.is_directory()) continue;
        const std::string id = entry.path().filename();
        exhibits.emplace_back(Description(contentFolder, id).At("order").AsInt(), id);
    }
    std::ranges::sort(exhibits);
    std::vector<std::string> ids;
    for (const auto& [order, id] : exhibits) ids.push_back(id);
    return Words(ids);
}

Variables ExhibitVariables(const fs::path& contentFolder, const std::string& id) {
    const Value weapon = Description(contentFolder, id);
    const fs::path folder = contentFolder / "weapons" / id;
    const Model model = Model::Read(ReadFile(folder / weapon.At("model").AsString()),
                                    [&](const std::string& name) { return ReadFile(folder / name); });
    const std::vector<Mat4> world = World(model);
    const auto node = [&](const std::string& name) -> const Model::Node& {
        const auto found = std::ranges::find(model.nodes, name, &Model::Node::name);
        if (found == model.nodes.end()) throw Exception(Format("{0} has no node \"{1}\"", id, name));
        return *found;
    };
    const auto index = [&](const std::string& name) { return &node(name) - model.nodes.data(); };
    const auto clip = [&](const std::string& name) -> float {
        for (const auto& each : model.clips) {
            if (each->Name() == name) return each->Length();
        }
        return 0;
    };

    Variables variables;
    // The parts of the steps in order. A wrong tap goes to the largest part of the shell that a later step
    // takes, as seen from the side, which no other part covers.
    std::vector<std::string> parts;
    bool leftSide = false;
    for (const Value& step : weapon.At("steps").AsArray()) {
        parts.push_back(step.At("part").AsString());
        leftSide = leftSide || world[index(step.At("view").AsString())][3].z > 0;
    }
    if (parts.empty()) throw Exception(Format("{0} has no steps", id));
    variables["STEPS"] = std::to_string(parts.size());
    variables["APART"] = Words(parts);
    variables["TOGETHER"] = Words(std::vector(parts.rbegin(), parts.rend()));
    variables["FIRST"] = parts.front();
    std::string wrong = parts.size() > 1 ? parts[1] : parts[0];
    float widest = 0;
    for (const Value& shell : weapon.At("xray").At("shell").AsArray()) {
        const std::string& name = shell.AsString();
        if (std::ranges::find(parts.begin() + 1, parts.end(), name) == parts.end() || !node(name).mesh)
            continue;
        const Vec3 size = node(name).mesh->LocalBounds().Size();
        if (size.x * size.y > widest) {
            widest = size.x * size.y;
            wrong = name;
        }
    }
    variables["WRONG"] = wrong;
    // The steps' views all see the right side, as the orbit view starts, or some need the left one.
    variables["TURN"] = std::to_string(leftSide ? TurnLeft : NoTurn);

    const Value& firing = weapon.At("firing");
    const Value& machine = firing.At("machineFields");
    const Value* multiple = machine.Find("CanBeMulty");
    variables["ROUNDS"] = std::to_string(machine.At("BulletsCount").AsInt());
    variables["MODES"] = !multiple || multiple->AsBool() ? "both" : "single";
    // How long one shot takes, at full speed: the trigger's pull, the shot in all its stages, the release, or
    // a burst's first shot.
    float single = clip("Single_Shot_Start") + clip("Single_Shot1") + clip("Single_Shot_End");
    for (const char* stage : {"_1", "_2", "_3"}) single += clip(Format("Single_Shot1{0}", stage));
    const float burst =
        clip("Automatic_Shooting_Start") + clip("Automatic_Shooting1") + clip("Automatic_Shooting_End");
    const float shot = std::max(single, burst);
    variables["SHOT"] = Seconds(std::max(0.4f, shot * 1.6f + 0.2f));
    variables["SLOW"] = Seconds(std::ceil(shot * SlowMotion * 1.5f) + 1);
    float flash = 0;
    for (const Value& event : firing.At("events").AsArray()) {
        if (event.At("method") == "SpawnShoot" && event.At("clip").AsString().starts_with("Single_Shot"))
            flash = event.At("time").AsFloat();
    }
    variables["FLASH"] = Seconds((clip("Single_Shot_Start") + flash) * SlowMotion + 0.3f);

    // Played as `for SWITCH in ${STAGESWITCH}`: once for an exhibit of two stages, not at all for one.
    variables["STAGESWITCH"] = weapon.Find("stages") ? "ToggleStage" : "";

    const bool builtIn = weapon.At("builtIn").AsBool();
    const int price = weapon.At("price").AsInt();
    variables["KIND"] = builtIn ? "built_in" : price > 0 ? "priced" : "free";
    variables["PRICE"] = std::to_string(price);
    const double coefficient = weapon.At("gloryCoefficient").AsDouble();
    variables["TIMED"] = Format("{0}", std::lround(TimedPointsPerCoefficient * coefficient));
    const Value* facts = weapon.Find("facts");
    variables["FACT"] = facts && !facts->AsArray().empty() ? facts->AsArray()[0].At("id").AsString() : "";
    variables["CARD"] =
        Format("{0}", facts && !facts->AsArray().empty()
                          ? std::lround(facts->AsArray()[0].At("priceCoefficient").AsDouble() * coefficient)
                          : 0);

    // The map's view points: one of its own, or else the shared close-up; and one that the map lacks, a
    // shared one that its own takes the place of, or else one of its own that no exhibit has.
    // The stage shown first, by the content states' defaults; the other one, if there are two.
    std::string firstStage;
    if (const Value* stages = weapon.Find("stages")) {
        const Value states = Value::Parse(AsText(ReadFile(folder / stages->At("contentStates").AsString())));
        for (const Value& group : states.At("States").AsArray()) {
            if (group.At("Name") != "Stage") continue;
            for (const Value& stage : group.At("Substates").AsArray()) {
                if (stage.At("DefaultActive").AsBool()) firstStage = stage.At("Name").AsString();
            }
        }
    }
    std::vector<std::string> points;
    std::vector<std::string> firstViews;
    std::vector<std::string> otherViews;
    std::vector<std::string> wholeViews;
    std::string own;
    std::string ownPart;
    if (const Value* listed = weapon.Find("viewPoints")) {
        for (const Value& point : listed->AsArray()) {
            const std::string name = point.IsString() ? point.AsString() : point.At("name").AsString();
            points.push_back(name);
            const Value* stage = point.IsObject() ? point.Find("stage") : nullptr;
            if (!stage || stage->AsString() == firstStage) firstViews.push_back(name);
            const Value* whole = point.IsObject() ? point.Find("whole") : nullptr;
            if (point.IsString() ? name != "Close" : whole && whole->AsBool()) wholeViews.push_back(name);
            if (!stage || stage->AsString() != firstStage) otherViews.push_back(name);
            if (point.IsString() || !own.empty()) continue;
            own = name;
            if (const Value* part = point.Find("part")) ownPart = part->AsString();
        }
    } else {
        points.assign(std::begin(SharedViewPoints), std::end(SharedViewPoints));
        firstViews = otherViews = points;
        wholeViews.assign(std::begin(SharedViewPoints), std::end(SharedViewPoints) - 1);
    }
    variables["WHOLEVIEWS"] = Words(wholeViews);
    variables["VIEWS"] = Words(firstViews);
    variables["STAGEVIEWS"] = Words(otherViews);
    variables["OWN"] = own.empty() ? "Close" : own;
    // The shared close-up shows the part that it looks at, which only the scene knows; the first step's part
    // stands in for it.
    variables["OWNPART"] = ownPart.empty() ? parts.front() : ownPart;
    std::vector<std::string> others(std::begin(SharedViewPoints), std::end(SharedViewPoints));
    const std::string ids = ExhibitIds(contentFolder);
    for (const std::string_view other : Split(ids, ' ')) {
        const Value description = Description(contentFolder, std::string(other));
        const Value* listed = description.Find("viewPoints");
        for (const Value& point : listed ? listed->AsArray() : Value::Array()) {
            if (point.IsObject()) others.push_back(point.At("name").AsString());
        }
    }
    const auto lacked = std::ranges::find_if(
        others, [&](const std::string& name) { return !std::ranges::count(points, name); });
    variables["LACKED"] = lacked == others.end() ? "Nowhere" : *lacked;
    return variables;
}

}  // namespace Zarn::Journeys
