#pragma once

#include "engine/assets/asset_source.h"
#include "engine/core/value.h"
#include "engine/scene/scenes.h"

// Scene files and templates; docs/scenes.md gives the format. Errors are FormatExceptions that name the file,
// the object and the field, and leave nothing behind.
namespace Tovra {

/// Builds the objects of a scene file, dormant. Its assets come from `source`, or else the built-in content.
std::unique_ptr<Scene> BuildScene(AssetSource& source, const std::string& path);
/// The same, in an open batch, which it closes: what the assets left under way goes on until it is finished.
std::unique_ptr<Scene> BuildScene(AssetSource& source, const std::string& path, AssetBatch& batch);

/// Builds a template of the built-in content below `parent`, or at the top of the active scene, and wakes it.
SceneObject& Instantiate(const std::string& path, SceneObject* parent = nullptr, Value parameters = {});
/// The same for a template of a package.
SceneObject& Instantiate(AssetSource& source, const std::string& path, SceneObject* parent, Value parameters);

/// Gives `object`, which is dormant, the components and children that a file of another format stands for.
using TemplateImporter = void (*)(SceneObject& object, AssetSource& source, const std::string& path);

/// Lets files with that extension (".glb") be used as templates.
void RegisterTemplateImporter(std::string_view extension, TemplateImporter importer);

}  // namespace Tovra
