/*
 * Checks how progress on the phone and its copy in the cloud are brought together, then how
 * scores, achievements and sign-in behave. The phone object plays the platform's part: tests write
 * the saved game through it, make its calls slow or failing through conduct, and read back
 * accounts and the journal. The usual path is to earn progress, step so that it is written,
 * reinstall, and sign in again. The rule behind the cloud tests is that a copy is read and merged
 * before anything is written, so that an empty install can't overwrite it.
 */
#include "framework/io/directory.h"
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
        // The write needs these steps to reach the cloud before Reinstall empties the phone.
        Step(10);
        Reinstall();
    }

    // Looks at both sides, as a merge could be right on the phone and not be written back. Counts
    // of 1, not 2, show that nothing was added twice.
    void ExpectTheOldProgress() {
        EXPECT_EQ(Medals().GetOrCreateWeaponData("pm").HasDissasembledCount, 1);
        EXPECT_TRUE(Content().IsContentUnlocked("pph"));
        EXPECT_EQ(Cloud().achievementSaveData->Weapon("pm").HasDissasembledCount, 1);
        EXPECT_TRUE(Cloud().UnlockedContent->contains("pph"));
    }
};

TEST_F(Online, ProgressAppearsOnAFreshInstall) {
    PlayAndReinstall();
    // Pins the stored format up to the device id, which differs between installs, so only the
    // start is compared.
    EXPECT_THAT(
        AsText(phone->Read(SaveFile)),
        testing::StartsWith(
            R"({"UnlockedContent":{"pph":true},"GloryPoints":80,"achievementSaveData":{"ShareCount":0,)"
            R"("WeaponProgressData":[{"WeaponName":"pm","UsedInAllModesCount":0,"HasDissasembledCount":1,)"
            R"("HasAssembledCount":0,"GameModeNoHintCount":0,"GameModeNoHintNoMissesCount":0}]},)"
            R"("HasQuestStarted":false,"HasQuestCompleted":false,"Devices":{")"));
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
        // Only new calls are fast again; the read already under way keeps its 2 seconds.
        phone->conduct.clear();

        Content().LockContent("maksim", true);
        // One second in, the read is still running, so the cloud must be as it was. A write let
        // through now would replace the 80 points with the 0 of a fresh install.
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
    // One error from the read at the start, and one from the read that the unlock's write asks for
    // first.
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
    // 80 read and 1 earned make 81. A write without the read would have left 1.
    Points().AddGloryPoints(1);
    Step(10);
    ExpectTheOldProgress();
    EXPECT_EQ(Cloud().GloryPoints, 81);
}

TEST_F(Online, AWriteReadsFirstWhenTheSignInWentUnheardInTheMuseum) {
    PlayAndReinstall();
    LoadFirstScene();
    // The mode changes before any step is taken, so the answer to the sign-in comes in the museum,
    // where it isn't taken up, and the cloud is still unread on the way back.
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
    // The conduct is cleared right after the call, so only the first picker fails. The second
    // opens by itself, which makes two screens in the journal and one choice.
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
    // Refused here, so the cloud is still untouched when the game resumes, and the next write has
    // to carry the copy's progress along.
    CloudSaveManager::Instance->SaveToCloud();
    EXPECT_EQ(log.Take("saving state disallowed in museum mode"), 1);

    SetMode(GameMode::Game);
    Points().AddGloryPoints(1);
    Step(10);
    ExpectTheOldProgress();
}

/// Another device's part of a saved game.
std::string Part(const std::string& id, int earned, int spent, int pmAssembled = 0) {
    return '"' + id + R"(": {"Earned": )" + std::to_string(earned) + R"(, "Spent": )" +
           std::to_string(spent) +
           R"(, "Medals": {"ShareCount": 0, "WeaponProgressData": [{"WeaponName": "pm", "UsedInAllModesCount": 0,
           "HasDissasembledCount": 0, "HasAssembledCount": )" +
           std::to_string(pmAssembled) +
           R"(, "GameModeNoHintCount": 0, "GameModeNoHintNoMissesCount": 0}]}})";
}

// The sum at the top is 0, so points can come only from the device parts.
std::string Copy(const std::string& devices) {
    return R"({"UnlockedContent": {"pph": true}, "GloryPoints": 0, "Devices": {)" + devices + "}}";
}

// Each device's earned and spent points are kept apart, and the balance is all that was earned
// less all that was spent. Here that is 80 - 50 = 30 from this device and 30 - 20 = 10 from b, so
// 40, however often or in whatever order b's copies arrive. The older copy has only a sum of 40:
// this device already accounts for 30, so 10 is new. In the last case 80 earned against 50 + 30 +
// 60 spent gives -60, shown as 0, and 100 more points leave 40.
TEST_F(Online, AMergeCountsEveryDevicesProgressOnceInAnyOrder) {
    // This device earns 80 and a medal, then spends 50 on "maksim"; the copies are then taken in, in order.
    const std::string older = R"({"UnlockedContent": {"pmFact1": true}, "GloryPoints": 40})";
    const std::string bEarly = Copy(Part("b", 30, 0, 1)), bLate = Copy(Part("b", 30, 20, 2));
    const std::string both = Copy(Part("b", 30, 20, 2) + "," + Part("OWN", 80, 50, 0));
    const struct {
        const char* name;
        std::vector<std::string> copies;
        int balance, pmAssembled;
        int afterEarning100;  ///< Less, where points spent twice are made good first.
    } cases[] = {
        {"one copy", {bLate}, 30 + 10, 2, 140},
        {"the same copy thrice", {bLate, bLate, bLate}, 30 + 10, 2, 140},
        {"an older copy after a newer", {bLate, bEarly}, 30 + 10, 2, 140},
        {"a newer after an older", {bEarly, bLate}, 30 + 10, 2, 140},
        {"a copy that holds this device's part", {both, both}, 30 + 10, 2, 140},
        // Its sums may hold this device's own part: only what they hold beyond every known part is added.
        {"a copy without devices, twice", {older, older}, 40, 0, 140},
        {"others spent the same points", {Copy(Part("b", 0, 30) + "," + Part("c", 0, 60))}, 0, 0, 40},
    };
    for (const auto& [name, copies, balance, pmAssembled, afterEarning100] : cases) {
        SCOPED_TRACE(name);
        Reinstall();
        phone->Write(SaveFile, {});
        SignIn();
        Visit("pm").CompleteDissaseble();
        ASSERT_TRUE(Points().SpendGloryPoints(50));
        Content().UnlockContent("maksim", false);
        Step(10);
        // Every install has an id of its own, so it is read after the Reinstall and put in place
        // of OWN. The copy called both then holds a part that this device must recognise as its
        // own.
        const std::string own = Value::Parse(Stored("CloudSyncSettings")).At("DeviceId").AsString();
        for (const std::string& copy : copies) {
            std::vector<std::string> refused;
            Service<ProgressRecord>().Merge(CloudSavedGameData::Read(Replace(copy, "OWN", own), refused));
            EXPECT_THAT(refused, ElementsAre());
        }
        EXPECT_EQ(Balance(), balance);
        EXPECT_EQ(Medals().GetOrCreateWeaponData("pm").HasAssembledCount, pmAssembled);
        EXPECT_EQ(Medals().GetOrCreateWeaponData("pm").HasDissasembledCount, 1);
        EXPECT_TRUE(Content().IsContentUnlocked("maksim"));

        // The cloud receives the same sums, and a fresh install takes them as they are.
        Points().AddGloryPoints(100);
        Step(10);
        EXPECT_EQ(Cloud().GloryPoints, afterEarning100);
        Reinstall();
        SignIn();
        EXPECT_EQ(Balance(), afterEarning100);
        EXPECT_EQ(Medals().GetOrCreateWeaponData("pm").HasAssembledCount, pmAssembled);
        EXPECT_TRUE(Content().IsContentUnlocked("maksim"));
    }
}

// Without a record, the device can't tell whether its 80 points are already in the cloud's sum, so
// the larger figure counts and the two are not added: 80 against 40 gives 80, and 500 against 80
// gives 500, not 580. Medal counts follow the same rule, 3 against 1 giving 3.
TEST_F(Online, WhatTheDeviceHeldBeforeItsRecordIsNeverLoweredByTheCloud) {
    // The record is lost, or was never made: the device's progress may be in the cloud already, or not.
    const struct {
        const char* name;
        const char* cloud;
        int balance, pmDisassembled;
    } cases[] = {
        {"a smaller cloud", R"({"UnlockedContent": {"pmFact1": true}, "GloryPoints": 40})", 80, 1},
        {"a larger cloud",
         R"({"UnlockedContent": {}, "GloryPoints": 500, "achievementSaveData": {"ShareCount": 0,
            "WeaponProgressData": [{"WeaponName": "pm", "UsedInAllModesCount": 0, "HasDissasembledCount": 3,
            "HasAssembledCount": 0, "GameModeNoHintCount": 0, "GameModeNoHintNoMissesCount": 0}]}})",
         500, 3},
        {"an empty cloud", "", 80, 1},
    };
    for (const auto& [name, cloud, balance, pmDisassembled] : cases) {
        for (const char* record : {"", "{\"DeviceId\": "}) {
            SCOPED_TRACE(Format("{0}, record \"{1}\"", name, record));
            Reinstall();
            Visit("pm").CompleteDissaseble();
            File::WriteAllText("($persistent)/Settings/CloudSyncSettings.json", record);
            // The spare goes too, since the case is a device with no record left at all.
            File::Delete(ProgressRecord::SpareFile);
            phone->Write(SaveFile, AsBytes(cloud));
            SignIn();
            log.Take("Fail to load 'CloudSyncSettings' settings");
            for (CloudSavedGameData copy : {Cloud(), LocalProgressNow()}) {
                EXPECT_EQ(copy.GloryPoints, balance);
                EXPECT_EQ(copy.achievementSaveData->Weapon("pm").HasDissasembledCount, pmDisassembled);
            }
            // By now a record exists again, and a second sign-in must not add the cloud's sum to
            // it.
            SignIn();
            EXPECT_EQ(Balance(), balance);
        }
    }
}

// Each case spoils one thing in a good document and names the field that must be refused. A bad
// number costs only itself and reads as 0, while the rest of the copy still counts, and a bad
// entry in UnlockedContent loses just that entry. An UnlockedContent that is null or absent, or a
// text cut in half, costs the whole copy, though a null achievementSaveData leaves points and
// unlocks standing.
TEST_F(Online, ADamagedCopyGivesWhatCanBeReadAndIsKeptAsideOnce) {
    const std::string good =
        R"({"UnlockedContent": {"maksim": true}, "GloryPoints": 500, "HasQuestStarted": true,
        "achievementSaveData": {"ShareCount": 3, "WeaponProgressData": [{"WeaponName": "akm",
        "UsedInAllModesCount": 2, "HasDissasembledCount": 1, "HasAssembledCount": 1,
        "GameModeNoHintCount": 1, "GameModeNoHintNoMissesCount": 1}]}})";
    const auto with = [&](const std::string& from, const std::string& to) { return Replace(good, from, to); };
    const std::string akm = R"(achievementSaveData.WeaponProgressData["akm"].)";
    const struct {
        std::string document, refused;
        int points, shares, akmMisses;
        bool unlocked;
    } cases[] = {
        {with(R"(, "GameModeNoHintNoMissesCount": 1)", ""), akm + "GameModeNoHintNoMissesCount", 500, 3, 0,
         true},
        {with("500", "null"), "GloryPoints", 0, 3, 1, true},
        {with("500", R"("500")"), "GloryPoints", 0, 3, 1, true},
        {with("500", "12.5"), "GloryPoints", 0, 3, 1, true},
        {with("500", "3000000000"), "GloryPoints", 0, 3, 1, true},
        {with("500", "-500"), "GloryPoints", 0, 3, 1, true},
        {with(R"("GloryPoints": 500,)", ""), "GloryPoints", 0, 3, 1, true},
        {with(R"("ShareCount": 3)", R"("ShareCount": -3)"), "achievementSaveData.ShareCount", 500, 0, 1,
         true},
        {with(R"("GameModeNoHintNoMissesCount": 1)", R"("GameModeNoHintNoMissesCount": null)"),
         akm + "GameModeNoHintNoMissesCount", 500, 3, 0, true},
        {with(R"("GameModeNoHintNoMissesCount": 1)", R"("GameModeNoHintNoMissesCount": -1)"),
         akm + "GameModeNoHintNoMissesCount", 500, 3, 0, true},
        {with(R"("maksim": true)", R"("maksim": 1)"), "UnlockedContent.maksim", 500, 3, 1, false},
        {with(R"({"maksim": true})", "null"), "UnlockedContent", 0, 0, 0, false},
        {with(R"("UnlockedContent": {"maksim": true},)", ""), "UnlockedContent", 0, 0, 0, false},
        {good.substr(0, good.find(R"("achievementSaveData")")) + R"("achievementSaveData": null})",
         "achievementSaveData", 500, 0, 0, true},
        {good.substr(0, good.size() / 2), "", 0, 0, 0, false},
    };
    for (const bool unsent : {false, true}) {
        for (const auto& [document, refused, points, shares, akmMisses, unlocked] : cases) {
            SCOPED_TRACE(Format("{0}: {1}", unsent ? "with unsent changes" : "in step", document));
            Reinstall();
            phone->Write(SaveFile, {});
            SignIn();
            Visit("pm").CompleteDissaseble();
            Step(10);
            // The refused sign-in keeps this second medal and its 80 points on the phone, so the
            // damaged copy is met by changes the cloud has not seen.
            if (unsent) {
                phone->conduct["signIn"].fails = true;
                RestartOnAndroid();
                LoadFirstScene();
                Step(10);
                Visit("pm").CompeteAssemble();
            }
            // Another device, or a fault, has left this in the cloud.
            phone->Write(SaveFile, AsBytes(document));
            SignIn();
            EXPECT_EQ(log.Take(Format("The saved game's \"{0}\" is refused", refused)), 1);
            log.Take("Can't parse the saved game");
            EXPECT_EQ(log.Take("could not be read in full, and is kept in"), 1);
            ASSERT_TRUE(Directory::Exists(CloudSaveManager::KeptCopies));
            const std::vector<std::string> kept = Directory::GetFiles(CloudSaveManager::KeptCopies);
            // The file kept aside is the document as it arrived, not what could be read of it, so
            // nothing is lost when the cloud copy is replaced.
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(File::ReadAllText(kept[0]), document);

            // With 500 in the copy, 420 of it is beyond the 80 last sent, giving 80 + 420 = 500 in
            // step and 160 + 420 = 580 with the assembly unsent. A refused sum counts as 0 and
            // leaves 80 or 160.
            const int mine = unsent ? 80 + 80 : 80;
            for (CloudSavedGameData copy : {Cloud(), LocalProgressNow()}) {
                // The copy has no parts: what its sums hold beyond the 80 last sent is another build's.
                EXPECT_EQ(copy.GloryPoints, mine + std::max(0, points - 80));
                EXPECT_EQ(copy.achievementSaveData->ShareCount, shares);
                EXPECT_EQ(copy.achievementSaveData->Weapon("pm").HasDissasembledCount, 1);
                EXPECT_EQ(copy.achievementSaveData->Weapon("pm").HasAssembledCount, unsent ? 1 : 0);
                EXPECT_EQ(copy.achievementSaveData->Weapon("akm").GameModeNoHintNoMissesCount, akmMisses);
                EXPECT_EQ(copy.UnlockedContent->contains("maksim"), unlocked);
            }
            // Kept once, and said once.
            phone->Write(SaveFile, AsBytes(document));
            // The first sign-in has written the merged progress over the damaged copy, hence the
            // second write of the same document. Meeting it again adds neither a file nor a
            // message about keeping one.
            SignIn();
            log.Take("The saved game's");
            log.Take("Can't parse the saved game");
            EXPECT_EQ(log.Take("could not be read in full"), 0);
            EXPECT_EQ(Directory::GetFiles(CloudSaveManager::KeptCopies).size(), 1u);
        }
    }
}

TEST_F(Online, TheGlobalBoardGetsTheSumOfWhatTheBestTimesAreWorth) {
    Visit("pm").PostResult(1500);
    Visit("pm").PostResult(2000);
    Visit("akm").PostResult(41);
    Visit("pph").PostResult(5999);
    Visit("mosin").PostResult(7000);
    Visit("maksim").PostResult(0);
    StepSeconds(1);
    // The figures fit 1000 * (1 - t / 6000) without the fraction: 1500 gives 750 and 41 gives 993,
    // while 5999 and 7000 give nothing. The slower 2000 doesn't replace pm's 1500, and a time of 0
    // counts as no result, not as the best one.
    EXPECT_EQ(phone->ReadJson("account.json").At("scores").At("global"), 750 + 993);
    EXPECT_THAT(Account("scores"), HasSubstr(R"("akm":41000)"));

    EXPECT_EQ(LeaderBoardsManager::GetDataFromLeaderBoardInSeconds("41,000"), 0);
    EXPECT_EQ(log.Take("converstion of 41,000 failed!"), 1);
}

TEST_F(Online, AnAchievementTakesEveryRecordedWeaponAndAtLeastTwo) {
    Visit("pm").CompleteMasterAchievement();
    // Creating the record is enough for mosin to count as a weapon still to be mastered, which
    // holds back the achievement though pm and akm are done.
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
    // These 51 and pmFact1 aren't enough for all_facts; pmFact2 below tips it. pph is no fact, so
    // the fact_unlocked event stays at 2.
    for (int i = 0; i < 51; ++i) Content().LockContent(Format("fact{0}", i), false);
    Content().UnlockContent("pmFact1", true);
    Content().UnlockContent("pph", true);
    EXPECT_EQ(TextAt("Shares"), "4/5");
    EXPECT_EQ(Account("achievements"), "{}");

    // Six shares pass the goal of 5: museum_friend is earned and the counter hides, while the
    // recorded steps stay at 4.
    for (int i = 0; i < 2; ++i) Medals().MadeSharing();
    Content().UnlockContent("pmFact2", true);
    EXPECT_FALSE(Shown("Shares"));
    EXPECT_EQ(Account("achievements"), R"({"all_facts":100,"museum_friend":100})");
    EXPECT_EQ(Account("achievementSteps"), R"({"museum_friend":4})");
    EXPECT_EQ(Account("events"), R"({"fact_unlocked":2})");
}

TEST_F(Online, WhileTheSignInIsRefusedTheButtonsStayAndATapAsksAgain) {
    const auto open = [&] {
        LoadScreen(R"([{"name": "Achievements", "components": {"ShowAchievementsListOnClick": {}}},
                       {"name": "Board", "components": {"ShowLeaderBoardOnClick": {"LeaderBoardId": "global"}}},
                       {"components": {"UnlockAchievementOnStart": {"AchievementName": "visitor"}}}])");
    };
    phone->Write("conduct.json", AsBytes(R"({"signIn": {"fails": true}})"));
    SignIn();
    Points().AddGloryPoints(5);
    for (const char* button : {"Achievements", "Board"}) {
        SCOPED_TRACE(button);
        // Scene after scene, and after the museum.
        for (int scene = 0; scene < 2; ++scene) open();
        SetMode(GameMode::Museum);
        EXPECT_FALSE(Shown("Achievements") || Shown("Board"));
        SetMode(GameMode::Game);
        open();
        Step(10);
        EXPECT_TRUE(Shown("Achievements") && Shown("Board"));
        EXPECT_FALSE(Service<AchievementsManager>().isSignedIn());

        phone->Write("conduct.json", {});
        // The first tap only asks for the sign-in again and the second opens the screen, so the
        // journal holds one entry.
        for (int tap = 0; tap < 2; ++tap) {
            ObjectAt(button).SendMessage("OnClick");
            Step(10);
        }
        EXPECT_THAT(TakeJournal(), ElementsAre(*button == 'A' ? R"({"screen":"achievements"})"
                                                              : R"({"screen":"leaderboard global"})"));
        EXPECT_EQ(Account("achievements"), "{}");
        // The points earned before the sign-in reach the cloud as soon as it has been read.
        EXPECT_EQ(Cloud().GloryPoints, 5);
        // The refusal is back before the restart, so that the second button also starts from a
        // refused sign-in.
        phone->Write("conduct.json", AsBytes(R"({"signIn": {"fails": true}})"));
        RestartOnAndroid();
        LoadFirstScene();
        Step(10);
    }
}

}  // namespace
}  // namespace Zarn
