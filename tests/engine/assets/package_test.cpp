/*
 * Writes small archives to disk or to a local server and checks what loading them gives: usable
 * scenes and assets, or a refusal that states its reason. Loads run in the background, so a test
 * must step frames or finish the background work before it reads a result. Damaged archives go
 * through both the blocking and the background loader, and the download test counts requests to
 * tell a cached package from a fetched one.
 */
#include "engine/assets/package.h"

#include <filesystem>

#include "engine/assets/asset.h"
#include "engine/core/strings.h"
#include "engine/web/package_download.h"
#include "support/background.h"
#include "support/engine_fixture.h"
#include "support/faulty_server.h"
#include "support/packages.h"

namespace Tovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PackageTest : public EngineTest {
protected:
    const std::string& Save(const std::string& bytes) {
        WriteFileAtomically(file, AsBytes(bytes));
        return file;
    }

    const std::string file = dataFolder.Path() + "/sample.ab";
    const std::string sample = MakePackage(
        {{"scenes/Hall.tovra", R"({"children": [{"name": "Exhibit"}]})"}, {"note.txt", "a long note"}});
};

TEST_F(PackageTest, ItsScenesAndAssetsComeAndGoWithIt) {
    const PackageLoad load(Save(sample));
    EXPECT_EQ(load.Result(), nullptr);
    RepeatUntil([&] { Step(); }, [&] { return load.IsDone(); });
    const std::shared_ptr<Package> package = load.Result();
    // What follows has to work without the file being there under its name.
    std::filesystem::remove(file);

    EXPECT_THAT(package->ScenePaths(), ElementsAre("scenes/Hall.tovra"));
    // Held weakly, so that the test itself does not keep the asset alive and can see it expire
    // after the unload.
    const std::weak_ptr<TextAsset> note = LoadAsset<TextAsset>(*package, "note.txt");
    EXPECT_EQ(note.lock()->text, "a long note");
    // Found by its bare name, without folder or extension and in another case than the stored
    // path.
    Scenes::Load("hall");
    Step();
    EXPECT_NE(Scenes::Find("Exhibit"), nullptr);

    package->Unload(true);
    Step();
    EXPECT_EQ(Scenes::Find("Exhibit"), nullptr);
    EXPECT_EQ(Assets::FindScene("hall").source, nullptr);
    EXPECT_TRUE(note.expired());
}

TEST_F(PackageTest, ADamagedOrHostileOneIsRefusedWithItsNameAndTheReason) {
    // Packs the texts as they are, without adding a manifest, so a case can leave it out or write
    // a faulty one.
    const auto zip = [](const std::map<std::string, std::string>& texts) {
        return std::string(AsText(MakeZip(MakeFileSet(texts), true)));
    };
    // 0x0A0B bytes of content, declared in both of its headers as nearly 2 GiB.
    const std::string bomb =
        Replace(zip({{"big", std::string(0x0A0B, 'x')}}), {"\x0B\x0A\0\0", 4}, "\x0B\x0A\x7F\x7F");
    // Each reason must belong to its own check. The replaced note has the same length as the old
    // one, so the archive's structure stays intact and only the content is wrong; half a sample
    // lacks the directory that a zip keeps at its end.
    const std::pair<std::string, std::string> cases[] = {
        {"not a zip", "Not a zip"},
        {sample.substr(0, sample.size() / 2), "Not a zip"},
        {Replace(sample, "a long note", "a wrong one"), "[note.txt] is damaged"},
        {MakePackage({{"../outside", ""}}), "leaves the package"},
        {bomb, "too large"},
        {zip({{"zeros", std::string(8 << 20, '\0')}}), "[zeros] inflates far more than content does"},
        {zip({{"note.txt", ""}}), "manifest.json"},
        {zip({{"manifest.json", R"({"name": "x", "scenes": ["gone.tovra"]})"}}), "listed but missing"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_EQ(Package::LoadFromFile(Save(bytes)), nullptr);
        const PackageLoad load(file);
        FinishBackgroundWork();
        EXPECT_EQ(load.Result(), nullptr);
        EXPECT_THAT(load.Error(), HasSubstr(reason));
        // One report from the blocking load and one from the background load.
        EXPECT_EQ(log.Take("package \"" + file), 2);
    }
}

TEST_F(PackageTest, TheDownloadCacheKeepsOneSoundVersion) {
    FaultyServer server;
    const auto download = [&](std::optional<int> version) {
        const auto load = DownloadPackage(server.Url("/a"), version);
        FinishBackgroundWork();
        return load->Result() ? "loaded" : load->Error();
    };

    // Neither the missing nor the damaged download may be remembered under version 1, or the first
    // row of the table below would need no transfer.
    EXPECT_THAT(download(1), HasSubstr("404"));
    server.Put("/a", "damaged");
    EXPECT_THAT(download(1), HasSubstr("Not a zip"));
    server.Put("/a", sample);
    // Each row is a version and the GET requests it costs. Version 2 displaces 1, so asking for 1
    // again at the end costs a transfer. Without a version the package is fetched anew, and the
    // cached 2 survives that.
    const std::pair<std::optional<int>, int> versionsAndTransfers[] = {{1, 1},  {1, 0}, {2, 1},
                                                                       {{}, 1}, {2, 0}, {1, 1}};
    for (const auto& [version, transfers] : versionsAndTransfers) {
        const int before = server.Count("GET");
        EXPECT_EQ(download(version), "loaded");
        EXPECT_EQ(server.Count("GET") - before, transfers);
    }
}

}  // namespace
}  // namespace Tovra
