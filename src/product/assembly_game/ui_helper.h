#pragma once

#include "engine/render/camera.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "product/assembly_game/game_settings.h"

namespace Zarn {

/// Switches the panels and buttons of the game scene.
class UIHelper final : public PimoBehaviourInject {
public:
    static void Describe(Class<UIHelper>& c);

    static inline Ref<UIHelper> Instance;

    void ShowBackButton() { BackButton->SetActive(true); }
    void HideBackButton() { BackButton->SetActive(false); }

    // Where the scene has a results panel, these three show that instead of their own.
    void DissasembleObjShow() { ShowEnd(DissasembleEndObject); }
    void AssembleObjShow() { ShowEnd(AssebleEndObject); }
    void GameEndObjectShow() { ShowEnd(GameEndObject); }

    void DemoAssembleObjShow() { DemoAssembleObj->SetActive(true); }
    /// Goes on to the demonstration of the assembly, in the same scene.
    void DemoAssembleObjOkClick();

    void ShowInstructions() { InstructionsScreen->SetActive(true); }
    void HideInstructions() { InstructionsScreen->SetActive(false); }

    /// The camera of the flights; may be null.
    Camera* MovementCamera() const { return movementCamera.Get(); }

private:
    void OnCreate() override;

    void ShowEnd(const Ref<SceneObject>& panel) {
        (AchievementResult ? AchievementResult : panel)->SetActive(true);
    }

    std::shared_ptr<GameSettings> settings;

    Ref<SceneObject> DemoAssembleObj;
    Ref<SceneObject> InstructionsScreen;
    Ref<SceneObject> HelpButton;
    Ref<SceneObject> WeaponDetailsButton;
    Ref<SceneObject> BackButton;
    Ref<SceneObject> GameEndObject;
    Ref<SceneObject> AssebleEndObject;
    Ref<SceneObject> DissasembleEndObject;
    Ref<SceneObject> AchievementResult;
    /// Looked up when the scene leaves it out, which finds it only while it is active.
    Ref<Camera> movementCamera;
};

}  // namespace Zarn
