/*
 * Checks how an installed copy is judged against the server, and how a record takes a download
 * from start to end. A check sets the tags kept in bindesc.xml against the server's answer, and
 * when these don't settle it, looks at the package itself to see whether its files are others.
 * Checks and downloads go on over later steps, so a test settles, or steps until a condition
 * holds, before it reads their outcome.
 */
#include "product/content/weapon_content.h"

#include "engine/core/md5.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/launcher/distributive_desc.h"
#include "framework/launcher/file_installer.h"
#include "product/content/content_helper.h"
#include "product/content/relevance_manager.h"
#include "support/road_fixture.h"

namespace Zarn {
namespace {

using enum WeaponDescContentCacheState;
using testing::ElementsAre;

class WeaponContentTest : public RoadTest {
protected:
    // Needs a name that the manager accepts, as the record is used at once; for an unknown name
    // RegisterWeapon() returns null, so the test of that calls the manager directly.
    std::shared_ptr<IWeaponDescContent> Register(const std::string& name) {
        const auto record = manager->RegisterWeapon(name);
        // Keeps the message of each ended download in order: empty for success, "!error" for a
        // failure, "!aborted" for an abort.
        record->OnDownloadEnd.Subscribe(
            &listener, [this](auto&, const std::string& message) { ends.push_back(message); });
        Settle();
        return record;
    }

    std::shared_ptr<WeaponContentManager> manager = Resolve<WeaponContentManager>();
    std::vector<std::string> ends;
};

TEST_F(WeaponContentTest, TheInstalledTagDecidesWhetherAPackageIsCurrent) {
    const std::string tag = Md5::Of(Served("akm"));
    const auto descriptor = [](const std::string& md5) { return DistributiveDesc{{{"akm", md5}}}.ToXml(); };
    // Quotes around a stored tag don't count, and an empty tag matches nothing. A server that
    // fails to answer gives an error, not a mismatch. A list without the entry, a broken one and
    // an empty file all count as no local file.
    const std::tuple<std::string, Fault, RelevanceResult> cases[] = {
        {descriptor('"' + tag + '"'), Fault::None, RelevanceResult::LocalFileEqualRemoteOne},
        {descriptor(tag), Fault::None, RelevanceResult::LocalFileEqualRemoteOne},
        {descriptor(""), Fault::None, RelevanceResult::ChecksummMissmatch},
        {descriptor(tag), Fault::NotFound, RelevanceResult::RequestRemoteChecksummError},
        {DistributiveDesc().ToXml(), Fault::None, RelevanceResult::LocalFileMissing},
        {"<Distrib", Fault::None, RelevanceResult::LocalFileMissing},
        {"", Fault::None, RelevanceResult::LocalFileMissing},
    };
    for (const auto& [text, fault, result] : cases) {
        File::WriteAllText("($persistent)/bindesc.xml", text);
        server.SetFault(fault);
        const auto check = Resolve<RelevanceManager>()->StartCheck(
            ContentHelper::GetBundleUrlForWeapon("akm"), "($persistent)", "akm");
        // Nothing is decided in the call itself, even where the local file alone settles the
        // result.
        EXPECT_EQ(check->Result(), RelevanceResult::Undefined);
        Settle();
        EXPECT_EQ(check->Result(), result) << text;
    }
    EXPECT_EQ(log.Take("status 404"), 1);
}

TEST_F(WeaponContentTest, OnlyAnAnswerThatShowsOtherFilesIsAChange) {
    // The installed copy came from mirror 0, which the server calls "a"; mirror 1 holds a newer one.
    const std::string folder = ContentHelper::GetLocalCacheFolderForWeapon("akm");
    const std::string installed = Served("akm");
    // Only the list of files at the head differs, which is enough to give the package another tag
    // and to make a look at that list tell the two apart.
    const std::string newer =
        *WithLeadingPackageDescriptor(installed, *LeadingPackageDescriptor(installed) + "<!-- newer -->");
    using Answers = std::map<std::string, FaultyServer::Answer>;
    // Mirror 0 with a suffix on its tag: the installed bytes under a tag that the copy doesn't
    // know.
    const FaultyServer::Answer same{.tagSuffix = "-other"};
    const FaultyServer::Answer changed{.mirror = 1};
    const struct {
        const char* name;
        Answers answers;
        RelevanceResult result;
        // How many tags bindesc.xml holds after the check. The install leaves one, and a tag is
        // added only if it came with bytes that proved the same. So the same bytes under "-other"
        // give 2, but a newer mirror's tag followed by mirror 0's bytes gives 1, as the tag that
        // came with those bytes was known already.
        size_t tags;
    } cases[] = {
        {"the same bytes under another tag",
         {{"HEAD", same}, {"RANGE", same}},
         RelevanceResult::LocalFileEqualRemoteOne,
         2},
        {"other bytes", {{"HEAD", changed}, {"RANGE", changed}}, RelevanceResult::ChecksummMissmatch, 1},
        {"a newer mirror's tag and an older mirror's bytes",
         {{"HEAD", changed}, {"RANGE", {}}},
         RelevanceResult::LocalFileEqualRemoteOne,
         1},
        {"a look that is reset",
         {{"HEAD", same}, {"RANGE", {.fault = Fault::TooFewBytes}}},
         RelevanceResult::RequestRemoteChecksummError,
         1},
        {"a look that is refused",
         {{"HEAD", same}, {"RANGE", {.fault = Fault::Unavailable}}},
         RelevanceResult::RequestRemoteChecksummError,
         1},
        {"a sign-in page",
         {{"HEAD", {.fault = Fault::SignIn}}, {"RANGE", {.fault = Fault::SignIn}}},
         RelevanceResult::RequestRemoteChecksummError,
         1},
        {"no tags and the same bytes",
         {{"HEAD", {.fault = Fault::NoTag}}, {"RANGE", {.fault = Fault::NoTag}}},
         RelevanceResult::LocalFileEqualRemoteOne,
         1},
        {"no tags and other bytes",
         {{"HEAD", {.fault = Fault::NoTag, .mirror = 1}}, {"RANGE", {.fault = Fault::NoTag, .mirror = 1}}},
         RelevanceResult::ChecksummMissmatch,
         1},
        {"a new tag for each answer",
         {{"HEAD", {.fault = Fault::FreshTag}}, {"RANGE", {.fault = Fault::FreshTag}}},
         RelevanceResult::LocalFileEqualRemoteOne,
         2},
    };
    Offer("akm", installed);
    server.Put(ContentHelper::GetBundlePathForWeapon("akm"), newer, 1);
    for (const auto& [name, answers, result, tags] : cases) {
        SCOPED_TRACE(name);
        // A tag learned in one case would make the next start with two, so each begins with a
        // fresh install.
        if (Directory::Exists(folder)) Directory::Delete(folder, true);
        FileInstaller installer;
        float progress = 0;
        installer.In(ContentHelper::GetBundleUrlForWeapon("akm"), "", folder, "akm", "akm", "", progress);
        StepUntil([&] { return !installer.UpdateProgress(progress); });
        ASSERT_FALSE(installer.ErrorFlag());

        // Set only after the install, which has to come from mirror 0. Requests that a case
        // doesn't name get the plain answer.
        server.SetPicker([&](const std::string& method, const std::string&) {
            return answers.contains(method) ? answers.at(method) : FaultyServer::Answer{};
        });
        const auto check = Resolve<RelevanceManager>()->StartCheck(
            ContentHelper::GetBundleUrlForWeapon("akm"), folder, "akm");
        Settle();
        // The picker refers to this turn's `answers`, so it must go before the turn ends; the next
        // install also needs the server to answer plainly.
        server.SetPicker({});
        EXPECT_EQ(check->Result(), result);
        EXPECT_EQ(DistributiveDesc::Load(folder + "/bindesc.xml")->Data.size(), tags);
        // Clears the errors that the faults cause; their number differs between cases and isn't
        // checked.
        log.Take("while processing request etag");
    }
}

TEST_F(WeaponContentTest, ARecordOutlivesItsRegistrationAndAsksTheServerOnce) {
    const auto akm = Register("akm");
    EXPECT_EQ(manager->RegisterWeapon("akm"), akm);
    EXPECT_TRUE(manager->UnregisterWeapon(*akm));
    EXPECT_FALSE(manager->UnregisterWeapon(*akm));
    // The record that comes back is the same object and still knows its state, so the count of
    // HEAD requests below stays at 1.
    EXPECT_EQ(Register("akm"), akm);
    EXPECT_EQ(server.Count("HEAD"), 1);

    EXPECT_EQ(manager->RegisterWeapon("sling"), nullptr);
    EXPECT_EQ(log.Take("Can't register weapon content [sling]"), 1);
    // The refused name has left no entry behind, and akm, registered again, is listed once.
    EXPECT_THAT(manager->RegisteredWeapons(), ElementsAre(akm));
    EXPECT_FALSE(akm->IsBuildIn());
    EXPECT_TRUE(Register("pm")->IsBuildIn());
}

TEST_F(WeaponContentTest, EveryDownloadEndsOnceAndTheStateIsCheckedAgain) {
    const auto akm = Register("akm");
    // With nothing installed and nothing under way, both calls must refuse.
    EXPECT_FALSE(akm->DeleteLocalCache() || akm->AbortDownload());

    server.SetFault(Fault::TooFewBytes);
    EXPECT_TRUE(akm->StartDownload());
    // Refused while the first is under way, so it neither sends a request nor adds an end to
    // `ends`.
    EXPECT_FALSE(akm->StartDownload());
    Settle();
    EXPECT_EQ(akm->LocalCacheState(), Missing);

    server.SetFault(Fault::Stall);
    akm->StartDownload();
    // The stall comes near the half, so 0.4 is reached, and the abort meets a download that can't
    // finish first.
    StepUntil([&] { return akm->DownloadProgress() > 0.4f; });
    EXPECT_TRUE(akm->AbortDownload());
    // No step lies between the abort and this check: the end is reported at once, though the
    // record counts as downloading until the install has stopped.
    EXPECT_THAT(ends, ElementsAre("!error", "!aborted"));
    // The install is cancelled, not left to go on, and the state is checked once it has ended.
    StepUntil([&] { return !akm->IsDownloading(); });
    Settle();
    EXPECT_FALSE(FileInstaller::IsInstalling(ContentHelper::GetBundleUrlForWeapon("akm")));
    EXPECT_EQ(akm->LocalCacheState(), Missing);
    EXPECT_FALSE(akm->HasLastDownloadFailed());
    // One from the download that failed and one from the aborted install. The abort is logged like
    // an error, yet doesn't count as a failed download.
    EXPECT_EQ(log.Take("NodraAct_InstallFiles Error!"), 2);

    server.SetFault(Fault::None);
    akm->StartDownload();
    Settle();
    EXPECT_THAT(ends, ElementsAre("!error", "!aborted", ""));
    // The failed, the aborted and the successful download; the refused start asked for nothing.
    EXPECT_EQ(server.Count("GET"), 3);
    EXPECT_EQ(akm->LocalCacheState(), Actual);

    EXPECT_TRUE(akm->DeleteLocalCache());
    Settle();
    EXPECT_EQ(akm->LocalCacheState(), Missing);
}

}  // namespace
}  // namespace Zarn
