/*
 * Builds a Model from the bytes of a glTF file. ModelReader works in a fixed order, materials,
 * meshes, nodes, skins and animations, because the later steps look up what earlier ones left. The
 * nodes are added from the scene's roots down, and `places` records where each went, which skins
 * and animations use to turn the file's node numbers into the model's. Transforms, bind matrices
 * and animation keys are mirrored in z, to agree with the meshes.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/core/strings.h"
#include "engine/model/gltf_file.h"

namespace Tovra {
namespace {

// AddNodes recurses once for each level, even below a node without children, so 128 levels of
// nodes pass, at depths 0 to 127, and a node at depth 128 throws.
constexpr int MaxDepth = 128;
constexpr int KeysPerCurve = 8;
constexpr size_t BytesPerNode = 4096;

/// The first numbers of `fallback`, replaced when the file has exactly `count` of them.
Vec4 ReadNumbers(std::span<const double> numbers, size_t count, Vec4 fallback) {
    for (size_t i = 0; numbers.size() == count && i < count; ++i) {
        // Negated so that NaN, for which the comparison is false, is refused too.
        if (!(std::abs(numbers[i]) < 1e15)) throw FormatException("a node's transform is out of range");
        fallback[i] = static_cast<float>(numbers[i]);
    }
    return fallback;
}

void ReadTransform(const tinygltf::Node& source, Model::Node& node) {
    if (source.matrix.size() == 16) {
        Mat4 matrix;
        for (int i = 0; i < 4; ++i)
            matrix[i] = ReadNumbers(std::span(source.matrix).subspan(4 * i, 4), 4, {});
        matrix = MirroredMatrix(matrix);
        node.position = matrix[3];
        for (int axis = 0; axis < 3; ++axis) node.scale[axis] = glm::length(Vec3(matrix[axis]));
        // Lengths cannot show a reflection, so it goes into x, the one axis that the rotation
        // below does not read: the columns (-2, 0, 0), (0, 1, 0) and (0, 0, 1) give the scale (-2,
        // 1, 1).
        if (glm::determinant(matrix) < 0) node.scale.x = -node.scale.x;
        node.rotation = LookRotation(matrix[2], Normalized(Vec3(matrix[1])));
        return;
    }
    const Vec4 turn = MirroredRotation(ReadNumbers(source.rotation, 4, {0, 0, 0, 1}));
    node.position = MirroredPoint(ReadNumbers(source.translation, 3, Vec4(0)));
    node.rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z));
    node.scale = ReadNumbers(source.scale, 3, Vec4(1));
}

/// Replaces a cubic spline, whose keys are an in-tangent, a value and an out-tangent, by short straight runs.
void Straighten(AnimationTrack& track) {
    const std::vector<float> times = std::exchange(track.times, {});
    const std::vector<Vec4> values = std::exchange(track.values, {});
    if (values.size() != 3 * times.size()) throw FormatException("a spline needs three values for each key");
    for (size_t key = 0; key + 1 < times.size(); ++key) {
        const float length = times[key + 1] - times[key];
        // Points at this key's value, so from[1] is its out-tangent, from[2] the next key's
        // in-tangent and from[3] the next key's value.
        const Vec4* from = &values[3 * key + 1];
        for (int i = 0; i < KeysPerCurve; ++i) {
            const float t = static_cast<float>(i) / KeysPerCurve;
            track.times.push_back(times[key] + t * length);
            // The cubic Hermite curve, with the tangents scaled by the time between the keys.
            // Halfway, at t = 0.5, it is the mean of both values plus length / 8 times the
            // difference of the tangents.
            track.values.push_back(Lerp(from[0], from[3], t * t * (3 - 2 * t)) +
                                   (from[1] * (1 - t) - from[2] * t) * (length * t * (1 - t)));
        }
    }
    // The loop writes each stretch without its end, so the last key is added here: 3 keys become 2
    // * 8 + 1 = 17. Its value is the last but one, before the out-tangent.
    track.times.push_back(times.back());
    track.values.push_back(values[values.size() - 2]);
}

class ModelReader {
public:
    explicit ModelReader(GltfFile& file) : file(file), places(file->nodes.size(), -1) {}

    Model Read() {
        const Materials materials = ReadMaterials(file);
        for (const tinygltf::Mesh& mesh : file->meshes) meshes.push_back(ReadMesh(file, mesh, materials));
        if (!file->scenes.empty() || file->defaultScene != -1) {
            AddNodes(ItemAt(file->scenes, std::max(file->defaultScene, 0), "scene").nodes, -1, 0);
        }
        // Comes after all nodes are placed, as a skin may name joints that follow the node it
        // belongs to.
        for (size_t i = 0; i < places.size(); ++i) {
            if (places[i] != -1 && file->nodes[i].skin != -1) {
                ReadSkin(ItemAt(file->skins, file->nodes[i].skin, "skin"), model.nodes[places[i]]);
            }
        }
        for (const tinygltf::Animation& animation : file->animations) ReadClip(animation);
        return std::move(model);
    }

private:
    void AddNodes(const std::vector<int>& indices, int parent, int depth) {
        if (depth > MaxDepth) throw FormatException("the nodes are nested too deeply");
        std::set<std::string> names;
        for (const int index : indices) {
            const tinygltf::Node& source = ItemAt(file->nodes, index, "node");
            // A node is entered in `places` before its children are visited, so a cycle comes back
            // to a filled place and stops here.
            if (places[index] != -1) {
                throw FormatException(Format("node number {0} lies below itself or has two parents", index));
            }
            Model::Node node;
            node.parent = parent;
            // Slashes separate the names in `paths`, and siblings get distinct names so that a
            // path means one node. A second Arm, with index 7, becomes Arm_7.
            node.name = source.name.empty() ? Format("Node{0}", index) : Replace(source.name, "/", "_");
            while (!names.insert(node.name).second) node.name += Format("_{0}", index);
            if (source.extras.Has("tag")) node.tag = source.extras.Get("tag").Get<std::string>();
            ReadTransform(source, node);
            if (source.mesh != -1) {
                const GltfMesh& mesh = ItemAt(meshes, source.mesh, "mesh");
                node.mesh = mesh.mesh;
                node.materials = mesh.materials;
            }
            paths.push_back(parent == -1 ? node.name : paths[parent] + "/" + node.name);
            file.Charge(BytesPerNode + paths.back().size() + std::span(node.materials).size_bytes());
            places[index] = static_cast<int>(model.nodes.size());
            model.nodes.push_back(std::move(node));
            AddNodes(source.children, places[index], depth + 1);
        }
    }

    void ReadSkin(const tinygltf::Skin& skin, Model::Node& node) {
        if (!node.mesh || node.mesh->Data().influences.empty()) return;
        // Each skinned node keeps a posed copy of its mesh.
        file.Charge(skin.joints.size() * sizeof(Mat4) + 8 * node.mesh->Positions().size_bytes() +
                    node.mesh->Indices().size_bytes());
        for (const int joint : skin.joints) {
            node.bones.push_back(ItemAt(places, joint, "node"));
            if (node.bones.back() == -1) throw FormatException("a skin has a bone outside the scene");
        }
        // Checked for each node, since the same mesh can be used with different skins. A bone with
        // weight zero may have any number.
        for (const MeshData::Influence& influence : node.mesh->Data().influences) {
            for (int i = 0; i < 4; ++i) {
                if (influence.weights[i] != 0) ItemAt(node.bones, influence.bones[i], "bone");
            }
        }

        node.bindPoses.assign(node.bones.size(), Mat4(1));
        if (skin.inverseBindMatrices == -1) return;
        const std::vector<Vec4> columns = file.Vectors(skin.inverseBindMatrices, 16);
        if (columns.size() < 4 * node.bones.size()) throw FormatException("a skin has too few bind matrices");
        for (size_t i = 0; i < node.bones.size(); ++i) {
            const Vec4* column = &columns[4 * i];
            node.bindPoses[i] = MirroredMatrix({column[0], column[1], column[2], column[3]});
        }
    }

    void ReadClip(const tinygltf::Animation& animation) {
        using enum AnimationTrack::Property;
        using enum AnimationTrack::Interpolation;
        std::vector<AnimationTrack> tracks;
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const std::string& property = channel.target_path;
            if (property != "translation" && property != "rotation" && property != "scale") continue;
            // The test for -1 comes first because ItemAt would throw on it. A channel for a node
            // outside the scene is passed over.
            if (channel.target_node == -1 || ItemAt(places, channel.target_node, "node") == -1) continue;
            const tinygltf::AnimationSampler& sampler =
                ItemAt(animation.samplers, channel.sampler, "sampler");

            AnimationTrack& track = tracks.emplace_back();
            track.path = paths[places[channel.target_node]];
            file.Charge(track.path.size());
            track.property = property == "translation" ? Position : property == "rotation" ? Rotation : Scale;
            track.interpolation = sampler.interpolation == "STEP" ? Step : Linear;
            for (const Vec4& time : file.Vectors(sampler.input, 1)) track.times.push_back(time.x);
            track.values = file.Vectors(sampler.output, track.property == Rotation ? 4 : 3);
            if (sampler.interpolation == "CUBICSPLINE") {
                // Charged before Straighten allocates. A track of n keys has 3n values, so 24n are
                // charged for the 8n - 7 that it makes.
                file.Charge(KeysPerCurve * std::span(track.values).size_bytes());
                Straighten(track);
            }
            // This can wait until after Straighten because mirroring only flips signs: the curve
            // through mirrored values and tangents is the mirrored curve. Scales stay as they are.
            for (Vec4& value : track.values) {
                if (track.property == Position) value = Vec4(MirroredPoint(value), 0);
                if (track.property == Rotation) value = MirroredRotation(value);
            }
        }
        const std::string name =
            animation.name.empty() ? Format("Clip{0}", model.clips.size()) : animation.name;
        AddClip(name, std::move(tracks));
    }

    // A clip called Door/Open goes to the first node named Door, as Open, with its paths relative
    // to that node. If there is no such node, it stays with the model under its full name.
    void AddClip(const std::string& name, std::vector<AnimationTrack> tracks) {
        const size_t slash = name.find('/');
        const auto owner = slash == std::string::npos
                               ? model.nodes.end()
                               : std::ranges::find(model.nodes, name.substr(0, slash), &Model::Node::name);
        if (owner == model.nodes.end()) {
            model.clips.push_back(std::make_shared<AnimationClip>(name, std::move(tracks)));
            return;
        }
        const std::string prefix = paths[owner - model.nodes.begin()] + "/";
        for (AnimationTrack& track : tracks) {
            // The added slash lets the owner itself pass, and keeps Door2 from counting as below
            // Door. The owner's own path becomes empty, as erase stops at its end.
            if (!(track.path + "/").starts_with(prefix)) {
                throw FormatException(
                    Format("the clip [{0}] moves [{1}], which is not below it", name, track.path));
            }
            track.path.erase(0, prefix.size());
        }
        owner->clips.push_back(std::make_shared<AnimationClip>(name.substr(slash + 1), std::move(tracks)));
    }

    GltfFile& file;
    Model model;
    std::vector<GltfMesh> meshes;
    /// For each node of the file, its index in the model; -1 when it is not in the scene.
    std::vector<int> places;
    /// For each node of the model, the names from the top down to it.
    std::vector<std::string> paths;
};

}  // namespace

Model Model::Read(std::span<const uint8_t> bytes, const FileReader& readFile) {
    GltfFile file(bytes, readFile);
    return ModelReader(file).Read();
}

}  // namespace Tovra
