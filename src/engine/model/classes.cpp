/*
 * Registers one importer for both glTF file extensions, which loads the file as a Model through
 * the asset source and builds it into the given object.
 */
#include "engine/classes.h"

#include "engine/model/model.h"
#include "engine/scene/scene_file.h"

namespace Tovra {

void RegisterModelClasses() {
    for (const char* extension : {".glb", ".gltf"}) {
        RegisterTemplateImporter(extension,
                                 [](SceneObject& object, AssetSource& source, const std::string& path) {
                                     LoadAsset<Model>(source, path)->Build(object);
                                 });
    }
}

}  // namespace Tovra
