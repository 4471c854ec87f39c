#include "product/progress/cloud_save_manager.h"
#include "product/progress/progress_fixture.h"

namespace Zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char SaveFile[] = "BrenmorSave.save";

class Online : public ProgressTest {
protected:
    Online() { SignIn(); }

    CloudSavedGameData Cloud() const {
        return CloudSavedGameData::CreateFromJson(AsText(phone->Read(SaveFile)));
    }

    static CloudSavedGameData LocalProgressNow() {
        return {Content().GetUnlockedContent(), Balance(), Medals().Settings().saveData};
    }

    /// Leaves 80 points, a medal and an unlock in the cloud, and nothing on the phone.
    void PlayAndReinstall() {
        Visit("pm").CompleteDissaseble();
        Content().UnlockContent("pph", true);
        Step(10);
        Reinstall();
    }

    void ExpectTheOldProgress() {
        EXPECT_EQ(Medals().GetOrCreateWeaponData("pm").HasDissasembledCount, 1);
        EXPECT_TRUE(Content().IsContentUnlocked("pph"));
        EXPECT_EQ(Cloud().achievementSaveData->Weapon("pm").HasDissasembledCount, 1);
        EXPECT_TRUE(Cloud().UnlockedContent->contains("pph"));
    }
};

TEST_F(Online, ProgressAppearsOnAFreshInstall) {
    PlayAndReinstall();
    EXPECT_EQ(AsText(phone->Read(SaveFile)),
              R"({"UnlockedContent":{"pph":true},"GloryPoints":80,"achievementSaveData":{"ShareCount":0,)"
              R"("WeaponProgressData":[{"WeaponName":"pm","UsedInAllModesCount":0,"HasDissasembledCount":1,)"
              R"("HasAssembledCount":0,"GameModeNoHintCount":0,"GameModeNoHintNoMissesCount":0}]},)"
              R"("HasQuestStarted":false,"HasQuestCompleted":false})");
    EXPECT_EQ(Balance(), 0);
    SignIn();
    ExpectTheOldProgress();
    EXPECT_EQ(Balance(), 80);
    EXPECT_EQ(Account("savedGames"), R"({"BrenmorSave":"brenmor save"})");
}

TEST_F(Online, AWriteWaitsForASlowRead) {
    for (const char* slow : {"open", "read"}) {
        SCOPED_TRACE(slow);
        phone->Write(SaveFile, {});
        Reinstall();
        SignIn();
        PlayAndReinstall();
        phone->conduct[slow].seconds = 2;
        LoadFirstScene();
        Step(10);
        phone->conduct.clear();

        Content().LockContent("maksim", true);
        StepSeconds(1);
        EXPECT_EQ(Cloud().GloryPoints, 80);
        EXPECT_FALSE(Cloud().UnlockedContent->contains("maksim"));
        StepSeconds(2);
        ExpectTheOldProgress();
        EXPECT_TRUE(Cloud().UnlockedContent->contains("maksim"));
    }
}

TEST_F(Online, AfterAFailedReadAWriteReadsFirst) {
    PlayAndReinstall();
    phone->conduct["read"].fails = true;
    LoadFirstScene();
    Step(10);
    Content().UnlockContent("maksim", true);
    Step(10);
    EXPECT_EQ(log.Take("Error reading game: InternalError"), 2);
    EXPECT_EQ(Cloud().GloryPoints, 80);

    phone->conduct.clear();
    Content().UnlockContent("pmFact1", true);
    Step(10);
    ExpectTheOldProgress();
    EXPECT_EQ(Cloud().UnlockedContent->size(), 3u);
}

TEST_F(Online, ASignInAfterARefusedOneReadsBeforeAnythingIsWritten) {
    PlayAndReinstall();
    phone->conduct["signIn"].fails = true;
    LoadFirstScene();
    Step(10);

    phone->conduct.clear();
    Service<AchievementsManager>().SignIn();
    Step(10);
    Points().AddGloryPoints(1);
    Step(10);
    ExpectTheOldProgress();
    EXPECT_EQ(Cloud().GloryPoints, 81);
}

TEST_F(Online, AWriteReadsFirstWhenTheSignInWentUnheardInTheMuseum) {
    PlayAndReinstall();
    LoadFirstScene();
    SetMode(GameMode::Museum);
    Step(10);

    // As a tile does, before the online services have followed the mode.
    Content().OnChanges.Subscribe(&listener, [](auto& store) { store.LockContent("maksim", true); });
    SetMode(GameMode::Game);
    Step(10);
    ExpectTheOldProgress();
    EXPECT_TRUE(Cloud().UnlockedContent->contains("maksim"));
}

TEST_F(Online, ThePickerOpensAgainUntilASavedGameIsChosen) {
    Points().AddGloryPoints(1);
    Step(10);
    TakeJournal();

    AndroidCloudSaveLogic logic;
    std::vector<std::string> chosen;
    phone->conduct["select"] = {.seconds = 1, .fails = true};
    logic.ShowSaveSystemUI("Ann", {&listener, [&](const SavedGame& game) { chosen.push_back(game.name); }});
    phone->conduct.clear();
    StepSeconds(2);
    EXPECT_THAT(chosen, ElementsAre("BrenmorSave"));
    EXPECT_EQ(TakeJournal(), std::vector<std::string>(2, R"({"screen":"Ann's saves"})"));
}

TEST_F(Online, ACopyThatArrivesInTheMuseumIsNotLost) {
    PlayAndReinstall();
    phone->conduct["read"].seconds = 1;
    LoadFirstScene();
    Step(10);
    SetMode(GameMode::Museum);
    StepSeconds(2);
    CloudSaveManager::Instance->SaveToCloud();
    EXPECT_EQ(log.Take("saving state disallowed in museum mode"), 1);

    SetMode(GameMode::Game);
    Points().AddGloryPoints(1);
    Step(10);
    ExpectTheOldProgress();
}

TEST_F(Online, TheCloudWinsForWhatItListsAndUnlocksAreUnited) {
    Points().OnCompleteEventQuest();
    Content().UnlockContent("pph", false);
    Medals().OverrideAchievementDataAssemble("akm", 5);
    Medals().OverrideAchievementDataAssemble("pm", 2);
    Step(10);
    phone->Write(SaveFile, AsBytes(R"({"UnlockedContent": {"pph": false, "pmFact1": true, "maksim": false},
        "GloryPoints": 100, "HasQuestStarted": true, "achievementSaveData": {"ShareCount": 4,
        "WeaponProgressData": [{"WeaponName": "akm", "HasAssembledCount": 3, "UsedInAllModesCount": 0,
        "HasDissasembledCount": 0, "GameModeNoHintCount": 0, "GameModeNoHintNoMissesCount": 0}]}})"));

    SignIn();
    EXPECT_EQ(Stored("GloryPointsSettings"),
              R"({"CurrentGloryPoints":100,"HasCompletedQuest":true,"HasAcceptedQuest":true})");
    EXPECT_EQ(Stored("GloryContentSettings"), R"({"BoughtContent":{"pmFact1":true,"pph":true}})");
    EXPECT_EQ(Medals().GetOrCreateWeaponData("akm").HasAssembledCount, 3);
    EXPECT_EQ(Medals().GetOrCreateWeaponData("pm").HasAssembledCount, 2);
    EXPECT_EQ(Medals().GetShareCount(), 4);
    EXPECT_EQ(Account("events"), "{}");
}

TEST_F(Online, WhatWasEarnedWithoutTheCloudIsMergedWithItAndSentAtOnce) {
    PlayAndReinstall();
    SignIn();
    phone->Write("conduct.json", AsBytes(R"({"signIn": {"fails": true}})"));
    RestartOnAndroid();
    LoadFirstScene();
    Step(10);
    Visit("pm").CompeteAssemble();
    Medals().MadeSharing();
    Content().UnlockContent("pmFact1", true);
    EXPECT_EQ(Balance(), 160);
    // Meanwhile another device has spent 30 points and earned a medal of its own.
    CloudSavedGameData elsewhere = Cloud();
    elsewhere.GloryPoints = 50;
    elsewhere.achievementSaveData->Weapon("akm").HasDissasembledCount = 2;
    elsewhere.UnlockedContent->emplace("maksim", true);
    phone->Write(SaveFile, AsBytes(elsewhere.SerialiseToString()));

    phone->Write("conduct.json", {});
    for (int start = 0; start < 2; ++start) {
        SignIn();
        for (CloudSavedGameData copy : {Cloud(), LocalProgressNow()}) {
            EXPECT_EQ(copy.GloryPoints, 130);
            EXPECT_EQ(copy.achievementSaveData->ShareCount, 1);
            EXPECT_EQ(copy.achievementSaveData->Weapon("pm").HasDissasembledCount, 1);
            EXPECT_EQ(copy.achievementSaveData->Weapon("pm").HasAssembledCount, 1);
            EXPECT_EQ(copy.achievementSaveData->Weapon("akm").HasDissasembledCount, 2);
            EXPECT_EQ(copy.UnlockedContent->size(), 3u);
        }
    }
    EXPECT_THAT(Stored("CloudSyncSettings"), HasSubstr(R"("HasUnsentChanges":false)"));
}

TEST_F(Online, ADocumentThatCannotBeUsedAppliesNothing) {
    Points().ForceOverrideGloryPoints(7);
    const std::tuple<const char*, const char*, int> cases[] = {
        {R"({"GloryPoints": 1})", "", 0},
        {R"({"UnlockedContent": {"pph": true}, "GloryPoints": 1)", "Can't parse the saved game", 1},
        {R"({"UnlockedContent": {"pph": true}, "GloryPoints": 1, "HasQuestStarted": 3})",
         "Can't parse the saved game", 1},
        {R"({"UnlockedContent": {"pph": true}, "HasQuestStarted": true})", "lacks \"GloryPoints\"", 1},
        {R"({"UnlockedContent": {"pph": true}, "GloryPoints": 1, "achievementSaveData": {"ShareCount": 1,
            "WeaponProgressData": [{"WeaponName": "pm", "HasAssembledCount": 3}]}})",
         "lacks \"UsedInAllModesCount\"", 1},
    };
    for (const auto& [document, error, errors] : cases) {
        phone->Write(SaveFile, AsBytes(document));
        SignIn();
        EXPECT_EQ(*error ? log.Take(error) : 0, errors);
        EXPECT_EQ(Balance(), 7);
        EXPECT_FALSE(Content().IsContentExists("pph"));
    }
    Points().AddGloryPoints(1);
    Step(10);
    EXPECT_EQ(Cloud().GloryPoints, 8);
}

TEST_F(Online, TheGlobalBoardGetsTheSumOfWhatTheBestTimesAreWorth) {
    Visit("pm").PostResult(1500);
    Visit("pm").PostResult(2000);
    Visit("akm").PostResult(41);
    Visit("pph").PostResult(5999);
    Visit("mosin").PostResult(7000);
    Visit("maksim").PostResult(0);
    StepSeconds(1);
    EXPECT_EQ(phone->ReadJson("account.json").At("scores").At("global"), 750 + 993);
    EXPECT_THAT(Account("scores"), HasSubstr(R"("akm":41000)"));

    EXPECT_EQ(LeaderBoardsManager::GetDataFromLeaderBoardInSeconds("41,000"), 0);
    EXPECT_EQ(log.Take("converstion of 41,000 failed!"), 1);
}

TEST_F(Online, AnAchievementTakesEveryRecordedWeaponAndAtLeastTwo) {
    Visit("pm").CompleteMasterAchievement();
    Medals().GetOrCreateWeaponData("mosin");
    Visit("akm").CompleteMasterAchievement();
    EXPECT_EQ(Account("achievements"), "{}");

    TakeJournal();
    Visit("mosin").CompleteMasterAchievement();
    Visit("mosin").CompleteGrandMasterAchievement();
    EXPECT_EQ(Account("achievements"), R"({"all_mastered":100})");
    EXPECT_THAT(TakeJournal(),
                ElementsAre(R"({"event":"mosinAchievements","parameters":{"achievementId":"specialistGM"}})",
                            R"({"event":"mosinAchievements","parameters":{"achievementId":"specialistM"}})"));
}

TEST_F(Online, SharesAndFactsCountTowardsTheirAchievements) {
    LoadScreen(
        R"([{"name": "Shares", "components": {"Text": {}, "ShareCountObjects": {"CountText": "."}}}])");
    for (int i = 0; i < 4; ++i) Medals().MadeSharing();
    for (int i = 0; i < 51; ++i) Content().LockContent(Format("fact{0}", i), false);
    Content().UnlockContent("pmFact1", true);
    Content().UnlockContent("pph", true);
    EXPECT_EQ(TextAt("Shares"), "4/5");
    EXPECT_EQ(Account("achievements"), "{}");

    for (int i = 0; i < 2; ++i) Medals().MadeSharing();
    Content().UnlockContent("pmFact2", true);
    EXPECT_FALSE(Shown("Shares"));
    EXPECT_EQ(Account("achievements"), R"({"all_facts":100,"museum_friend":100})");
    EXPECT_EQ(Account("achievementSteps"), R"({"museum_friend":4})");
    EXPECT_EQ(Account("events"), R"({"fact_unlocked":2})");
}

TEST_F(Online, AfterARefusedSignInOneButtonStaysToOfferAnother) {
    phone->Write("conduct.json", AsBytes(R"({"signIn": {"fails": true}})"));
    SignIn();
    LoadScreen(R"([{"name": "First", "components": {"ShowAchievementsListOnClick": {}}},
                   {"name": "Second", "components": {"ShowAchievementsListOnClick": {}}},
                   {"name": "Board", "components": {"ShowLeaderBoardOnClick": {}}},
                   {"components": {"UnlockAchievementOnStart": {"AchievementName": "visitor"}}}])");
    Points().AddGloryPoints(5);
    EXPECT_FALSE(Shown("Second") || Shown("Board"));

    phone->conduct.clear();
    for (int click = 0; click < 2; ++click) {
        ObjectAt("First").SendMessage("OnClick");
        Step(10);
    }
    EXPECT_THAT(TakeJournal(), ElementsAre(R"({"screen":"achievements"})"));
    EXPECT_EQ(Account("achievements"), "{}");
    // The points earned before the sign-in reach the cloud as soon as it has been read.
    EXPECT_EQ(Cloud().GloryPoints, 5);
}

}  // namespace
}  // namespace Zarn
