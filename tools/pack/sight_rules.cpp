#include <algorithm>
#include <cmath>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "pack/exhibit_rules.h"

namespace Zarn::ExhibitRules {
namespace {

constexpr const char* ArrowModel = "models/arrow.glb";
/// Of a part hidden from the step's view by the step's own arrows, the share that leaves it to be guessed.
constexpr float MostCovered = 0.5f;
/// Of a part to tap, the share that must be seen from its step's view, where nothing else is in the way.
constexpr float LeastSeen = 0.05f;
/// The headroom of the game's framing (templates/weapon/game.tovra), and the widest screen's width over its
/// height.
constexpr double GameHeadroom = 0.08;
constexpr double WidestScreen = 2.4;
/// Points of a part to try the view on.
constexpr size_t Samples = 160;
/// The muzzle lies within this share of the model's length from its front end, and looks along +x to within
/// this angle.
constexpr float FrontShare = 0.1f;
constexpr float MostSquint = 15;

std::string Percent(size_t part, size_t whole) { return Format("{0}%", whole ? part * 100 / whole : 0); }

/// The poses in which each step begins and ends, in order.
std::vector<std::pair<Pose, Pose>> StepPoses(const ExhibitSource& source, const Exhibit& exhibit) {
    std::vector<std::pair<Pose, Pose>> poses;
    Pose pose = exhibit.Rest();
    for (const Value& step : source.weapon.At("steps").AsArray()) {
        const std::string& clip = step.At("clip").AsString();
        const Pose start = Over(pose, exhibit.Sample(clip, 0));
        pose = Over(start, exhibit.Sample(clip, exhibit.Clip(clip)->Length()));
        poses.emplace_back(start, pose);
    }
    return poses;
}

Vec3 PlaceOf(const Exhibit& exhibit, const std::vector<Mat4>& world, const Model::Node& node) {
    return Vec3(world[exhibit.IndexOf(node)][3]);
}

}  // namespace

void Sight(ExhibitSource& source, const Exhibit& exhibit) {
    const Value& weapon = source.weapon;
    const Value& cartridges = Member(weapon.At("firing"), "cartridges");
    // The assembly game hides the cartridges, so they cover nothing there.
    const auto hidden = [&](const Model::Node& node) {
        return cartridges.IsString() && exhibit.Within(node, cartridges.AsString());
    };
    const auto inside = [&](const std::string& key, const Solids& solids, const std::string& name,
                            const std::vector<Mat4>& world, const char* pose) {
        const Model::Node* view = exhibit.Node(name);
        if (!view) return false;
        const int around = solids.Around(PlaceOf(exhibit, world, *view));
        if (around < 0) return false;
        source.Fault(key, Format("\"{0}\" lies inside \"{1}\" {2}, so the camera there sees the model from "
                                 "within",
                                 name, exhibit.Nodes().nodes[around].name, pose));
        return true;
    };

    const Value::Array& steps = weapon.At("steps").AsArray();
    const std::vector<std::pair<Pose, Pose>> poses = StepPoses(source, exhibit);
    // The training camera sees views.fieldOfView from top to bottom, widened by the headroom (the game's, or
    // the weapon's where that is more), and as much more across as the screen is wide: what lies farther off
    // its axis than the corners of the widest screen is off every screen.
    const Value& views = weapon.At("views");
    const double tangent = std::tan(glm::radians(views.At("fieldOfView").AsDouble()) / 2) *
                           (1 + std::max(GameHeadroom, views.At("headroom").AsDouble())) *
                           std::hypot(1.0, WidestScreen);
    const float reach = static_cast<float>(std::atan(tangent));
    // Each step begins in the pose in which the one before it ends.
    const Pose rest = exhibit.Rest();
    std::vector<Solids> solids;
    solids.emplace_back(exhibit, rest, hidden);
    for (const auto& [start, end] : poses) solids.emplace_back(exhibit, end, hidden);

    inside("views.assembled.view", Solids(exhibit, rest), views.At("assembled").At("view").AsString(),
           exhibit.World(rest), "at rest");
    if (steps.empty()) return;
    const Pose apart = exhibit.Played(poses.back().second, "IdleDiss");
    inside("views.apart.view", Solids(exhibit, apart), views.At("apart").At("view").AsString(),
           exhibit.World(apart), "taken apart");

    for (size_t k = 0; k < steps.size(); ++k) {
        const std::string step = Element("steps", k);
        const Model::Node* part = exhibit.Node(steps[k].At("part").AsString());
        const Model::Node* view = exhibit.Node(steps[k].At("view").AsString());
        const Model::Node* target = exhibit.Node(steps[k].At("target").AsString());
        if (!part || !part->mesh || !view || hidden(*part)) continue;
        // What moves with it, below it or as one that stands for it, is seen as the part.
        std::vector<std::string> with = {part->name};
        for (const Value& name : Items(steps[k].At("also"))) with.push_back(name.AsString());
        std::vector<bool> ofPart;
        for (const Model::Node& node : exhibit.Nodes().nodes) {
            ofPart.push_back(std::ranges::any_of(
                with, [&](const std::string& name) { return exhibit.Within(node, name); }));
        }
        const auto isPart = [&](int node) { return ofPart[node]; };
        // Taken apart from the pose in which the step begins, put together from the one in which it ends.
        for (const auto& [at, when] :
             {std::pair{k, "as the step begins"}, std::pair{k + 1, "as the step ends"}}) {
            const Pose& pose = at == k ? poses[k].first : poses[k].second;
            const std::vector<Mat4> world = exhibit.World(pose);
            if (inside(step + ".view", solids[at], view->name, world, when)) break;
            const Vec3 eye = PlaceOf(exhibit, world, *view);
            const std::vector<Vec3> points = SurfacePoints(*part, world[exhibit.IndexOf(*part)], Samples);
            if (target && !points.empty()) {
                // The camera looks at the target; at the widest screen it sees least above and below.
                const Vec3 looks = glm::normalize(PlaceOf(exhibit, world, *target) - eye);
                const size_t framed = std::ranges::count_if(points, [&](const Vec3& point) {
                    return glm::dot(glm::normalize(point - eye), looks) > std::cos(reach);
                });
                if (framed < LeastSeen * points.size()) {
                    source.Fault(
                        step + ".target",
                        Format("from {0} looking at {1}, {2}, \"{3}\" is off the screen, {4} of it in "
                               "sight, so it cannot be tapped there",
                               view->name, target->name, when, part->name, Percent(framed, points.size())));
                    break;
                }
            }
            // Enough of it in sight ends the search; only a part that fails is tried all over, to say how.
            const size_t enough = static_cast<size_t>(std::ceil(LeastSeen * points.size()));
            size_t seen = 0;
            std::map<int, size_t> covers;
            for (size_t i = 0; i < points.size() && seen < enough; ++i) {
                const int between = solids[at].Between(eye, points[i], isPart);
                between < 0 ? ++seen : ++covers[between];
            }
            if (seen >= enough) continue;
            const auto most =
                std::ranges::max_element(covers, {}, [](const auto& cover) { return cover.second; });
            source.Fault(
                step + ".part",
                Format("from {0}, {1}, \"{2}\" is hidden behind \"{3}\" and shows {4} of itself, so it "
                       "cannot be tapped there",
                       view->name, when, part->name, exhibit.Nodes().nodes[most->first].name,
                       Percent(seen, points.size())));
            break;
        }
    }
}

void Arrows(ExhibitSource& source, const Exhibit& exhibit) {
    if (!source.Has(ArrowModel)) return;
    std::vector<Vec3> arrow;
    try {
        const Model shape = Model::Read(source.Read(ArrowModel), [](const std::string&) -> Bytes {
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
        return source.FileFault(ArrowModel, "", error.what());
    }

    const std::vector<Mat4> rest = exhibit.World(exhibit.Rest());
    const std::vector<std::pair<Pose, Pose>> poses = StepPoses(source, exhibit);
    const Value::Array& steps = source.weapon.At("steps").AsArray();
    for (size_t k = 0; k < steps.size(); ++k) {
        const Model::Node* part = exhibit.Node(steps[k].At("part").AsString());
        const Model::Node* view = exhibit.Node(steps[k].At("view").AsString());
        if (!part || !part->mesh || !view) continue;
        const Vec3 eye = rest[exhibit.IndexOf(*view)][3];
        for (const auto& [key, at] :
             {std::pair{"forwardArrows", &poses[k].first}, std::pair{"backArrows", &poses[k].second}}) {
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
                source.Fault(Element("steps", k) + "." + key,
                             Format("from {0} the step's arrows cover {1} of \"{2}\", which can then only be "
                                    "guessed",
                                    view->name, Percent(covered, seen), part->name));
            }
        }
    }
}

void Muzzle(ExhibitSource& source, const Exhibit& exhibit) {
    const std::string& name = source.weapon.At("firing").At("muzzle").AsString();
    const Model::Node* muzzle = exhibit.Node(name);
    if (!muzzle) return;
    const Pose rest = exhibit.Rest();
    const auto [low, high] = Solids(exhibit, rest).Bounds();
    if (!(high.x > low.x)) return;
    const Mat4 place = exhibit.World(rest)[exhibit.IndexOf(*muzzle)];
    const Vec3 at = place[3];
    // A place looks along its own -z, as a glTF camera does, which the import has turned to +z.
    const Vec3 looks = glm::normalize(Vec3(place[2]));
    const float squint = glm::degrees(std::acos(std::clamp(looks.x, -1.0f, 1.0f)));
    const float length = high.x - low.x;
    if (at.x < high.x - FrontShare * length) {
        source.Fault("firing.muzzle",
                     Format("\"{0}\" lies {1} of the model's length behind its front end, where the muzzle "
                            "flash and the bullet start, and the target stands ahead of it",
                            name, Format("{0}%", std::lround((high.x - at.x) / length * 100))));
    } else if (squint > MostSquint) {
        source.Fault("firing.muzzle",
                     Format("\"{0}\" looks {1} degrees away from the barrel, along +x, where "
                            "its -z should",
                            name, std::lround(squint)));
    }
}

}  // namespace Zarn::ExhibitRules
