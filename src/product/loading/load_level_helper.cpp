/*
 * Turns a scene name or a built-in index into the name that the engine loads by, and hands it to a
 * plain, additive or asynchronous load. Both Prepare overloads log and reset the scene-scoped
 * services before that load begins, so a new entry point has to go through one of them.
 * SceneRoot's start is separate work on the objects below it.
 */
#include "product/loading/load_level_helper.h"

#include "engine/core/strings.h"
#include "framework/di/lifetimes.h"
#include "framework/di/pimo_behaviour_inject.h"

namespace Zarn {
namespace LoadLevelHelper {
namespace {

void BeforeLevelLoading(std::string_view sceneName) {
    Log::Info("loading scene [{0}]", sceneName);
    LifetimeExternalControll::Reset();
}

/// These two give the name for the engine.
std::string Prepare(std::string_view sceneName) {
    BeforeLevelLoading(sceneName);
    return ToLower(sceneName);
}

std::string Prepare(int levelIndex) {
    const std::string label = Format("idx {0}", levelIndex);
    BeforeLevelLoading(label);
    const std::vector<std::string>& scenes = Assets::BuiltIn().ScenePaths();
    // The signed size keeps the comparison with an int right. An index outside the list, such as
    // -1, leaves the label "idx -1" to go to the engine as the name.
    const bool listed = levelIndex >= 0 && levelIndex < std::ssize(scenes);
    return listed ? std::string(Assets::NameOf(scenes[levelIndex])) : label;
}

}  // namespace

void LoadScene(std::string_view sceneName) { Scenes::Load(Prepare(sceneName)); }
void LoadSceneAdditive(std::string_view sceneName) { Scenes::Load(Prepare(sceneName), LoadMode::Additive); }
std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view sceneName) {
    return Scenes::LoadAsync(Prepare(sceneName));
}
std::shared_ptr<SceneLoad> LoadSceneAdditiveAsync(std::string_view sceneName) {
    return Scenes::LoadAsync(Prepare(sceneName), LoadMode::Additive);
}

void LoadScene(int levelIndex) { Scenes::Load(Prepare(levelIndex)); }
void LoadSceneAdditive(int levelIndex) { Scenes::Load(Prepare(levelIndex), LoadMode::Additive); }
std::shared_ptr<SceneLoad> LoadSceneAsync(int levelIndex) { return Scenes::LoadAsync(Prepare(levelIndex)); }
std::shared_ptr<SceneLoad> LoadSceneAdditiveAsync(int levelIndex) {
    return Scenes::LoadAsync(Prepare(levelIndex), LoadMode::Additive);
}

}  // namespace LoadLevelHelper

void SceneRoot::OnStart() {
    // Inactive objects have to be asked for, since they are the ones meant here.
    for (auto* initializer :
         Instance->Object().GetComponentsInChildren<InactiveInitializer>(Inactive::Include)) {
        initializer->OnInit();
    }
}

}  // namespace Zarn
