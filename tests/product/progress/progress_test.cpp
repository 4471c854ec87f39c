/*
 * Plays weapon scenes through the progress handler and checks what the medals, points and content
 * services show, and what they leave in their stores. Visit loads a scene with a coefficient of
 * 10, so a medal worth 8 points pays 80. Restarts between play and checks tell what was stored
 * from what was merely in memory. The museum cases switch the mode of services that keep running,
 * so the order of switches, visits and snapshots matters there.
 */
#include "product/progress/progress_fixture.h"

namespace Zarn {
namespace {

using Progress = ProgressTest;

TEST_F(Progress, MedalsPointsAndUnlocksOutlastARestart) {
    AchievementProgressHandler& handler = Visit("pm");
    handler.CompleteDissaseble();
    handler.CompleteDissaseble();
    handler.CompeteAssemble();
    handler.CompleteMasterAchievement();
    handler.CompleteGrandMasterAchievement();
    EXPECT_TRUE(handler.HasCompletedNoMissClicks());
    EXPECT_FALSE(handler.HasLearned());
    EXPECT_TRUE(Points().IsFirstRun());
    Content().LockContent("maksim", true);
    // The two disassemblies and the assembly pay 80 apiece and the two masteries 450 together, so
    // the balance is 690: a price of 691 is 1 too many, and a price of 500 leaves 190.
    EXPECT_FALSE(Points().SpendGloryPoints(691));
    EXPECT_TRUE(Points().SpendGloryPoints(500));
    Content().UnlockContent("pph", true);
    // It takes a start with stored progress, not the progress itself, to end the first run.
    EXPECT_TRUE(Points().IsFirstRun());

    Restart();
    EXPECT_EQ(
        Stored("AchievementsSettings"),
        R"({"saveData":{"ShareCount":0,"WeaponProgressData":[{"WeaponName":"pm","UsedInAllModesCount":0,)"
        R"("HasDissasembledCount":2,"HasAssembledCount":1,"GameModeNoHintCount":1,)"
        R"("GameModeNoHintNoMissesCount":1}]},"LastLaunchedVersion":null})");
    EXPECT_EQ(Stored("GloryPointsSettings"),
              R"({"CurrentGloryPoints":190,"HasCompletedQuest":false,"HasAcceptedQuest":false})");
    EXPECT_EQ(Stored("GloryContentSettings"), R"({"BoughtContent":{"maksim":false,"pph":true}})");
    EXPECT_EQ(Medals().GetOrCreateWeaponData("pm").HasDissasembledCount, 2);
    EXPECT_EQ(Medals().GetOrCreateWeaponData("PM").HasDissasembledCount, 0);
    EXPECT_EQ(Balance(), 190);
    EXPECT_TRUE(Content().IsContentUnlocked("pph"));
    EXPECT_FALSE(Content().IsContentUnlocked("maksim"));
    EXPECT_FALSE(Points().IsFirstRun());
}

TEST_F(Progress, TheDemonstrationPaysOnceAVisitAndExplainsItselfTwice) {
    for (int visit = 1; visit <= 3; ++visit) {
        AchievementProgressHandler& handler = Visit("pm");
        // The doubled calls must add nothing: a visit is worth 1 point times the coefficient of
        // 10.
        handler.HasMadeFullyEmpty();
        handler.HasMadeFullyEmpty();
        EXPECT_FALSE(handler.HasLearned());
        handler.HasReloaded();
        handler.HasReloaded();
        EXPECT_EQ(Balance(), 10 * visit);
        EXPECT_EQ(Shown("Results"), visit <= 2);
    }
    EXPECT_EQ(Visit("akm").GetAchievementData().UsedInAllModesCount, 0);
    EXPECT_EQ(Visit("akm").GetRemainingAchievementProgress(AchievementType::specialist3), 1);
}

TEST_F(Progress, TheMuseumUnlocksEverythingAndLeavesTheStoresAlone) {
    SignIn();
    Visit("pm").CompleteDissaseble();
    Content().LockContent("pph", true);
    // Lets the cloud write of the medal land before the snapshot; landing later, it would look
    // like a change made by the museum.
    Step(10);
    // The points file is not among these, because points earned in the museum do count: the
    // balance below goes from 80 to 160.
    const auto stores = [&] {
        return Stored("AchievementsSettings") + Stored("GloryContentSettings") + Account("scores") +
               Account("events") + std::string(AsText(phone->Read("BrenmorSave.save")));
    };
    const std::string before = stores();
    int changes = 0;
    Content().OnChanges.Subscribe(&listener, [&](auto&) { ++changes; });

    SetMode(GameMode::Museum);
    SetMode(GameMode::Museum);
    EXPECT_TRUE(Content().IsContentUnlocked("pph"));
    EXPECT_EQ(Medals().GetShareCount(), 5);
    AchievementProgressHandler& handler = Visit("akm");
    handler.CompeteAssemble();
    handler.PostResult(41);
    handler.HasMadeFullyEmpty();
    handler.HasReloaded();
    EXPECT_FALSE(handler.HasLearned());
    Content().UnlockContent("akmFact1", true);
    Medals().MadeSharing();
    Medals().SaveCurrentVersion();
    Step(60);
    EXPECT_EQ(stores(), before);
    EXPECT_EQ(Balance(), 160);

    SetMode(GameMode::Game);
    // Three mode switches and an unlock gave two notices in all, in line with one entry to the
    // museum and one return.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(Content().IsContentUnlocked("pph"));
    EXPECT_EQ(Medals().Settings().saveData.WeaponProgressData.size(), 1u);
}

TEST_F(Progress, NumbersStopAtTheEndsOfTheirRange) {
    Medals().OverrideAchievementDataAssemble("pm", INT32_MAX);
    Points().ForceOverrideGloryPoints(INT32_MAX - 1);
    Points().ForceOverrideShareCount(INT32_MAX);
    Visit("pm").CompeteAssemble();
    Medals().MadeSharing();
    // The negation of INT32_MIN does not fit in an int, so this price strains the arithmetic
    // itself; the balance stays at the top.
    EXPECT_TRUE(Points().SpendGloryPoints(INT32_MIN));
    EXPECT_EQ(Medals().GetOrCreateWeaponData("pm").HasAssembledCount, INT32_MAX);
    EXPECT_EQ(Medals().GetShareCount(), INT32_MAX);
    EXPECT_EQ(Balance(), INT32_MAX);

    // Below 0 is a debt, which shows 0 until later gains make it good.
    Points().SetCurrentGloryCoefficient(INT32_MIN);
    for (int i = 0; i < 3; ++i) Points().AddGloryForgmSpecialist();
    EXPECT_EQ(Balance(), 0);
    Points().SetCurrentGloryCoefficient(1);
    // Even a debt of just 2147483648 would be 1 short of paid off by this gain, so the balance
    // still shows 0.
    Points().AddGloryPoints(INT32_MAX);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(Progress, ABrokenFileCostsNothingThatTheOtherRecordHolds) {
    Visit("pm").CompleteDissaseble();
    const std::string medals = Stored("AchievementsSettings");
    for (const char* broken : {"", R"({"CurrentGloryPoints": 8)", R"({"CurrentGloryPoints": "80"})"}) {
        for (const char* file : {"GloryPointsSettings", "CloudSyncSettings"}) {
            // One record is broken at a time, so the other can supply the 80 points. Earlier
            // damage is not undone by hand, so later passes start from what the previous restarts
            // left.
            File::WriteAllText(Format("($persistent)/Settings/{0}.json", file), broken);
            Restart();
            EXPECT_EQ(Balance(), 80);
            EXPECT_LE(log.Take(Format("Fail to load '{0}' settings", file)), 1) << file << broken;
        }
        EXPECT_EQ(Medals().GetOrCreateWeaponData("pm").HasDissasembledCount, 1);
        EXPECT_EQ(Stored("AchievementsSettings"), medals);
    }
}

TEST_F(Progress, TheQuestPaysOnce) {
    Points().OnCompleteEventQuest();
    Restart();
    // The completion outlasts the restart, so this call adds nothing to the 10000, and accepting a
    // quest already completed leaves HasAcceptedQuest false.
    Points().OnCompleteEventQuest();
    Points().AcceptQuestHandle();
    EXPECT_EQ(Stored("GloryPointsSettings"),
              R"({"CurrentGloryPoints":10000,"HasCompletedQuest":true,"HasAcceptedQuest":false})");
}

TEST_F(Progress, FactCardsAreBoughtOnceAndFreeInTheMuseum) {
    const auto open = [&] { LoadScreen(R"([{"template": "facts.tovra"}])"); };
    content->Add("facts.tovra", R"({
        "parameters": {"weapon": {"$file": "weapons/pm/weapon.json"}, "folder": "weapons/pm"},
        "children": [{"template": "templates/weapon/progress.tovra"}, {"template": "templates/weapon/facts.tovra"}]})");
    RestartOnAndroid();
    Points().ForceOverrideGloryPoints(20);
    open();
    EXPECT_EQ(TextAt("pmFact3/Cost/Price"), "30");
    Tap("pmFact3");
    EXPECT_THAT(TextAt("Story"), testing::StartsWith("This card costs 30 points and you have 20."));
    Tap("ButtonClose");

    // The first reading buys the card, whose price is exactly the 20 points there are; the second
    // finds it bought, so it opens with a balance of 0.
    for (int reading = 0; reading < 2; ++reading) {
        Tap("pmFact2");
        EXPECT_THAT(TextAt("Story"), testing::Not(testing::HasSubstr("This card costs")));
        Press(KeyCode::Escape);
        EXPECT_FALSE(Shown("FactDialog"));
        EXPECT_FALSE(Shown("pmFact2/Lock"));
        EXPECT_EQ(Balance(), 0);
    }
    // Two readings, one event: it goes with the purchase, not with the opening.
    EXPECT_THAT(TakeJournal(),
                testing::ElementsAre(R"({"event":"pmfact","parameters":{"factId":"pmFact2"}})"));

    SetMode(GameMode::Museum);
    open();
    EXPECT_FALSE(Shown("pmFact3/Lock"));
    EXPECT_EQ(Stored("GloryContentSettings"), R"({"BoughtContent":{"pmFact2":true}})");
}

}  // namespace
}  // namespace Zarn
