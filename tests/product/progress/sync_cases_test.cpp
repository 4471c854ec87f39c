/*
 * Drives the merge of a device's progress with its player's saved game through the running
 * application. The saved game holds sums and, under "Devices", one part per device with what it
 * earned, spent and bought; the balance is worked out from the parts together. A case edits the
 * cloud's text or the Settings folder, then syncs or restarts so that the application reads the
 * edit, and compares the balance, the medals and the cloud's sums. Files are swapped under a
 * device only after engine.reset() has stopped it.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "product/progress/cloud_save_manager.h"
#include "product/progress/progress_fixture.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;

constexpr char SaveFile[] = "BrenmorSave.save";

/// Another device's part of a saved game.
std::string Part(const std::string& id, int64_t earned, const std::string& spent,
                 const std::string& bought = "") {
    // The spending and the purchases go in as raw JSON, so a case can pass a quoted number or
    // 1e400. The medals are empty, so a part affects points and items alone.
    return '"' + id + R"(": {"Earned": )" + std::to_string(earned) + R"(, "Spent": )" + spent +
           R"(, "Bought": {)" + bought + R"(}, "Medals": {"ShareCount": 0, "WeaponProgressData": []}})";
}

/// Whether the folder now refuses, or again takes, every change of what it holds.
bool SetImmutable(const std::string& folder, bool immutable) {
    // The immutable flag stops entries from being created, renamed or removed even for root, whom
    // permission bits would not stop. Setting it takes a privilege and a file system that knows
    // it, so a false result is an ordinary outcome for the caller to handle.
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool done = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    if (file >= 0) close(file);
    return done;
}

/// The cases that the merge once got wrong, each as it was found.
class SyncCases : public ProgressTest {
protected:
    SyncCases() { SignIn(); }

    std::string Cloud() const { return std::string(AsText(phone->Read(SaveFile))); }
    Value CloudJson() const { return Value::Parse(Cloud(), 10000); }
    void SetCloud(const std::string& text) { phone->Write(SaveFile, AsBytes(text)); }

    /// The cloud with these parts added before what it holds.
    void AddParts(const std::string& parts) {
        // Edits the text instead of a parsed value, so numbers that no double can hold reach the
        // merge as written. The cloud must already hold a "Devices" object written without spaces,
        // as a sync leaves it.
        std::string cloud = Cloud();
        const std::string devices = R"("Devices":{)";
        const size_t at = cloud.find(devices) + devices.size();
        SetCloud(cloud.insert(at, parts + (cloud[at] == '}' ? "" : ",")));
    }

    void Conduct(const std::string& json) const {
        std::ofstream(dataFolder.Path() + "/phone/conduct.json") << json;
    }
    void Offline() {
        // The failing sign-in has to be in place before the restart, which is when the application
        // tries it. Until Online, gains stay on the device.
        Conduct(R"({"signIn": {"fails": true}})");
        RestartOnAndroid();
        LoadFirstScene();
        Step(10);
    }
    void Online() {
        Conduct("{}");
        SignIn();
    }
    /// A write, which reads and merges first.
    void Sync() {
        CloudSaveManager::Instance->SaveToCloud();
        Step(10);
    }
    void Earn(int points) {
        {
            // The medal brings no points of its own here, so the balance grows by exactly the
            // argument, and Disassembled() counts the calls of Earn. The inner block ends the
            // guard before the steps run.
            const auto together = Points().KeepTogether();
            Medals().CompleteDissaseble("pm");
            Points().AddGloryPoints(points);
        }
        Step(10);
    }
    bool Buy(const std::string& item, int price) {
        {
            const auto together = Points().KeepTogether();
            if (!Points().SpendGloryPoints(price)) return false;
            Content().UnlockContent(item, true);
        }
        Step(10);
        return true;
    }
    int CloudPoints() const { return CloudJson().At("GloryPoints").AsInt(); }
    static int Disassembled() { return Medals().GetOrCreateWeaponData("pm").HasDissasembledCount; }
};

TEST_F(SyncCases, ALockedEntryInTheCloudKeepsAPricedExhibitPricedOnAFreshInstall) {
    // False is an entry in its own right: the exhibit exists and is locked. After the reinstall
    // the cloud is the one place that can tell the device so.
    SetCloud(R"({"UnlockedContent": {"pmFact1": true, "pph": false, "maksim": false}, "GloryPoints": 0})");
    Reinstall();
    SignIn();
    for (const char* exhibit : {"pph", "maksim"}) {
        EXPECT_TRUE(Content().IsContentExists(exhibit)) << exhibit;
        EXPECT_FALSE(Content().IsContentUnlocked(exhibit)) << exhibit;
    }
    EXPECT_TRUE(Content().IsContentUnlocked("pmFact1"));
}

TEST_F(SyncCases, InDebtGainsMakeTheDebtGoodFirstAndPurchasesCost) {
    // Two devices spent the same points: the cloud is 10 in debt.
    Earn(10);
    AddParts(Part("b", 0, "20"));
    // 10 earned and 20 spent make -10, shown as 0. The 20 earned next therefore leave 10, not 20.
    Sync();
    EXPECT_EQ(Balance(), 0);
    Offline();
    Earn(20);
    EXPECT_EQ(Balance(), 10);
    ASSERT_TRUE(Buy("pmFact1", 10));
    EXPECT_EQ(Balance(), 0);
    Online();
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(CloudPoints(), 0);
    Earn(5);
    EXPECT_EQ(Balance(), 5);
    EXPECT_EQ(CloudPoints(), 5);

    // A timed game in a debt of 500 pays what it is worth, once.
    AddParts(Part("c", 0, "505"));
    // 5 - 505 is -500. The gains below bring it to -350, then -50, then 50, so the debt has to be
    // carried along while 0 is shown.
    Sync();
    EXPECT_EQ(Balance(), 0);
    Earn(150);
    Earn(300);
    EXPECT_EQ(Balance(), 0);
    Earn(100);
    EXPECT_EQ(Balance(), 50);
}

TEST_F(SyncCases, APartIsTakenWholeOrNotAtAll) {
    Earn(30);
    const struct {
        const char* name;
        std::string parts;
    } cases[] = {
        {"a spending that is no number", Part("b", 520, R"("500")")},
        {"a price that is no number", Part("b", 520, "500", R"("pph": "500")")},
        {"beyond what play earns", Part("b", 2147483647, "0")},
        {"a number beyond a double", Part("b", 520, "1e400")},
    };
    for (const auto& [name, parts] : cases) {
        SCOPED_TRACE(name);
        AddParts(parts);
        Sync();
        // Had the part been read up to its bad value, the 520 earned would show here without the
        // spending that goes with them.
        EXPECT_EQ(Balance(), 30);
        EXPECT_EQ(CloudPoints(), 30);
        EXPECT_GE(log.Take("The saved game's \"Devices.b\" is refused"), 1);
    }
    // With the bogus parts refused, this device's own gains are still counted.
    Earn(8);
    EXPECT_EQ(Balance(), 38);
    EXPECT_EQ(Disassembled(), 2);
}

TEST_F(SyncCases, ACopyWithoutReadablePartsAddsOnlyWhatItsSumsHoldBeyondThem) {
    Earn(30);
    for (const char* devices : {"null", "[1, 2]", R"("none")"}) {
        SCOPED_TRACE(devices);
        Value cloud = CloudJson();
        // The parts are gone but the sum of 30 stays. The device already knows those 30, so
        // counting the sum as new would give 60.
        cloud.Set("Devices", Value::Parse(devices));
        SetCloud(cloud.ToJson());
        Sync();
        EXPECT_EQ(Balance(), 30);
        EXPECT_EQ(Disassembled(), 1);
        EXPECT_EQ(CloudPoints(), 30);
    }
    // An older build, which keeps only sums, adds a medal.
    Value older = CloudJson();
    Value::Object kept;
    for (const auto& member : older.AsObject()) {
        if (member.key != "Devices") kept.push_back(member);
    }
    older = Value(kept);
    // The sum is now 10 beyond the 30 that the device has seen, so 10 is what this copy adds. The
    // second pass below must not add it again.
    older.Set("GloryPoints", 40);
    std::string text = older.ToJson();
    text = Replace(text, R"("HasDissasembledCount":1)", R"("HasDissasembledCount":2)");
    SetCloud(text);
    for (int again = 0; again < 2; ++again) {
        Sync();
        EXPECT_EQ(Balance(), 40);
        EXPECT_EQ(Disassembled(), 2);
    }
    // With the device's files gone, the 40 has to come from the cloud, so the older build's 10
    // must have been written back there.
    Reinstall();
    SignIn();
    EXPECT_EQ(Balance(), 40);
}

TEST_F(SyncCases, MorePartsThanDevicesMakeAreRefused) {
    Earn(30);
    std::string parts;
    // The <= makes one part more than the limit. Each would add 1 point, so a balance still at 30
    // shows that the whole lot was turned down, not just the surplus.
    for (size_t i = 0; i <= ProgressRecord::MostParts; ++i)
        parts += (i ? "," : "") + Part("p" + std::to_string(i), 1, "0");
    AddParts(parts);
    Sync();
    EXPECT_EQ(Balance(), 30);
    EXPECT_EQ(log.Take("parts of the saved game are refused"), 1);
    EXPECT_LT(fs::file_size(device.persistentFolder + "/Settings/CloudSyncSettings.json"), 10'000u);
}

TEST_F(SyncCases, AnItemBoughtOnTwoDevicesIsPaidOnce) {
    Earn(20);
    ASSERT_TRUE(Buy("pmFact1", 10));
    // Another device bought the same card with the same points while both were offline.
    AddParts(Part("b", 0, "10", R"("pmFact1": 10)"));
    // Plain sums would give 20 - 10 - 10 = 0; the card's price counts once, which leaves 10.
    Sync();
    EXPECT_EQ(Balance(), 10);
    EXPECT_EQ(CloudPoints(), 10);
    // But a card that only a third device bought is paid, and unlocked.
    AddParts(Part("c", 0, "30", R"("pmFact1": 10, "pmFact2": 20)"));
    // The three parts spent 50 in all, of which 20 paid for pmFact1 again. That leaves 30 against
    // 20 earned, a debt of 10 shown as 0.
    Sync();
    EXPECT_EQ(Balance(), 0);
    EXPECT_TRUE(Content().IsContentUnlocked("pmFact2"));
}

TEST_F(SyncCases, ADataFolderRestoredOnASecondDeviceAddsUp) {
    const std::string settings = device.persistentFolder + "/Settings",
                      backup = dataFolder.Path() + "/backup";
    Earn(10);
    fs::copy(settings, backup, fs::copy_options::recursive);
    Earn(10);  // This device, A.
    // B is the backup, restored on another device, which earns offline.
    engine.reset();
    fs::remove_all(settings);
    fs::copy(backup, settings, fs::copy_options::recursive);
    Offline();
    EXPECT_EQ(Balance(), 10);
    Earn(20);
    EXPECT_EQ(Balance(), 30);
    Online();
    // The backup carried A's part id, under which A went on to 20 and B to 30. Keeping the larger
    // would lose 10; the shared 10, A's 10 and B's 20 make 40.
    EXPECT_EQ(Balance(), 40);
    EXPECT_EQ(Disassembled(), 3);
    EXPECT_EQ(CloudPoints(), 40);
}

TEST_F(SyncCases, EachPlayerKeepsTheirOwnProgress) {
    const std::string phoneFolder = dataFolder.Path() + "/phone", x = dataFolder.Path() + "/x";
    Earn(10);
    EXPECT_EQ(CloudPoints(), 10);
    // The device is pointed at player Y's services, who has 20 in the cloud.
    engine.reset();
    fs::rename(phoneFolder, x);
    fs::create_directories(phoneFolder);
    std::ofstream(phoneFolder + "/account.json") << R"({"player": "Y"})";
    std::ofstream(phoneFolder + "/" + SaveFile)
        << R"({"UnlockedContent": {}, "GloryPoints": 20, "Devices": {)" + Part("y", 20, "0") + "}}";
    SignIn();
    // X's 10 points are set aside, not added to Y's 20, and the single medal below is likewise Y's
    // own.
    EXPECT_EQ(Balance(), 20);
    EXPECT_EQ(CloudPoints(), 20);
    Earn(10);
    EXPECT_EQ(CloudPoints(), 30);
    EXPECT_EQ(Disassembled(), 1);
    // Back to X.
    engine.reset();
    fs::remove_all(phoneFolder);
    fs::rename(x, phoneFolder);
    SignIn();
    EXPECT_EQ(Balance(), 10);
    EXPECT_EQ(CloudPoints(), 10);
    EXPECT_EQ(Disassembled(), 1);
}

TEST_F(SyncCases, ARecordThatCantBeWrittenIsSaidAndKeptUntilItCanBe) {
    Offline();
    Earn(90);
    // Nothing can be written in the settings' folder, as on a read-only file system.
    const std::string settings = device.persistentFolder + "/Settings";
    if (!SetImmutable(settings, true)) GTEST_SKIP() << "This file system has no immutable folders";
    Earn(10);
    // Lifted before the checks, so that a failing one cannot leave behind a folder that refuses to
    // be deleted.
    SetImmutable(settings, false);
    EXPECT_EQ(log.Take("could not be kept on this device"), 1);
    log.Take("Fail to save");
    EXPECT_TRUE(Shown("Cloud/Notice/UnwrittenPanel"));
    Tap("Cloud/Notice/UnwrittenPanel/Card/Buttons/ButtonConfirm");
    EXPECT_FALSE(Shown("Cloud/Notice/UnwrittenPanel"));
    EXPECT_EQ(Balance(), 100);
    // Once it can be written, it is, without another change.
    StepSeconds(6);
    EXPECT_NE(File::ReadAllText("($persistent)/Settings/CloudSyncSettings.json").find("\"Earned\": 100"),
              std::string::npos);
    // Without a sign-in the cloud cannot supply the 100, so it has to come from the device's
    // files.
    Offline();
    EXPECT_EQ(Balance(), 100);
    EXPECT_EQ(Disassembled(), 2);
}

TEST_F(SyncCases, ADamagedRecordFallsBackOnItsSpare) {
    Earn(30);
    Offline();
    Earn(10);                      // Not sent.
    AddParts(Part("b", 10, "0"));  // Another device gained the same meanwhile.
    // Device and cloud parts both add up to 40 now, yet they share just 30. The points alone could
    // not tell the two gains of 10 apart; the parts in the spare record can, which gives 50.
    File::WriteAllText("($persistent)/Settings/CloudSyncSettings.json", "{\"DeviceId\": ");
    Online();
    log.Take("Fail to load 'CloudSyncSettings' settings");
    EXPECT_EQ(Balance(), 50);
    EXPECT_EQ(CloudPoints(), 50);
}

TEST_F(SyncCases, KeysOfANewerBuildAreKeptAndCostOnlyThemselves) {
    Earn(30);
    std::string text = Cloud();
    // Drops the closing brace so that more keys can follow; the last piece appended closes the
    // object again.
    text.pop_back();
    text += R"(,"NewerKey":{"a":[1,2]},"Deep":)" + std::string(5000, '[') + std::string(5000, ']') +
            R"(,"Huge":1e400})";
    text = Replace(text, R"("UnlockedContent":{})", R"("UnlockedContent":{"pph":true})");
    SetCloud(text);
    Sync();
    EXPECT_TRUE(Content().IsContentUnlocked("pph"));
    EXPECT_EQ(Balance(), 30);
    EXPECT_EQ(log.Take("The saved game's \"Huge\" is refused"), 1);
    const std::string written = Cloud();
    EXPECT_NE(written.find(R"("NewerKey":{"a":[1,2]})"), std::string::npos);
    EXPECT_NE(written.find(std::string(5000, '[')), std::string::npos);
    EXPECT_EQ(written.find("1e400"), std::string::npos);
}

TEST_F(SyncCases, WhatWasEarnedInTheMuseumIsSentWhenTheGameModeIsBack) {
    Earn(10);
    SetMode(GameMode::Museum);
    Points().AddGloryPoints(450);
    Step(10);
    EXPECT_EQ(CloudPoints(), 10);
    SetMode(GameMode::Game);
    // The return to the game mode is itself what sends the 450; nothing else is earned in between.
    Step(10);
    EXPECT_EQ(CloudPoints(), 460);
}

}  // namespace
}  // namespace Zarn
