/*
 * Loads a model through an AssetSource and turns its list of nodes into a tree of scene objects.
 * Load hands Read the file's bytes and a reader for files in the same folder. Build makes the
 * objects in a first pass and their clips and renderers in a second, since a bone may be a node
 * that comes later in the list.
 */
#include "engine/model/model.h"

#include "engine/animation/animation.h"
#include "engine/render/renderer.h"

namespace Tovra {
namespace {

void AddClips(SceneObject& object, const Model::Clips& clips) {
    for (const auto& clip : clips) object.GetOrAddComponent<Animation>().AddClip(clip);
}

Renderer& AddRenderer(SceneObject& object, const Model::Node& node,
                      const std::vector<SceneObject*>& objects) {
    if (node.bones.empty()) return object.AddComponent<MeshRenderer>();
    std::vector<Ref<SceneObject>> bones;
    for (const int bone : node.bones) bones.emplace_back(objects[bone]);
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer.SetSkeleton(std::move(bones), node.bindPoses);
    return renderer;
}

}  // namespace

std::shared_ptr<Model> Model::Load(AssetSource& source, const std::string& path) {
    // "weapons/pm/pm.glb" gives "weapons/pm/". Without a '/', rfind gives npos, which wraps to 0
    // when 1 is added, so the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const auto readFile = [&](const std::string& name) { return source.Read(folder + name); };
    return std::make_shared<Model>(Read(source.Read(path), readFile));
}

void Model::Build(SceneObject& root) const {
    std::vector<SceneObject*> objects;
    for (const Node& node : nodes) {
        // `objects` runs parallel to `nodes`, so a parent, being earlier in the list, already has
        // its object here.
        SceneObject& object =
            SceneObject::Create(node.name, node.parent == -1 ? &root : objects[node.parent]);
        object.SetTag(node.tag);
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        objects.push_back(&object);
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        AddClips(*objects[i], nodes[i].clips);
        if (!nodes[i].mesh) continue;
        Renderer& renderer = AddRenderer(*objects[i], nodes[i], objects);
        renderer.SetSharedMesh(nodes[i].mesh);
        renderer.SetSharedMaterials(nodes[i].materials);
    }
    AddClips(root, clips);
}

}  // namespace Tovra
