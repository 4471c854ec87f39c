#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/model/model.h"
#include "product/prelude.h"

namespace Zarn {

/// A node's place, turn and size, each as four numbers, by the node's name.
using Pose = std::map<std::pair<std::string, AnimationTrack::Property>, Vec4>;

/// `below` with what `above` sets.
Pose Over(Pose below, const Pose& above);
/// The nodes that two poses place differently, joined by commas. A rotation equals its negative.
std::string Differences(const Pose& a, const Pose& b);

/// The model's nodes and clips by name, and its poses. A clip of a node's own animation is "<node>/<clip>".
class Exhibit {
public:
    explicit Exhibit(const Model& model);

    bool Has(const std::string& node) const { return counts.contains(node); }
    const Model::Node* Node(const std::string& name) const;
    size_t ChildCount(const std::string& name) const;
    const AnimationClip* Clip(const std::string& name) const;
    const Model& Nodes() const { return model; }

    Pose Rest() const;
    /// The part of a pose that a clip sets at a time.
    Pose Sample(const std::string& clip, float time) const;
    /// `pose` after the clip has played from its start to its end.
    Pose Played(const Pose& pose, const std::string& clip) const;
    /// Each node's place in the model under that pose, by the node's index.
    std::vector<Mat4> World(const Pose& pose) const;
    int IndexOf(const Model::Node& node) const { return static_cast<int>(&node - model.nodes.data()); }
    /// Whether `node` is `ancestor` or lies below it.
    bool Within(const Model::Node& node, const std::string& ancestor) const;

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

/// The meshes of a model in one pose, as triangles in the model's space, to see what a ray meets.
class Solids {
public:
    /// Leaves out the meshes of the nodes for which `skip` holds, and those shrunk to nothing.
    Solids(const Exhibit& exhibit, const Pose& pose,
           const std::function<bool(const Model::Node&)>& skip = {});

    /// A node whose mesh the way from `from` to `to` passes through, short of `to`, of those that `ignore`
    /// does not hold by their index; -1 when none.
    int Between(Vec3 from, Vec3 to, const std::function<bool(int)>& ignore = {}) const;
    /// The node of a closed mesh that `point` lies inside; -1 when none.
    int Around(Vec3 point) const;
    /// The least and greatest corner of all the meshes.
    std::pair<Vec3, Vec3> Bounds() const;

private:
    struct Solid {
        int node;
        std::vector<Vec3> corners;
        Vec3 low, high;
    };
    std::vector<Solid> solids;
};

/// Points on the surface of a node's mesh placed so, about `most` of them: the middles of its triangles, away
/// from the edges that it shares with others.
std::vector<Vec3> SurfacePoints(const Model::Node& node, const Mat4& place, size_t most);

/// Whether the way from `from` to short of `to` passes through one of the triangles, given by their corners.
bool Crosses(const std::vector<Vec3>& triangles, Vec3 from, Vec3 to);

}  // namespace Zarn
