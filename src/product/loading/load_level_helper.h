#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/scenes.h"
#include "product/prelude.h"

namespace Zarn {

/// The one way in which the application loads a scene, by name or by its place among the built-in ones.
///
/// Every load, additive ones too, first has the container forget its scene-scoped services. The asynchronous
/// forms give null for an unknown scene.
namespace LoadLevelHelper {

void LoadScene(std::string_view sceneName);
void LoadSceneAdditive(std::string_view sceneName);
std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view sceneName);
std::shared_ptr<SceneLoad> LoadSceneAdditiveAsync(std::string_view sceneName);

void LoadScene(int levelIndex);
void LoadSceneAdditive(int levelIndex);
std::shared_ptr<SceneLoad> LoadSceneAsync(int levelIndex);
std::shared_ptr<SceneLoad> LoadSceneAdditiveAsync(int levelIndex);

}  // namespace LoadLevelHelper

/// The top of a scene. When it starts it injects the behaviours below it that begin inactive.
class SceneRoot final : public Behaviour {
public:
    static inline Ref<SceneRoot> Instance;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

}  // namespace Zarn
