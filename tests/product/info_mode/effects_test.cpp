/*
 * Checks what a shot leaves in the scene and the small controls beside the weapon: spent cases,
 * flashes, sounds, flying bullets, holes in a target, the X-ray view, speed controls and timed
 * objects. Tests with a weapon add components or children to the fixture's one through Load; the
 * last two build a scene of their own with LoadObjects. Lifetimes are checked by stepping to just
 * before and just after the expected end, then looking for components that are still live.
 */
#include "engine/audio/audio_source.h"
#include "product/info_mode/effect_timers.h"
#include "product/info_mode/firing_fixture.h"
#include "product/info_mode/flying_bullet.h"
#include "product/info_mode/speed_controls.h"
#include "product/info_mode/timer_manager.h"

namespace Zarn {
namespace {

using Effects = FiringTest;

// Starts with a comma because Load pastes it behind its own components. Slug is both the template
// that gets copied and the place it is fired from.
const std::string Shooter = R"(, "InfoModeBullerShooter": {"BulletToSpawn": "Slug", "ShootingSource": "Slug",
                                                          "BulletSpeed": 60, "BulletSpeedInput": "Speed"})";
// "fast" cannot be read as a number, so tests that leave it in place get the BulletSpeed of 60.
const std::string SpeedInput = R"(, {"name": "Speed", "components": {"TextInput": {"text": "fast"}}})";

TEST_F(Effects, CasesAndShotSoundsFollowTheSpeedAndLeaveNothingBehind) {
    Load({.machineFields = R"("sounds": ".")",
          .components =
              R"(, "InfoModeSoundsPlayer": {"ShotsOtherSource": true, "ShotSounds": ["sounds/tap_1.wav"]})"});
    Machine().SetSpeed(0.25f);
    Machine().SpawnBullets();
    Machine().SpawnShoot();
    Machine().PlayShootSound();
    Machine().PlayShootSound();
    // The second shot sound must not replace the first, so two sources live side by side.
    ASSERT_EQ(Scenes::FindComponents<AudioSource>().size(), 2);
    EXPECT_EQ(Scenes::FindComponent<AudioSource>()->Pitch(), 0.25f);

    // The case appeared at 0.25, where its 0.1 s clip would be over after 0.4 s. At 0.05 it needs
    // 2 s, so finding it after 1.9 s shows that the new speed reached it.
    Machine().SetSpeed(0.05f);
    StepSeconds(1.9);
    EXPECT_EQ(Count("Case"), 1);
    StepSeconds(0.3);
    // 1.9 + 0.3 = 2.2 s is past the 2 s that the clip takes.
    EXPECT_EQ(Count("Case"), 0);
    StepSeconds(8);
    EXPECT_EQ(Count("Flash"), 0);
    EXPECT_FALSE(Scenes::FindComponent<AudioSource>());
}

TEST_F(Effects, ABulletFliesAtTheTypedOrTheUsualSpeedUntilItIsOutOfRange) {
    Load({.components = Shooter,
          .children = SpeedInput + R"(, {"name": "Slug", "active": false, "rotation": [0, 90, 0],
                                         "components": {"InfoModeFlyingBullet": {"distanceToLive": 50}}})"});
    // Ten frames of 1/60 s at 60 units a second make 10 units, and at 120 they make 20. Slug is
    // turned by 90 degrees about y, so it flies along x.
    for (const auto& [text, distance] : {std::pair{"fast", 10}, {"120", 20}}) {
        ComponentAt<TextInput>("Weapon/Speed").SetText(text);
        Machine().SpawnShoot();
        Step(10);
        EXPECT_LT(glm::distance(Scenes::FindComponent<InfoModeFlyingBullet>()->Object().Position(),
                                Vec3(distance, 0, 0)),
                  0.01);
        // At 60 units a second the limit of 50 is passed after about 0.83 s, within the 1.5 s of
        // Settle.
        Settle();
        EXPECT_FALSE(Scenes::FindComponent<InfoModeFlyingBullet>());
    }
}

TEST_F(Effects, TheTargetTakesAHoleForEachBullet) {
    Load({.components = Shooter,
          .children =
              SpeedInput +
              R"(, {"name": "Target", "template": "templates/weapon/target.tovra", "position": [9, 0, 0]},
              {"name": "Slug", "active": false, "rotation": [0, 90, 0],
               "components": {"RigidBody": {"mass": 0.001}, "InfoModeFlyingBullet": {"DecalToSpawn": "Target/Hole"}}})"});
    // Both bullets leave from the same place in the same frame, and still each must make a hole of
    // its own.
    Machine().SpawnShoot();
    Machine().SpawnShoot();
    Settle();
    EXPECT_FALSE(Scenes::FindComponent<InfoModeFlyingBullet>());
    const auto holes = ObjectAt("Weapon/Target").GetComponentsInChildren<RandomTextureForDecal>();
    ASSERT_EQ(holes.size(), 2);
    // The target stands at x = 9 and the hole sits at 8.95, on the side the bullet came from.
    EXPECT_NEAR(holes[0]->Object().Position().x, 8.95, 0.01);
    // Holes do not stay for good. The loop passes 1000 * 0.3 = 300 s in coarse steps to outlast
    // them.
    for (int i = 0; i < 1000; ++i) engine->Step(0.3, false);
    EXPECT_FALSE(Scenes::FindComponent<RandomTextureForDecal>());
}

TEST_F(Effects, TheXRayViewSwapsTaggedMaterialsAndTheBackgroundAndBringsThemBack) {
    // Makes an object that has its tag for a name. Text given in more goes before the renderer and
    // must bring its own trailing comma.
    const auto part = [](const std::string& tag, const std::string& more = "") {
        return R"(, {"name": ")" + tag + R"(", "tag": ")" + tag + R"(", "components": {)" + more +
               R"("MeshRenderer": {"materials": [{"name": "own"}]}}})";
    };
    Load({.machineFields = R"("xRays": ".")",
          .components = R"(, "InfoModeXRaysToggle": {"OrbitViewCameraObject": "Eye"},
              "XRaysMaterial": {"XRayInnerMaterial": [{"name": "inner"}], "XRayOuterMaterial": [{"name": "outer"}]})",
          .children = part("InnerXRay1") + part("OuterXRay") + part("Plain") +
                      part("Spent", R"("XRaysPrefabHelper": {},)") +
                      R"(, {"name": "Eye", "children": [{"name": "Plane"}]})"});
    // The names stand in the order InnerXRay1, OuterXRay, Plain, Spent. The digit does not keep
    // the first from counting as inner, Plain keeps its own material, and Spent turns outer
    // through its helper component although its tag is no X-ray tag. The second toggle must bring
    // back all four.
    for (const std::string wanted : {"inner outer own outer ", "own own own own "}) {
        Machine().ToggleXRays();
        std::string seen;
        for (const Renderer* renderer : Renderer::AllLive())
            seen += renderer->SharedMaterials()[0]->name + " ";
        EXPECT_EQ(seen, wanted);
        // The plane behind the weapon is hidden just while the X-ray view is on.
        EXPECT_EQ(ObjectAt("Weapon/Eye/Plane").ActiveSelf(), !Machine().IsXray());
    }
}

TEST_F(Effects, TheSpeedButtonGoesRoundItsList) {
    Load({.components = R"(, "AnimationSpeedSet": {"SpeedValues": [1, 0.5, 0.02], "text": "Count"})"});
    // The weapon starts at the first value, so the first click goes to 0.5 and the third wraps
    // back to 1. Values below 1 are shown as fractions: 0.02 becomes 1/50.
    for (const auto& [text, speed] : {std::pair{"1/2", 0.5f}, {"1/50", 0.02f}, {"1", 1}}) {
        ComponentAt<AnimationSpeedSet>("Weapon").OnClick();
        EXPECT_EQ(ComponentAt<Text>("Weapon/Count").GetText(), text);
        EXPECT_EQ(Machine().AnimationSpeed(), speed);
    }
}

TEST_F(Effects, TheSpeedSliderCountsInPercent) {
    Load({.children = R"(, {"name": "Speed", "components": {"AnimationSpeedSlider": {"SpeedSlider": "."},
              "Slider": {"maxValue": 100, "onValueChanged": {"target": ".", "method": "OnValueChanged"}}}})"});
    // The value travels through the slider's onValueChanged to the machine: 25 / 100 = 0.25.
    ComponentAt<Slider>("Weapon/Speed").SetValue(25);
    EXPECT_EQ(Machine().AnimationSpeed(), 0.25f);
}

TEST_F(Effects, TimedObjectsGoOutAWhileAfterEachShowing) {
    LoadObjects(R"([{"name": "Gun", "components": {"Shoot": {"fire": "Fire"}}}, {"name": "Fire"},
                    {"name": "Sphere", "active": false, "components": {"SphereControl": {}}}])");
    // Fire is active in the scene as loaded. This first frame gives Shoot the chance to hide it
    // before the loop checks.
    Step();
    for (int shot = 0; shot < 2; ++shot) {
        EXPECT_FALSE(ObjectAt("Fire").ActiveSelf());
        ComponentAt<Shoot>("Gun").OnShoot();
        ObjectAt("Sphere").SetActive(true);
        // Adds the two active flags after 0.8, 1.6 and 2.4 s: both shown, then one, then none. The
        // second round proves that the timers start afresh on a new showing.
        for (const int showing : {2, 1, 0}) {
            StepSeconds(0.8);
            EXPECT_EQ(ObjectAt("Fire").ActiveSelf() + ObjectAt("Sphere").ActiveSelf(), showing);
        }
    }
}

TEST_F(Effects, TheTimerShowsTwoDigitsOfMinutesAndTwoOfSeconds) {
    LoadObjects(
        R"([{"name": "Timer", "components": {"TimerManager": {"Digits": ["0", "1", "2", "3"]}}, "children": [
        {"$each": [0, 1, 2, 3], "$as": "n", "name": "${n}", "components": {"Text": {}, "TimeEntity": {"TimeText": "."}}}]}])");
    // 754.9 s loses its fraction and gives 12 minutes and 34 seconds. 6000 s are 100 minutes, of
    // which the first two digits are shown, followed by 00.
    for (const auto& [seconds, wanted] : {std::pair{0.0f, "0000"}, {754.9f, "1234"}, {6000, "1000"}}) {
        ComponentAt<TimerManager>("Timer").SetTime(seconds);
        std::string digits;
        for (const Text* text : Scenes::FindComponents<Text>()) digits += text->GetText();
        EXPECT_EQ(digits, wanted);
    }
}

}  // namespace
}  // namespace Zarn
