/*
 * Checks small components of the product's screens from the outside: a test builds a scene from
 * JSON, calls a handler by its message name or a method directly, and looks at what is shown,
 * playing or returned. Some of the tested state lives longer than a scene, such as the current
 * target and the fact that the mode choice was already opened, so two tests load a second time to
 * see what is kept and what is dropped.
 */
#include "product/shell/small_behaviours.h"

#include "engine/device/app_services.h"
#include "product/shell/stagents_attachements.h"
#include "product/shell/target_info.h"
#include "support/product_fixture.h"

namespace Zarn {
namespace {

using SmallBehaviours = ProductTest;

TEST_F(SmallBehaviours, ATargetGivesItsTextsInThePresentLanguageAndIsForgottenWithItsScene) {
    LoadScreen(R"([{"name": "Target", "components": {"TargetInfo": {
        "textInfo": {"titleMessage": "##close", "titleTextMessage": "##settings", "textMessage": "##cancel"},
        "imageInfo": {"imagesName": ["a", "b"], "sharingImagePath": "shared.png", "targetSize": [4, 3]}}}}])");
    TargetInfoManager& manager = TargetInfoManager::Instance();
    manager.SetCurrentTargetInfo(ComponentAt<TargetInfo>("Target"));
    const Ref<TargetInfo> target = manager.GetCurrentTargetInfo();

    // The language is set after the target was loaded and made current, so its "##" keys have to
    // be looked up no earlier than this: ##close then reads Schließen.
    Service<Localization>().SetCurrentLanguage("German");
    EXPECT_EQ(target->textInfo.TitleMessage(), "Schließen");
    EXPECT_EQ(target->textInfo.TextMessageForSharing(), "Einstellungen\nAbbrechen");
    EXPECT_EQ(target->imageInfo.SharingImagePath(), "shared.png");

    // The manager outlives the scene, so it has to answer with an empty reference once the
    // target's object is gone.
    LoadScreen("[]");
    EXPECT_FALSE(manager.GetCurrentTargetInfo());
}

TEST_F(SmallBehaviours, ButtonsSwapWhatIsShown) {
    LoadScreen(R"([
        {"name": "First", "components": {"MuseumInfoPanel": {"nextPanel": "Last"}}},
        {"name": "Last", "active": false, "components": {"MuseumInfoPanel": {}}},
        {"name": "Swap", "components": {"SwitchState": {"state1": "First", "state2": "Last"}, "SetFullscreen": {}}},
        {"name": "Advertisement", "components": {"HideIfAdsUnavailable": {}}}])");
    EXPECT_FALSE(Shown("Advertisement"));

    // The second pass clicks on Last, which names no nextPanel. It has to stay shown, as nothing
    // would take its place.
    for (const char* panel : {"First", "Last"}) {
        ObjectAt(panel).SendMessage("OnNextButtonClick");
        EXPECT_TRUE(!Shown("First") && Shown("Last")) << panel;
    }
    // The loop above left First hidden, so the first pass brings it back and turns full screen on,
    // and the second undoes both.
    for (const bool swapped : {true, false}) {
        ObjectAt("Swap").SendMessage("ChangeState");
        EXPECT_EQ(std::pair(Shown("First"), Shown("Last")), std::pair(swapped, !swapped));
        ObjectAt("Swap").SendMessage("OnChangeFullscreen");
        EXPECT_EQ(App::IsFullScreen(), swapped);
    }
}

TEST_F(SmallBehaviours, EachAnimationButtonPlaysItsClip) {
    LoadObjects(
        R"([{"name": "Model", "components": {"InfoAnimsPlayer": {"Anim": "."}, "Animation": {"clips": [
        {"name": "shot", "tracks": [{"path": "", "times": [0, 1], "values": [[0, 0, 0, 0], [1, 0, 0, 0]]}]},
        {"name": "charge", "tracks": [{"path": "", "times": [0, 1], "values": [[0, 0, 0, 0], [2, 0, 0, 0]]}]}]}}}])");
    for (const auto& [method, clip] : {std::pair("ShootClick", "shot"), {"ChargeClick", "charge"}}) {
        ObjectAt("Model").SendMessage(method);
        EXPECT_TRUE(ComponentAt<Animation>("Model").IsPlaying(clip)) << method;
    }
}

TEST_F(SmallBehaviours, AnAttachmentKeepsItsNameAndItsClass) {
    SceneObject& object = SceneObject::Create("Holder");
    auto& attachments = object.AddComponent<StagentsAttachements>();
    attachments.AddAttachement("self", object);

    // A taken name is refused, not overwritten, and the next line still finds the first object. A
    // wrong class throws, while an unknown name gives null.
    EXPECT_THROW(attachments.AddAttachement("self", attachments), ArgumentException);
    EXPECT_EQ(attachments.GetAttachement<SceneObject>("self"), &object);
    EXPECT_THROW(attachments.GetAttachement<Component>("self"), InvalidCastException);
    EXPECT_EQ(attachments.GetAttachement("other"), nullptr);
}

TEST_F(SmallBehaviours, TheModeChoiceOpensOnceARun) {
    for (const bool first : {true, false}) {
        // Choice is inactive in the scene, so something has to open it. The second load of the
        // same scene must leave it hidden, which takes a memory outside the scene.
        LoadObjects(R"([{"name": "Choice", "active": false},
                        {"components": {"ShowSelectGameModePanelOnce": {"selectGameModePanel": "Choice"}}}])");
        EXPECT_EQ(Shown("Choice"), first);
    }
}

}  // namespace
}  // namespace Zarn
