/*
 * Sets up the game scene's panels and buttons for the play type once, at creation, and then
 * switches them when other classes ask through Instance. It also holds the movement camera, which
 * it offers to the info markers as their fallback.
 */
#include "product/assembly_game/ui_helper.h"

#include "framework/info_markers/marker_labels.h"
#include "product/assembly_game/action_starter.h"
#include "product/info_mode/objects_finder.h"

namespace Zarn {

void UIHelper::Describe(Class<UIHelper>& c) {
    c.Name("Zarn.StateSystem.UI.UIHelper");
    c.Inject<&UIHelper::settings>("settings");
    c.Field<&UIHelper::DemoAssembleObj>("DemoAssembleObj");
    c.Field<&UIHelper::InstructionsScreen>("InstructionsScreen");
    c.Field<&UIHelper::HelpButton>("HelpButton");
    c.Field<&UIHelper::WeaponDetailsButton>("WeaponDetailsButton");
    c.Field<&UIHelper::BackButton>("BackButton");
    c.Field<&UIHelper::GameEndObject>("GameEndObject");
    c.Field<&UIHelper::AssebleEndObject>("AssebleEndObject");
    c.Field<&UIHelper::DissasembleEndObject>("DissasembleEndObject");
    c.Field<&UIHelper::AchievementResult>("AchievementResult");
    c.Field<&UIHelper::movementCamera>("MovementCamera");
    c.Method<&UIHelper::DemoAssembleObjOkClick>("DemoAssembleObjOkClick");
}

void UIHelper::OnCreate() {
    PimoBehaviourInject::OnCreate();
    Instance = this;
    // The method is subscribed, not its present result, so the markers also get a camera that the
    // lookup below finds later.
    InfoMarkersSceneManager::FallbackCamera.Subscribe(this, &UIHelper::MovementCamera);

    const auto hide = [](const Ref<SceneObject>& button) {
        // A scene may leave a button out here. The Show and Hide methods make no such check, so a
        // scene that uses them must assign their objects.
        if (button) button->SetActive(false);
    };
    const GamePlayType type = settings->gamePlayType();
    if (IsDemonstration(type)) {
        hide(BackButton);
        hide(HelpButton);
    }
    // A demonstration of type DemoDissasemble thus loses the back and help buttons but keeps this
    // one.
    if (!IsTraining(type) && type != GamePlayType::DemoDissasemble) hide(WeaponDetailsButton);

    // A camera assigned in the scene wins over the lookup. If that finds nothing either,
    // MovementCamera stays null, which callers have to expect.
    if (movementCamera) return;
    if (const SceneObject* found = ObjectsFinder::FindMovementCamera())
        movementCamera = found->GetComponent<Camera>();
}

void UIHelper::DemoAssembleObjOkClick() {
    ActionStarter::Instance->StartDemoAssemble();
    DemoAssembleObj->SetActive(false);
}

}  // namespace Zarn
