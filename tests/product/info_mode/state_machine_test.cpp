#include "engine/ui/graphics/text.h"
#include "product/info_mode/firing_fixture.h"

namespace Zarn {
namespace {

using StateMachine = FiringTest;

TEST_F(StateMachine, CountsAShotWhenItsClipsHaveEndedAndRefusesCommandsMeanwhile) {
    Load({.driverFields = R"("UseDoubleAnimations": true)"});
    Machine().ShootClick();
    for (int frame = 0; frame < 11; ++frame) {
        Machine().ShootClick();
        Machine().Reload();
        Machine().SetMultyShot();
        Step();
    }
    EXPECT_EQ(ComponentAt<Text>("Weapon/Count").GetText(), "3/3");
    EXPECT_EQ(Played(), "Single_Shot1 Single_Shot2");
    EXPECT_EQ(ComponentAt<Text>("Weapon/Count").GetText(), "2/3");

    Resolve<UISettings>()->SetUiLocked(true);
    Machine().ShootClick();
    Machine().Reload();
    EXPECT_EQ(Played(), "");
}

TEST_F(StateMachine, AutomaticFireSpendsOneCartridgeForEachFlash) {
    Load({.driverFields = R"("UseDoubleAnimations": true)"});
    Machine().SetMultyShot();
    EXPECT_TRUE(ObjectAt("Weapon/Single").ActiveSelf());
    EXPECT_FALSE(ObjectAt("Weapon/Multy").ActiveSelf());
    Machine().ShootClick();
    EXPECT_EQ(Played(),
              "Switch_Automatic_Shooting Automatic_Shooting_Start Automatic_Shooting1 Automatic_Shooting2 "
              "Automatic_Shooting_End");
    EXPECT_EQ(Machine().CurrentBullets(), 2);

    Machine().ShootHold();
    Settle();
    EXPECT_EQ(Machine().CurrentBullets(), 0);
    EXPECT_EQ(Count("Flash"), 3);
}

TEST_F(StateMachine, HurriedTapsNeverRunTwoBurstsAtOnce) {
    for (int gap = 1; gap < 25; ++gap) {
        Load({.driverFields = R"("UseDoubleAnimations": true, "UseTripleAnimations": true)",
              .machineFields = R"("BulletsCount": 50)"});
        Machine().SetMultyShot();
        for (int tap = 0; tap < 8; ++tap) {
            Machine().ShootHold();
            Step(1 + gap % 3);
            Machine().ShootRelease();
            Step(gap);
        }
        Settle();
        EXPECT_EQ(Count("Flash"), 50 - Machine().CurrentBullets()) << gap;
        EXPECT_FALSE(Machine().IsActing());
    }
}

TEST_F(StateMachine, OffersAReloadOnlyWhileEmptyAndCopesWithFewerVisibleCartridges) {
    Load({.machineFields = R"("StartFull": false, "MustReloadEmpty": true, "CanBeMulty": false,
                              "UseHidingBulletSystem": true, "BulletsObject": "Rounds")"});
    EXPECT_FALSE(ObjectAt("Weapon/Multy").ActiveSelf());
    Machine().ShootClick();
    EXPECT_EQ(Played(), "");

    for (int magazine = 0; magazine < 2; ++magazine) {
        EXPECT_TRUE(ObjectAt("Weapon/Reload").ActiveSelf());
        Machine().Reload();
        Settle();
        for (const int visible : {2, 1, 0}) {
            EXPECT_FALSE(ObjectAt("Weapon/Reload").ActiveSelf());
            Machine().ShootClick();
            Settle();
            EXPECT_EQ(ObjectAt("Weapon/Rounds/1").ActiveSelf(), visible >= 1);
            EXPECT_EQ(ObjectAt("Weapon/Rounds/2").ActiveSelf(), visible >= 2);
        }
    }
}

TEST_F(StateMachine, ADemonstrationFiresAndReloadsByItself) {
    Load({.machineFields = R"("isDemo": true)"});
    EXPECT_THAT(Played(), testing::ContainsRegex("Reload .*Automatic_Shooting1"));
}

}  // namespace
}  // namespace Zarn
