#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/files.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Tovra {

class SceneObject;

/// The contents of a glTF 2.0 file, turned into the engine's left-handed frame by negating z: what
/// looks along -z in the file, as its cameras do, looks forward.
///
/// A scene file uses one as a template: `"template": "weapons/pm/pm.glb"`.
struct Model {
    using Clips = std::vector<std::shared_ptr<AnimationClip>>;

    struct Node {
        /// Never empty, without '/', and unique among its siblings.
        std::string name;
        /// The "tag" of the node's extras.
        std::string tag;
        /// An earlier node, or -1 at the top.
        int parent = -1;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};

        std::shared_ptr<Mesh> mesh;
        Materials materials;
        /// Of a skinned mesh: the nodes that are its bones.
        std::vector<int> bones;
        std::vector<Mat4> bindPoses;
        /// The file's clips named "<this node>/<clip>", for an Animation of the node's own.
        Clips clips;
    };

    /// Reads a file that the model refers to, by a path that stays inside the model's folder.
    using FileReader = std::function<Bytes(const std::string& relativePath)>;

    /// Reads a .glb or .gltf file's bytes. Throws FormatException with the reason when it is damaged, too
    /// large, or requires an extension that is not supported.
    static Model Read(std::span<const uint8_t> file, const FileReader& readFile);

    static std::shared_ptr<Model> Load(AssetSource& source, const std::string& path);

    /// Makes the nodes below `root`, and gives `root` an Animation when there are clips.
    void Build(SceneObject& root) const;

    std::vector<Node> nodes;
    Clips clips;
};

}  // namespace Tovra
