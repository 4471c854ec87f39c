/*
 * Poses a model by its clips and answers what a straight line through it would meet. Exhibit finds
 * nodes and clips by name and makes poses: a full one at rest, and partial ones sampled from
 * clips, to be laid over a full one. World turns a full pose into a matrix for each node, and
 * Solids uses these to keep the meshes as triangles in the model's space. The line tests then work
 * on those triangles alone, so another pose needs another Solids.
 */
#include "pack/exhibit_model.h"

#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/core/strings.h"

namespace Zarn {
namespace {

// How far one component may differ before two poses count as different; the same for positions,
// rotations and scales.
constexpr float Tolerance = 1e-4f;
/// A node scaled below this is not seen.
constexpr float Vanished = 1e-3f;

/// Where along the way from `from` to `to` it passes through the triangle with the corner `a` and the edges,
/// as a share of the way; negative when it does not.
float Crossing(Vec3 from, Vec3 way, Vec3 a, Vec3 edge1, Vec3 edge2) {
    // The Möller–Trumbore test, with `u` and `v` as the shares along the two edges. The result is
    // a share of `way`, not a distance: from a height of 1, a way of 2 straight down meets a
    // triangle at height 0 at 0.5. It can exceed 1, so callers check the upper limit.
    const Vec3 across = glm::cross(way, edge2);
    const float determinant = glm::dot(edge1, across);
    // The way runs parallel to the triangle, or the triangle has no area; dividing would give no
    // usable share.
    if (std::abs(determinant) < 1e-12f) return -1;
    const Vec3 offset = from - a;
    const float u = glm::dot(offset, across) / determinant;
    if (u < 0 || u > 1) return -1;
    const Vec3 up = glm::cross(offset, edge1);
    const float v = glm::dot(way, up) / determinant;
    if (v < 0 || u + v > 1) return -1;
    return glm::dot(edge2, up) / determinant;
}

/// Whether the way meets the box between `low` and `high`.
bool Meets(Vec3 from, Vec3 to, Vec3 low, Vec3 high) {
    // The part of the way that lies between the planes of the axes looked at so far. Starting with
    // 0 to 1 rules out boxes behind `from` or beyond `to`.
    float enter = 0, leave = 1;
    for (int i = 0; i < 3; ++i) {
        const float way = to[i] - from[i];
        // Along this axis the way does not move, so its start alone decides, and the division
        // below is avoided.
        if (std::abs(way) < 1e-12f) {
            if (from[i] < low[i] || from[i] > high[i]) return false;
            continue;
        }
        float a = (low[i] - from[i]) / way, b = (high[i] - from[i]) / way;
        // A way towards lower values meets the high plane first: from 2 to 0 through 0.5 to 1
        // gives 0.75 and 0.5, which are swapped.
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        // Equal shares pass, so the box of a flat mesh, which has no thickness, can still be met.
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

Pose Over(Pose below, const Pose& above) {
    for (const auto& [key, value] : above) below[key] = value;
    return below;
}

std::string Differences(const Pose& a, const Pose& b) {
    // A set, so a node that both moves and turns is named once, and the names come out sorted.
    std::set<std::string> moved;
    for (const auto& [key, value] : a) {
        // Throws when `b` lacks a key of `a`, while keys found only in `b` go unnoticed; compare
        // poses that cover the same nodes.
        const Vec4 other = b.at(key);
        const auto differs = [&](float sign) {
            for (int i = 0; i < 4; ++i) {
                if (std::abs(value[i] - sign * other[i]) > Tolerance) return true;
            }
            return false;
        };
        // The turns (0, 0, 0, 1) and (0, 0, 0, -1) differ by 2 in the last component, but by
        // nothing once the sign is flipped, so the node is not listed.
        if (differs(1) && (key.second != AnimationTrack::Property::Rotation || differs(-1)))
            moved.insert(key.first);
    }
    return Join(std::vector<std::string>(moved.begin(), moved.end()), ", ");
}

Exhibit::Exhibit(const Model& model) : model(model) {
    for (const Model::Node& node : model.nodes) {
        ++counts[node.name];
        // The owner is kept because a track of such a clip may have an empty path, which Sample
        // takes to mean this node.
        for (const auto& clip : node.clips) clips[node.name + "/" + clip->Name()] = {clip.get(), node.name};
        if (node.mesh) triangles += node.mesh->Indices().size() / 3;
    }
    for (const auto& clip : model.clips) clips[clip->Name()] = {clip.get(), ""};
}

// Of several nodes with one name, the first; `counts` tells whether there are more.
const Model::Node* Exhibit::Node(const std::string& name) const {
    const auto found = std::ranges::find(model.nodes, name, &Model::Node::name);
    return found == model.nodes.end() ? nullptr : &*found;
}

size_t Exhibit::ChildCount(const std::string& name) const {
    const Model::Node* node = Node(name);
    // A root has a negative parent, so an unknown name gets -2 rather than -1, lest it be matched
    // with roots marked by -1.
    const int index = node ? IndexOf(*node) : -2;
    return std::ranges::count(model.nodes, index, &Model::Node::parent);
}

const AnimationClip* Exhibit::Clip(const std::string& name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second.clip;
}

Pose Exhibit::Rest() const {
    using enum AnimationTrack::Property;
    Pose pose;
    for (const Model::Node& node : model.nodes) {
        // The unused fourth number is 0 for positions and scales.
        pose[{node.name, Position}] = Vec4(node.position, 0);
        pose[{node.name, Rotation}] = {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w};
        pose[{node.name, Scale}] = Vec4(node.scale, 0);
    }
    return pose;
}

// The name must be that of a known clip, since the lookup is not tested. Only properties with a
// track appear in the result, so it has to be laid over a full pose before World can use it.
Pose Exhibit::Sample(const std::string& name, float time) const {
    Pose pose;
    for (const AnimationTrack& track : Clip(name)->Tracks()) {
        // Poses go by bare names, so a track for "Rig/Bolt" sets "Bolt".
        const std::string node(Split(track.path, '/').back());
        pose[{track.path.empty() ? clips.at(name).owner : node, track.property}] = track.Sample(time);
    }
    return pose;
}

// Properties that the clip has no track for keep their values from `pose`, which lets steps be
// chained.
Pose Exhibit::Played(const Pose& pose, const std::string& clip) const {
    return Over(Over(pose, Sample(clip, 0)), Sample(clip, Clip(clip)->Length()));
}

std::vector<Mat4> Exhibit::World(const Pose& pose) const {
    using enum AnimationTrack::Property;
    std::vector<Mat4> world;
    for (const Model::Node& node : model.nodes) {
        // Throws when the pose lacks a node, so start from Rest. Quat takes `w` first, though the
        // pose stores it last.
        const Vec4 turn = pose.at({node.name, Rotation});
        const Mat4 local = Compose(Vec3(pose.at({node.name, Position})), Quat(turn.w, turn.x, turn.y, turn.z),
                                   Vec3(pose.at({node.name, Scale})));
        // Reads the parent's finished matrix, so parents have to come before their children in the
        // model's nodes.
        world.push_back(node.parent < 0 ? local : world[node.parent] * local);
    }
    return world;
}

// `node` must be an element of the model's own nodes, since its index is worked out from its
// address.
bool Exhibit::Within(const Model::Node& node, const std::string& ancestor) const {
    for (int at = IndexOf(node); at >= 0; at = model.nodes[at].parent) {
        if (model.nodes[at].name == ancestor) return true;
    }
    return false;
}

Solids::Solids(const Exhibit& exhibit, const Pose& pose,
               const std::function<bool(const Model::Node&)>& skip) {
    const std::vector<Mat4> world = exhibit.World(pose);
    const Model& model = exhibit.Nodes();
    solids.reserve(model.nodes.size());
    for (size_t n = 0; n < model.nodes.size(); ++n) {
        const Model::Node& node = model.nodes[n];
        if (!node.mesh || (skip && skip(node))) continue;
        const Mat4& place = world[n];
        // The determinant scales with volume, hence the cube: a node shrunk evenly to 0.0005 gives
        // 1.25e-10, below 1e-9, and is left out. The absolute value keeps mirrored nodes.
        if (std::abs(glm::determinant(glm::mat3(place))) < Vanished * Vanished * Vanished) continue;
        // The box starts inside out, so the first corner sets both of its ends.
        Solid solid{static_cast<int>(n),
                    {},
                    Vec3(std::numeric_limits<float>::max()),
                    Vec3(std::numeric_limits<float>::lowest())};
        const std::span<const Vec3> points = node.mesh->Positions();
        solid.corners.reserve(node.mesh->Indices().size());
        // Shared vertices are written out again for each use, so every three corners in a row form
        // one triangle, as the line tests expect.
        for (const uint32_t index : node.mesh->Indices()) {
            const Vec3 corner = TransformPoint(place, points[index]);
            solid.corners.push_back(corner);
            solid.low = glm::min(solid.low, corner);
            solid.high = glm::max(solid.high, corner);
        }
        if (!solid.corners.empty()) solids.push_back(std::move(solid));
    }
}

int Solids::Between(Vec3 from, Vec3 to, const std::function<bool(int)>& ignore) const {
    const Vec3 way = to - from;
    // Returns the first node hit in the model's order, which need not be the nearest to `from`.
    for (const Solid& solid : solids) {
        if ((ignore && ignore(solid.node)) || !Meets(from, to, solid.low, solid.high)) continue;
        for (size_t i = 0; i + 2 < solid.corners.size(); i += 3) {
            const Vec3 a = solid.corners[i];
            const float along = Crossing(from, way, a, solid.corners[i + 1] - a, solid.corners[i + 2] - a);
            // Leaving out the last thousandth of the way keeps a surface that `to` itself lies on
            // from counting as an obstacle.
            if (along > 0 && along < 0.999f) return solid.node;
        }
    }
    return -1;
}

int Solids::Around(Vec3 point) const {
    // Counted along three ways out, since a way that grazes an edge may count a crossing twice or not at all.
    static const Vec3 ways[] = {{0.93f, 0.31f, 0.19f}, {-0.23f, 0.91f, -0.35f}, {0.29f, -0.27f, -0.92f}};
    for (const Solid& solid : solids) {
        if (glm::any(glm::lessThan(point, solid.low)) || glm::any(glm::greaterThan(point, solid.high)))
            continue;
        // The ways are about one unit long, so twice the box's diagonal leads out of it from any
        // point inside; the added 1 keeps the reach above zero for a tiny box.
        const float reach = 2 * glm::length(solid.high - solid.low) + 1;
        int inside = 0;
        for (const Vec3& way : ways) {
            int crossings = 0;
            for (size_t i = 0; i + 2 < solid.corners.size(); i += 3) {
                const Vec3 a = solid.corners[i];
                const float along =
                    Crossing(point, way * reach, a, solid.corners[i + 1] - a, solid.corners[i + 2] - a);
                crossings += along > 0 && along < 1;
            }
            // A way out of a closed mesh crosses it an odd number of times from inside and an even
            // number from outside.
            inside += crossings % 2;
        }
        // Two of the three ways must agree, so one miscounted way cannot decide alone.
        if (inside >= 2) return solid.node;
    }
    return -1;
}

std::vector<Vec3> SurfacePoints(const Model::Node& node, const Mat4& place, size_t most) {
    std::vector<Vec3> points;
    if (!node.mesh) return points;
    const std::span<const Vec3> corners = node.mesh->Positions();
    const std::span<const uint32_t> indices = node.mesh->Indices();
    const size_t count = indices.size() / 3;
    // Rounded down, so there may be more points than `most`: 250 triangles with 100 asked for give
    // a stride of 2 and 125 points. The inner limit avoids dividing by zero, the outer one a
    // stride of 0 that would never end the loop.
    const size_t stride = std::max<size_t>(1, count / std::max<size_t>(1, most));
    for (size_t t = 0; t < count; t += stride) {
        const Vec3 middle =
            (corners[indices[3 * t]] + corners[indices[3 * t + 1]] + corners[indices[3 * t + 2]]) / 3.0f;
        points.push_back(TransformPoint(place, middle));
    }
    return points;
}

// With no meshes the least corner stays above the greatest, so callers must expect an inverted
// box.
std::pair<Vec3, Vec3> Solids::Bounds() const {
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Solid& solid : solids) {
        low = glm::min(low, solid.low);
        high = glm::max(high, solid.high);
    }
    return {low, high};
}

// Works like Solids::Between, with the same limits along the way, but on bare triangles and
// without a box test first. Corners left over after the last full three are ignored.
bool Crosses(const std::vector<Vec3>& triangles, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = triangles[i];
        const float along = Crossing(from, way, a, triangles[i + 1] - a, triangles[i + 2] - a);
        if (along > 0 && along < 0.999f) return true;
    }
    return false;
}

}  // namespace Zarn
