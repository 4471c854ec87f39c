/*
 * Checks the rules the state machine keeps between command and animation: when a cartridge counts
 * as gone, which commands are refused, which buttons are offered and what a magazine of another
 * size changes. Commands go in through Machine(), time passes through Step, Settle or Played, and
 * the results are read from the counter text, the bullet count, the visible cartridges and the
 * number of flashes. The text and the bullet count are read apart, because the text drops when the
 * round leaves and the count when the clips have ended.
 */
#include "engine/ui/graphics/text.h"
#include "product/info_mode/firing_fixture.h"
#include "product/info_mode/scene_states.h"

namespace Zarn {
namespace {

using StateMachine = FiringTest;

TEST_F(StateMachine, ShowsARoundGoneWhenItLeavesCountsItWhenItsClipsHaveEndedAndRefusesCommandsMeanwhile) {
    Load({.driverFields = R"("UseDoubleAnimations": true)"});
    Machine().ShootClick();
    EXPECT_EQ(ComponentAt<Text>("Weapon/Count").GetText(), "3/3");
    // A shot is two clips of 6 frames here, so frame 11 falls in the second clip, just before the
    // end at 12. Each frame also tries three commands that must have no effect.
    for (int frame = 0; frame < 11; ++frame) {
        Machine().ShootClick();
        Machine().Reload();
        Machine().SetMultyShot();
        Step();
    }
    // The second clip begins with the flash.
    EXPECT_EQ(ComponentAt<Text>("Weapon/Count").GetText(), "2/3");
    EXPECT_EQ(Machine().CurrentBullets(), 3);
    // Two clips and no more: none of the clicks, reloads or mode changes was kept for later.
    EXPECT_EQ(Played(), "Single_Shot1 Single_Shot2");
    EXPECT_EQ(ComponentAt<Text>("Weapon/Count").GetText(), "2/3");
    EXPECT_EQ(Machine().CurrentBullets(), 2);

    // Once the shot is over the machine would accept commands again, so it is the lock that stops
    // these two.
    Resolve<UISettings>()->SetUiLocked(true);
    Machine().ShootClick();
    Machine().Reload();
    EXPECT_EQ(Played(), "");
}

TEST_F(StateMachine, AutomaticFireSpendsOneCartridgeForEachFlash) {
    Load({.driverFields = R"("UseDoubleAnimations": true)"});
    Machine().SetMultyShot();
    // The button on show is the one for the mode that is not in use.
    EXPECT_TRUE(ObjectAt("Weapon/Single").ActiveSelf());
    EXPECT_FALSE(ObjectAt("Weapon/Multy").ActiveSelf());
    Machine().ShootClick();
    // A click in automatic mode runs a whole burst for one cartridge. Its two shooting clips
    // belong to the same round, so the count drops by one.
    EXPECT_EQ(Played(),
              "Switch_Automatic_Shooting Automatic_Shooting_Start Automatic_Shooting1 Automatic_Shooting2 "
              "Automatic_Shooting_End");
    EXPECT_EQ(Machine().CurrentBullets(), 2);

    // The trigger is not let go, so the burst ends when the other two rounds are spent. With the
    // click before, that makes three flashes.
    Machine().ShootHold();
    Settle();
    EXPECT_EQ(Machine().CurrentBullets(), 0);
    EXPECT_EQ(Count("Flash"), 3);
}

TEST_F(StateMachine, HurriedTapsNeverRunTwoBurstsAtOnce) {
    // Presses last 1 to 3 frames, shorter than one clip, and the pauses run from 1 to 24 frames,
    // so new taps land in many different places of a burst.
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
        // Two bursts running together would give flashes without a matching cartridge, or the
        // reverse.
        EXPECT_EQ(Count("Flash"), 50 - Machine().CurrentBullets()) << gap;
        EXPECT_FALSE(Machine().IsActing());
    }
}

TEST_F(StateMachine, OffersAReloadOnlyWhileEmptyAndCopesWithFewerVisibleCartridges) {
    // The magazine starts empty and takes three rounds, but Rounds has just two cartridges to
    // show.
    Load({.machineFields = R"("StartFull": false, "MustReloadEmpty": true, "CanBeMulty": false,
                              "UseHidingBulletSystem": true, "BulletsObject": "Rounds")"});
    EXPECT_FALSE(ObjectAt("Weapon/Multy").ActiveSelf());
    // With nothing in the magazine, a click must not start a clip.
    Machine().ShootClick();
    EXPECT_EQ(Played(), "");

    for (int magazine = 0; magazine < 2; ++magazine) {
        EXPECT_TRUE(ObjectAt("Weapon/Reload").ActiveSelf());
        Machine().Reload();
        Settle();
        // Counts the rounds left after each shot. With 3 loaded both cartridges are in sight, and
        // they still are with 2 left; then "2" goes, and "1" last.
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
    // No command is given. Load has already let 1.5 s pass before it listens, so the pattern asks
    // for a reload with automatic fire after it and leaves the rest open.
    EXPECT_THAT(Played(), testing::ContainsRegex("Reload .*Automatic_Shooting1"));
}

TEST_F(StateMachine, AStageFitsAMagazineOfItsOwnSizeFullAndTheWeaponsOwnComesBackFull) {
    // A dual driver with a clip a round, which hides Rounds as its numbers pass the last one. The box shows
    // its two rounds, A on top of B.
    Load({.driver = "InfoModeDualAnimations",
          .driverFields = R"("AdditionalAnimation": "Belt", "MinAnimationShoot": 1, "MaxAnimationShoot": 3,
                             "AdditionalAnimationUsesDoubleReload": true, "HideOnLastFrame": ["Rounds"],
                             "isLastBeforeFrame": false)",
          .components =
              R"(, "MagazineInState": {"machine": ".", "state": 0, "rounds": 2, "cartridges": "Box"})",
          .children = R"(, {"name": "Box", "children": [{"name": "A"}, {"name": "B"}]})"});
    const auto stage = [](int index) { ComponentAt<MagazineInState>("Weapon").OnStateChanged(index); };
    const auto count = [] { return ComponentAt<Text>("Weapon/Count").GetText(); };
    const auto seen = [] {
        return std::string(ObjectAt("Weapon/Box/A").ActiveSelf() ? "A" : "") +
               (ObjectAt("Weapon/Box/B").ActiveSelf() ? "B" : "");
    };
    // An index from before the states are known must change nothing and play no clip.
    stage(-2);
    EXPECT_EQ(count(), "3/3");
    EXPECT_EQ(Played(), "");

    stage(0);
    EXPECT_EQ(count(), "2/2");
    EXPECT_EQ(Played(), "#Reload2");
    Machine().SetMultyShot();
    Machine().ShootHold();
    // Two rounds give the numbers 1 and 2 and then the end, with no room in the pattern for a
    // third.
    EXPECT_THAT(Played(), testing::MatchesRegex("[^#]*#1[^#]*#2[^#]*Automatic_Shooting_End"));
    Machine().ShootRelease();
    EXPECT_EQ(count(), "0/2");
    EXPECT_EQ(seen(), "");
    EXPECT_FALSE(ObjectAt("Weapon/Rounds").ActiveSelf()) << "the numbers end with the smaller magazine";

    // The weapon's own, full, numbered from the first again, even from an empty one.
    stage(1);
    EXPECT_EQ(count(), "3/3");
    EXPECT_TRUE(ObjectAt("Weapon/Rounds").ActiveSelf());
    EXPECT_EQ(Played(), "#Reload2");
    Machine().SetSingleShot();
    Machine().ShootClick();
    // The mode switch may add its own clip, which is taken out. "#1" shows that the numbering
    // began again with the new magazine.
    EXPECT_EQ(Replace(Played(), "Switch_Single_Shooting ", ""), "Single_Shot1 #1");
    EXPECT_EQ(count(), "2/3");
    // The box is not fitted now, so a shot from the weapon's own magazine must not bring its
    // rounds back into sight.
    EXPECT_EQ(seen(), "");

    // A single shot from the box leaves its top round in sight.
    stage(0);
    EXPECT_EQ(seen(), "AB");
    Machine().ShootClick();
    Settle();
    EXPECT_EQ(count(), "1/2");
    EXPECT_EQ(seen(), "A");
    // Sending 0 while the box is fitted does not fill it again, so 1/2 stays. Leaving it for -1 or
    // 1 brings the weapon's own full three, and coming back to 0 gives a full box.
    for (const auto& [index, shown] : {std::pair(0, "1/2"), {-1, "3/3"}, {0, "2/2"}, {1, "3/3"}}) {
        stage(index);
        EXPECT_EQ(count(), shown) << index;
    }

    // Fitted during a burst, the new one is spent in it.
    Machine().SetMultyShot();
    Machine().ShootHold();
    // Eight frames put the change in the middle of the burst, with the trigger still held.
    Step(8);
    stage(0);
    EXPECT_EQ(count(), "2/2");
    // The held trigger lets the burst go on into the new magazine until its two rounds are gone as
    // well.
    Settle();
    Machine().ShootRelease();
    Settle();
    EXPECT_EQ(count(), "0/2");
    EXPECT_EQ(seen(), "");
    EXPECT_FALSE(Machine().IsActing());
}

}  // namespace
}  // namespace Zarn
