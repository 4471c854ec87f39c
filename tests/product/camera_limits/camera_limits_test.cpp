#include <gtest/gtest.h>

#include <random>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "journey/sight.h"
#include "support/schedules.h"
#include "support/visit.h"

namespace Zarn {
namespace {

constexpr const char* Weapon = "SceneRoot/Art/Weapon";
/// Of the lens: a camera nearer than this to a surface sees through it.
constexpr float NearClip = 0.02f;
/// From the exhibit's middle; the orbit camera's farthest distance, from a target inside the exhibit.
constexpr float Farthest = 30;

/// The triangles in the world of one mesh that the exhibit draws now, and the box round them.
struct Piece {
    Bounds box;
    std::vector<std::array<Vec3, 3>> triangles;
};

std::vector<Piece> Pieces() {
    std::vector<Piece> all;
    const SceneObject* weapon = Scenes::Find(Weapon);
    if (!weapon) return all;
    for (Renderer* renderer : Renderer::AllLive()) {
        const Mesh* mesh = renderer->SharedMesh() ? renderer->PosedMesh() : nullptr;
        if (!mesh || mesh->Indices().empty() || !renderer->Object().IsInside(*weapon)) continue;
        const Mat4& toWorld = renderer->Object().LocalToWorld();
        const auto at = [&](uint32_t index) { return Vec3(toWorld * Vec4(mesh->Positions()[index], 1)); };
        Piece& piece = all.emplace_back();
        piece.box = {at(mesh->Indices()[0]), at(mesh->Indices()[0])};
        for (size_t i = 0; i + 2 < mesh->Indices().size(); i += 3) {
            const auto& t = piece.triangles.emplace_back(
                std::array{at(mesh->Indices()[i]), at(mesh->Indices()[i + 1]), at(mesh->Indices()[i + 2])});
            for (const Vec3& corner : t) piece.box.Include(corner);
        }
    }
    return all;
}

float DistanceToTriangle(Vec3 p, const std::array<Vec3, 3>& t) {
    const Vec3 normal = glm::cross(t[1] - t[0], t[2] - t[0]);
    const float area = glm::length(normal);
    if (area > 1e-12f) {
        const Vec3 n = normal / area;
        const Vec3 onPlane = p - n * glm::dot(p - t[0], n);
        bool inside = true;
        for (int i = 0; i < 3; ++i) {
            inside &= glm::dot(glm::cross(t[(i + 1) % 3] - t[i], onPlane - t[i]), n) >= 0;
        }
        if (inside) return glm::distance(p, onPlane);
    }
    float nearest = INFINITY;
    for (int i = 0; i < 3; ++i) {
        const Vec3 a = t[i];
        const Vec3 edge = t[(i + 1) % 3] - a;
        const float length = glm::dot(edge, edge);
        const float along = length > 0 ? Clamp(glm::dot(p - a, edge) / length, 0.0f, 1.0f) : 0;
        nearest = std::min(nearest, glm::distance(p, a + edge * along));
    }
    return nearest;
}

/// Whether a ray from `p` along `direction`, one of the axes, can meet the box.
bool AxisRayMeets(Vec3 p, int axis, float sign, const Bounds& box) {
    for (int other = 0; other < 3; ++other) {
        if (other != axis && (p[other] < box.min[other] || p[other] > box.max[other])) return false;
    }
    return sign > 0 ? box.max[axis] >= p[axis] : box.min[axis] <= p[axis];
}

/// How many triangles a ray from `p` along `direction` passes through.
int Crossings(Vec3 p, Vec3 direction, const std::vector<std::array<Vec3, 3>>& triangles) {
    int count = 0;
    for (const auto& t : triangles) {
        const Vec3 ab = t[1] - t[0];
        const Vec3 ac = t[2] - t[0];
        const Vec3 q = glm::cross(direction, ac);
        const float det = glm::dot(ab, q);
        if (std::abs(det) < 1e-12f) continue;
        const Vec3 s = p - t[0];
        const float u = glm::dot(s, q) / det;
        const Vec3 r = glm::cross(s, ab);
        const float v = glm::dot(direction, r) / det;
        if (u >= 0 && v >= 0 && u + v <= 1 && glm::dot(ac, r) / det > 0) ++count;
    }
    return count;
}

/// What must hold in every frame, whatever the visitor did: the camera that shows the exhibit is outside all
/// of it and no nearer to it than the lens sees, not farther than the far limit, and it sees some of it,
/// unless the visitor looked away with a free camera.
std::string Check(bool mayLookAway) {
    const Ref<Camera> lens = Camera::Main();
    if (!lens || !Scenes::Find(Weapon)) return "";
    const std::vector<Piece> pieces = Pieces();
    if (pieces.empty()) return "";
    const Vec3 eye = lens->Object().Position();
    const std::string where =
        Format("the camera {0} at {1} {2} {3}", lens->Object().Path(), eye.x, eye.y, eye.z);
    Bounds box = pieces[0].box;
    float nearest = INFINITY;
    // Inside a closed surface, a ray out crosses it an odd number of times, whichever way it goes.
    int crossings[3] = {0, 0, 0};
    for (const Piece& piece : pieces) {
        box.Include(piece.box.min);
        box.Include(piece.box.max);
        if (glm::distance(eye, piece.box.ClosestPoint(eye)) < NearClip) {
            for (const auto& t : piece.triangles) nearest = std::min(nearest, DistanceToTriangle(eye, t));
        }
        for (int axis = 0; axis < 3; ++axis) {
            if (!AxisRayMeets(eye, axis, 1, piece.box)) continue;
            Vec3 direction(0);
            direction[axis] = 1;
            crossings[axis] += Crossings(eye, direction, piece.triangles);
        }
    }
    if (nearest < NearClip) return Format("{0} is {1} from the exhibit's surface", where, nearest);
    if (crossings[0] % 2 + crossings[1] % 2 + crossings[2] % 2 >= 2) return where + " is inside the exhibit";
    if (glm::distance(eye, box.Center()) > Farthest + glm::length(box.Size()) / 2)
        return Format("{0} is {1} from the exhibit's middle", where, glm::distance(eye, box.Center()));
    // A flight turns the view back to the exhibit on its way.
    if (mayLookAway || lens->Object().Parent()->Name() == "Movement Camera") return "";
    const Quat rotation = lens->Object().Rotation();
    for (const Piece& piece : pieces) {
        for (const auto& t : piece.triangles) {
            for (const Vec3& corner : t) {
                const Vec3 seen = lens->WorldToScreenPoint(corner, eye, rotation);
                if (seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= Screen::Width() &&
                    seen.y <= Screen::Height())
                    return "";
            }
        }
    }
    // Or it is so near that the exhibit fills the screen, and its corners lie beyond it.
    for (int row = 1; row < 10; ++row) {
        for (int column = 1; column < 10; ++column) {
            const Ray ray = lens->ScreenPointToRay(Vec2(column, row) * Screen::Size() / 10.0f);
            for (const Piece& piece : pieces) {
                if (Crossings(eye, ray.direction, piece.triangles) > 0) return "";
            }
        }
    }
    return where + " sees nothing of the exhibit";
}

/// A random line of a visit: keys, alone and together, the wheel, drags of each button, pinches, the modes,
/// the view points and Recenter.
std::vector<std::string> RandomLines(std::mt19937& random, const std::string& exhibit) {
    const auto pick = [&](std::initializer_list<const char*> words) {
        return std::string(
            *(words.begin() + std::uniform_int_distribution<size_t>(0, words.size() - 1)(random)));
    };
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto seconds = [&] { return Format("{0}", std::round(between(0.2f, 4) * 10) / 10); };
    const auto x = [&] { return Format("{0}", int(between(200, 1080))); };
    const auto y = [&] { return Format("{0}", int(between(150, 570))); };
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
        case 0:
        case 1:
            return {Format(
                "key {0} {1}",
                pick({"W", "S", "A", "D", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Q", "E"}),
                seconds())};
        case 2: {
            const std::string first = pick({"W", "S", "UpArrow", "DownArrow"});
            const std::string second = pick({"A", "D", "LeftArrow", "RightArrow", "Q", "E"});
            return {"keydown " + first, "keydown " + second, "wait " + seconds(), "keyup " + second,
                    "keyup " + first};
        }
        case 3: return {"move 640 360", Format("wheel {0}", int(between(-60, 60)))};
        case 4:
            return {
                Format("drag {0} {1} {2} {3} {4}", x(), y(), x(), y(), pick({"left", "right", "middle"}))};
        case 5: return {Format("pinch {0}", std::round(between(0.25f, 4) * 100) / 100)};
        case 6:
            return {"tap ButtonMap", "exhibit " + exhibit,
                    "tap View" + pick({"Side", "Muzzle", "Behind", "Above", "${OWN}"}),
                    "gone \"Movement Camera\""};
        case 7:
            return {"tap " + pick({"ToggleOrbit", "ToggleWalk", "ToggleFly"}), "gone \"Movement Camera\""};
        case 8: return {"tap ButtonRecenter", "gone \"Movement Camera\""};
        default: return {Format("drag {0} {1} {2} {3}", x(), y(), x(), y())};
    }
}

/// A visit to one exhibit that starts in the orbit view, and notes the first frame that breaks the rules.
struct WatchedVisit {
    explicit WatchedVisit(const std::string& exhibit)
        : visit({.pointer = PointerMode::Mouse,
                 .sceneFile = BuildFolder() + "/scenes/" + exhibit + "_info.tovra"}) {
        visit.Play("see OrbitViewCamera\ngone \"Movement Camera\"\nstill OrbitViewCamera/Camera");
        visit.afterEachFrame = [&] {
            if (fault.empty() && !(fault = Check(lookedAway)).empty()) fault += ", in the last lines";
        };
    }

    Visit visit;
    std::string fault;
    bool lookedAway = false;
};

TEST(CameraLimits, TheWaysThatLostTheCameraKeepItNow) {
    const struct {
        const char* exhibit;
        const char* lines;
    } cases[] = {
        // Orbit keys on the first screen walked the camera through the rifle.
        {"akm", "move 640 300\nkey W 3\nkey UpArrow 3\nkey S 6"},
        // Fly went into the rifle and out of its far side, by the wheel and by the keys.
        {"akm", "tap ToggleFly\nstill FlyCamera/Camera\nmove 640 360\nwheel 12\nwheel 40\nwheel -40"},
        {"akm", "tap ToggleFly\nstill FlyCamera/Camera\nkey W 1.2\nkey W 3"},
        {"pm", "tap ToggleFly\nstill FlyCamera/Camera\nmove 640 360\nwheel 40\nwheel -40"},
        // A pan, and then the wheel either way.
        {"pm", "drag 640 360 940 360 right\ndrag 640 360 790 360 middle\nmove 640 360\nwheel 20\nwheel -20"},
        // The wheel out had no end.
        {"pm", "move 640 360\nwheel -100"},
        // A walker slid round the pistol into the void.
        {"pm",
         "tap ToggleWalk\nstill WalkCamera/Camera\nkey W 4\nkeydown W\nkeydown A\nwait 4\nkeyup A\nkeyup W\n"
         "key W 3\nkey S 3"},
        {"pm",
         "tap ToggleWalk\nstill WalkCamera/Camera\nkey W 5\nkeydown W\nkeydown D\nwait 6\nkeyup D\nkeyup W"},
        {"akm",
         "tap ToggleWalk\nstill WalkCamera/Camera\nkey W 4.5\nkeydown W\nkeydown D\nwait 3\nkeyup D\nkeyup "
         "W"},
    };
    for (const auto& [exhibit, lines] : cases) {
        WatchedVisit watched(exhibit);
        watched.visit.Play(lines);
        watched.visit.Play("wait 1");
        EXPECT_EQ(watched.fault, "") << exhibit << ":\n" << lines;
    }
}

TEST(CameraLimits, TheWheelZoomsAfterPansAndItsFirstNotchBackMoves) {
    const auto eye = [] { return Camera::Main()->Object().Position(); };
    for (const bool pans : {true, false}) {
        WatchedVisit watched("pm");
        Visit& visit = watched.visit;
        if (pans)
            visit.Play(
                "drag 640 360 940 360 right\ndrag 640 360 790 360 middle\nstill OrbitViewCamera/Camera");
        const Vec3 start = eye();
        visit.Play("move 640 360\nwheel 20\nstill OrbitViewCamera/Camera");
        EXPECT_GT(glm::distance(eye(), start), 1) << "20 notches in, pans " << pans;
        // Against the exhibit, the notches beyond are dropped: the first notch back moves back.
        visit.Play("wheel 60\nstill OrbitViewCamera/Camera");
        const Vec3 nearest = eye();
        visit.Play("wheel -1\nstill OrbitViewCamera/Camera");
        EXPECT_GT(glm::distance(eye(), nearest), 0.05f) << "the first notch out, pans " << pans;
        visit.Play("wheel -30\nstill OrbitViewCamera/Camera");
        EXPECT_GT(glm::distance(eye(), nearest), 2) << "30 notches out, pans " << pans;
        EXPECT_EQ(watched.fault, "");
    }
}

class CameraLimitsTest : public testing::TestWithParam<std::string> {};

TEST_P(CameraLimitsTest, NoVisitTakesTheCameraIntoTheExhibitOrLosesIt) {
    for (const std::uint32_t seed : ScheduleSeeds(2)) {
        std::mt19937 random(seed);
        Visit visit({.pointer = PointerMode::Mouse,
                     .sceneFile = BuildFolder() + "/scenes/" + GetParam() + "_info.tovra"});
        visit.Play("see OrbitViewCamera\ngone \"Movement Camera\"\nstill OrbitViewCamera/Camera");
        std::string played;
        std::string fault;
        bool lookedAway = false;
        bool navigationLookedAway = false;
        visit.afterEachFrame = [&] {
            if (fault.empty() && !(fault = Check(lookedAway)).empty()) fault += ", in the last lines";
        };
        for (int step = 0; step < 24 && fault.empty(); ++step) {
            const std::vector<std::string> lines = RandomLines(random, GetParam());
            std::string script;
            for (const std::string& line : lines) script += line + "\n";
            const bool flying = Scenes::Find("SceneRoot/Cameras/FlyCamera/Camera") != nullptr;
            const bool walking = Scenes::Find("SceneRoot/Cameras/WalkCamera/Camera") != nullptr;
            const bool free = flying || walking;
            // With a free camera a drag of any kind, or of fingers, may look away; Recenter brings the
            // exhibit back.
            if (free && (lines[0].starts_with("drag") || lines[0].starts_with("pinch"))) lookedAway = true;
            // A control that is not shown now is not there to tap.
            if (lines[0].starts_with("tap") && Journeys::FindObjects(lines[0].substr(4)).empty()) continue;
            // Back from the orbit, the fly camera comes where the last free camera was left, and from a walk
            // it takes the walker's view; Recenter, a view point, the orbit and a new walk face the exhibit
            // once they are there.
            if (lines[0] == "tap ToggleFly" && !free) lookedAway = navigationLookedAway;
            played += script;
            visit.Play(script);
            visit.Play("wait 0.5");
            const bool freeAfter = Scenes::Find("SceneRoot/Cameras/FlyCamera/Camera") ||
                                   Scenes::Find("SceneRoot/Cameras/WalkCamera/Camera");
            if (free && !freeAfter) navigationLookedAway = lookedAway;
            if (lines[0].starts_with("tap") && lines[0] != "tap ToggleFly" &&
                !(walking && lines[0] == "tap ToggleWalk"))
                lookedAway = false;
        }
        EXPECT_EQ(fault, "") << GetParam() << ", seed " << seed << ", after\n" << played;
    }
}

INSTANTIATE_TEST_SUITE_P(EachExhibit, CameraLimitsTest, testing::ValuesIn(Exhibits()));

}  // namespace
}  // namespace Zarn
