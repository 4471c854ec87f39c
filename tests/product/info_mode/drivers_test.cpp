/*
 * Fires a weapon through the state machine and checks what its animation driver does, mostly by
 * comparing the names of the clips that were started. The weapon comes from Load, which builds a
 * scene with a plain, dual or special reload driver as the case asks. Commands go to Machine(),
 * and Played() lets them run out and returns the clips in the order they began, those of the Belt
 * object marked with "#". Other tests look at what the clips cause: hidden objects, spawned
 * flashes, playing speeds, log messages and the cartridge count.
 */
#include "product/info_mode/dual_animations.h"
#include "product/info_mode/firing_fixture.h"

namespace Zarn {
namespace {

using Drivers = FiringTest;

// Serves both as a component name and, with "SpecialReload" added, as the start of another.
const std::string Dual = "InfoModeDualAnimations";
// The inside of a JSON object without its braces, so more fields can be added after a comma. The
// numbers 1 and 2 are the names of clips on the fixture's Belt object.
const std::string Belt = R"("AdditionalAnimation": "Belt", "MinAnimationShoot": 1, "MaxAnimationShoot": 2)";

TEST_F(Drivers, PlayTheirClipsForTwoShotsAndAReload) {
    // In the expected text a bar ends each shot and the reload comes last. A Belt clip that starts
    // together with a weapon clip is listed after it.
    const std::pair<Weapon, std::string> cases[]{
        {{.driverFields = R"("UseInjectionAnim": true)"},
         "Single_Shot1 Ejection_Bullet1|Single_Shot1 Ejection_Bullet2|Reload"},
        {{.driverFields = R"("UseShootReverse": true)"}, "Single_Shot1|Single_Shot1|Reload"},
        {{.machineFields = R"("UsePartialShootAnimations": true)"}, "Single_Shot1|Single_Shot2|Reload"},
        {{"InfoModeAnimationsSplitted", R"("UseDoubleAnimations": true, "UseTripleReload": true)"},
         "Single_Shot1_1 Single_Shot1_2|Single_Shot2_1 Single_Shot2_2|Reload_1 Reload_2 Reload_3"},
        {{Dual, Belt + R"(, "AdditionalAnimationUsesDoubleReload": true)"},
         "Single_Shot1 #1|Single_Shot1 #2|Reload #Reload #Reload2"},
        {{Dual,
          Belt +
              R"(, "duplicateAdditionalAnimations": "Other;Rel", "AdditionalAnimationDisallowStandardReload": true)"},
         "Single_Shot1 #1|Single_Shot1 #2|Reload #Reload"},
        {{Dual + "SpecialReload", Belt}, "Single_Shot1 #1|Single_Shot1 #2|Reload1 #Reload Reload2 Reload3"},
    };
    for (const auto& [weapon, clips] : cases) {
        Load(weapon);
        // The second magazine must go like the first.
        for (int magazine = 0; magazine < 2; ++magazine) {
            std::string seen;
            for (int shot = 0; shot < 2; ++shot) {
                Machine().ShootClick();
                // Played() settles first, so each shot has ended before the next click. A click
                // that came earlier would be refused.
                seen += Played() + "|";
            }
            // Two of three cartridges are spent. The second pass can reach 1 again only if the
            // reload filled the magazine back to 3.
            EXPECT_EQ(Machine().CurrentBullets(), 1);
            Machine().Reload();
            EXPECT_EQ(seen + Played(), clips);
        }
    }
}

TEST_F(Drivers, APreparedShotLetsGoOfTheTriggerOnceWheneverItIsReleased) {
    for (const Weapon& weapon : {Weapon{}, Weapon{Dual, Belt}}) {
        // Clips last 6 frames of 1/60 s, so releases after 0 to 19 frames fall in the start clip,
        // in the shot and after both have ended at frame 12.
        for (int held = 0; held < 20; ++held) {
            Load({weapon.driver, weapon.driverFields, R"("UsePrepareSingleShotAnimations": true)"});
            Machine().ShootHold();
            Step(held);
            Machine().ShootRelease();
            // The dual driver adds its Belt clip to the same shot. Taking out " #1" with its
            // leading space lets both drivers share one expectation.
            EXPECT_EQ(Replace(Played(), " #1", ""), "Single_Shot_Start Single_Shot1 Single_Shot_End") << held;
        }
    }
}

TEST_F(Drivers, TheDualDriverWrapsItsNumbersAndMovesItsDetails) {
    // Three cartridges against Belt numbers 1 to 2 force a wrap. Links gets a clip "1" but none
    // for 2, and Rounds is to go out with the last bullet.
    Load(
        {.driver = Dual,
         .driverFields =
             Belt +
             R"(, "SubAnimators": ["Links"], "UseDoubleAnimations": true, "ObjectToHideOnLastBullet": "Rounds")",
         .children =
             R"(, {"name": "Links", "children": [{"name": "A", "children": [{"name": "B"}]}], "components": {
              "InfoModeSubAnimators": {"Anim": ".", "HidingLogicInverse": true, "maxAllowedAnimation": 1},
              "Animation": {)" +
             Clips("1 Idle") + "}}}"});
    Machine().SetMultyShot();
    Machine().ShootHold();
    // The stretches without "#" stand for the weapon's own clips, so the pattern pins the Belt
    // order to 1, 2, 1 and allows no fourth number.
    EXPECT_THAT(Played(), testing::MatchesRegex("[^#]*#1[^#]*#2[^#]*#1[^#]*Automatic_Shooting_End"));
    Machine().ShootRelease();
    // Of the two steps in its range, the first hides nothing.
    EXPECT_TRUE(ObjectAt("Weapon/Links/A").ActiveSelf());
    EXPECT_FALSE(ObjectAt("Weapon/Links/A/B").ActiveSelf());
    EXPECT_FALSE(ObjectAt("Weapon/Rounds").ActiveSelf());

    Machine().Reload();
    Settle();
    // The reload must undo both kinds of hiding, the step by step one and the one for the last
    // bullet.
    EXPECT_TRUE(ObjectAt("Weapon/Links/A/B").ActiveSelf());
    EXPECT_TRUE(ObjectAt("Weapon/Rounds").ActiveSelf());
}

TEST_F(Drivers, AMissingStartOrEndClipIsLoggedAndSkipped) {
    // The driver plays on Other, which has Single_Shot1 and nothing else, so the start and end
    // clips are missing there.
    Load(
        {.driver = Dual,
         .driverFields = Belt + R"(, "Anim": "Other")",
         .machineFields = R"("CanBeMulty": false, "UsePrepareSingleShotAnimations": true)",
         .children = R"(, {"name": "Other", "components": {"Animation": {)" + Clips("Single_Shot1") + "}}}"});
    Machine().ShootHold();
    Machine().ShootRelease();
    // The fixture listens to Weapon and Belt but not to Other, so the shot shows up here by its
    // Belt clip alone. The cartridge is spent all the same.
    EXPECT_EQ(Played(), "#1");
    EXPECT_EQ(Machine().CurrentBullets(), 2);
    EXPECT_EQ(log.Take("Single_Shot_Start is missing!"), 1);
    EXPECT_EQ(log.Take("Single_Shot_End is missing!"), 1);
}

TEST_F(Drivers, SlowMotionReachesTheRunningClipAndThoseThatFollow) {
    Load({Dual,
          Belt +
              R"(, "defaultAnimSpeed": 2, "animModifiers": [{"name": "Reload;#2", "speedMultiplier": 3}])"});
    // Current() is dereferenced, so a clip must be running on the object when this is called.
    const auto speed = [&](const char* path) { return ComponentAt<Animation>(path).Current()->Speed(); };
    Machine().ShootClick();
    Machine().SetSpeed(0.25f);
    // A clip that is already running takes the given speed as it is, without defaultAnimSpeed:
    // 0.25, not 0.5.
    EXPECT_EQ(speed("Weapon"), 0.25f);
    Machine().SpeedEvent();
    // SpeedEvent puts the running clip back to 1, yet the slow motion stays set, as the next shot
    // shows.
    EXPECT_EQ(speed("Weapon"), 1);
    Settle();

    Machine().ShootClick();
    // A new shot multiplies: 0.25 * 2 = 0.5 on the weapon, and 0.25 * 2 * 3 = 1.5 on the Belt,
    // because "#2" is in the modifier's list.
    EXPECT_EQ(speed("Weapon"), 0.5f);
    EXPECT_EQ(speed("Weapon/Belt"), 1.5f);
    Settle();
    Machine().Reload();
    // For the reload defaultAnimSpeed does not count: 0.25 * 3 = 0.75 on the weapon. The list
    // names "Reload" but not "#Reload", so the Belt stays at 0.25.
    EXPECT_EQ(speed("Weapon"), 0.75f);
    EXPECT_EQ(speed("Weapon/Belt"), 0.25f);
    ComponentAt<InfoModeDualAnimations>("Weapon").SetSpeed(2, true);
    // Here both running clips come to 2 * 2 = 4, and the reload's factor of 3 has no part in it.
    EXPECT_EQ(speed("Weapon"), 4);
    EXPECT_EQ(speed("Weapon/Belt"), 4);
}

TEST_F(Drivers, EffectsFireOnceAtTheirFrameAndCountOnEveryVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        // The name is a list split at semicolons, of which Single_Shot1 is the entry that gets
        // played. The null among the objects has to be passed over.
        Load({.driverFields = R"("animModifiers": [{"name": "Other;Single_Shot1", "activitys": [
            {"frames": [1], "activityType": "SpawnShot"},
            {"frames": [2], "bulletsLeft": [2], "activityType": "StagentsHide", "objects": ["Rounds", null]}]}])"});
        for (int shot = 1; shot <= 2; ++shot) {
            // The hiding waits for 2 bullets left. During the first shot the count is still 3, so
            // Rounds must be in sight when the second begins.
            EXPECT_TRUE(ObjectAt("Weapon/Rounds").ActiveSelf());
            Machine().ShootClick();
            Settle();
            EXPECT_EQ(Count("Flash"), shot);
        }
        EXPECT_FALSE(ObjectAt("Weapon/Rounds").ActiveSelf());
    }
    // The last part of the trigger is not a number, which has to end in one log message.
    Machine().AnimFrameTrigger(";Single_Shot1;soon");
    EXPECT_EQ(log.Take("Bad animation trigger"), 1);
}

TEST_F(Drivers, NeitherTheEndOfABurstNorALateReleaseCutsOffAReload) {
    for (const Weapon& weapon : {Weapon{.driverFields = R"("UseTripleAnimations": true)"},
                                 Weapon{Dual, Belt + R"(, "UseTripleAnimations": true)"}}) {
        for (const bool automatic : {false, true}) {
            Load({weapon.driver, weapon.driverFields, R"("UsePrepareSingleShotAnimations": true)"});
            if (automatic) Machine().SetMultyShot();
            Machine().ShootHold();
            // The trigger stays held while the shot or burst runs out. The limit of 100 frames
            // keeps a machine that goes on acting from hanging the test.
            for (int frame = 0; frame < 100 && Machine().IsActing(); ++frame) Step();
            Machine().Reload();
            // The release comes in the same frame as the reload, before the CompleteReload event
            // at 0.05 s. A reload cut off here would leave the count below 3.
            Machine().ShootRelease();
            Settle();
            EXPECT_EQ(Machine().CurrentBullets(), 3) << weapon.driver << automatic;
        }
    }
}

TEST_F(Drivers, TheSpecialReloadKeepsItsLaterPartsInProportionToTheSlowMotion) {
    Load({Dual + "SpecialReload", Belt + R"(, "SpecialReloadsSpeed": 2)"});
    Machine().SetSpeed(0.02f);
    Machine().Reload();
    Animation& anim = ComponentAt<Animation>("Weapon");
    EXPECT_EQ(anim.Current()->Clip().Name(), "Reload1");
    EXPECT_FLOAT_EQ(anim.Current()->Speed(), 0.02f);
    // The first part lasts 5 s at 1/50, each of the others 2.5 s at twice that.
    for (const char* part : {"Reload2", "Reload3"}) {
        // Waiting 5.1 s lands 0.1 s into Reload2, and 2.5 s more lands 0.1 s into Reload3, which
        // leaves room for rounding to whole frames.
        StepSeconds(part == std::string("Reload2") ? 5.1 : 2.5);
        EXPECT_EQ(anim.Current()->Clip().Name(), part);
        EXPECT_FLOAT_EQ(anim.Current()->Speed(), 0.04f) << part;
    }
}

TEST_F(Drivers, TheSpecialReloadPlaysOneSetOfPartsInAutomaticMode) {
    Load({Dual + "SpecialReload", Belt});
    Machine().SetMultyShot();
    Machine().Reload();
    // The reload is ordered in the same frame as the mode switch and is accepted. Reload_Automatic
    // exists among the clips but is not used.
    EXPECT_EQ(Played(), "Switch_Automatic_Shooting Reload1 #Reload Reload2 Reload3");
}

}  // namespace
}  // namespace Zarn
