/*
 * Installs a 256 MiB package from a local server and holds the installer's peak memory and time
 * against limits. The same content is served as the installer's own package and as a tar file,
 * which curl and tar unpack by hand as the yardstick.
 */
#include <filesystem>
#include <fstream>
#include <random>

#include "content_server/content_server.h"
#include "framework/launcher/distributive_desc.h"
#include "framework/launcher/file_installer.h"
#include "support/background.h"
#include "support/engine_fixture.h"
#include "support/figure.h"

namespace Halvane {
namespace {

namespace fs = std::filesystem;

constexpr int PackageMebibytes = 256;

void Shell(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

void WriteNoise(const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    std::mt19937_64 random;
    std::vector<uint64_t> block((1 << 20) / sizeof(uint64_t));
    for (int i = 0; i < PackageMebibytes; ++i) {
        // The generator is passed by reference because a copy would start over and fill each block
        // with the same bytes.
        std::ranges::generate(block, std::ref(random));
        file.write(reinterpret_cast<const char*>(block.data()), 1 << 20);
    }
}

using InstallBench = EngineTest;

TEST_F(InstallBench, LargePackage) {
    const TemporaryFolder folder;
    const std::string& served = folder.Path();
    WriteNoise(served + "/main.ab");
    DistributiveDesc{{{"main.ab", MD5Hash::GetMD5Hash(served + "/main.ab")}}}.Save(served + "/desc.xml");
    FilePacker::PackFiles({served + "/desc.xml", served + "/main.ab"}, served + "/data.bin");
    // Flushes the packages now, so that their writing back does not fall into the timed tries.
    Shell(Format("cd '{0}' && tar -cf data.tar desc.xml main.ab && rm main.ab && sync data.*", served));
    const ContentServer server(served);
    for (const char* name : {"/data.bin", "/data.tar"})
        Fetch({.url = server.Url() + name, .method = WebMethod::Head});

    const std::string target = device.persistentFolder + "/large";
    const auto install = [&] {
        FileInstaller installer;
        float progress = 0;
        installer.In(server.Url() + "/data.bin", "", target, "large", "large", "tag", progress);
        DeliverUntil([&] { return !installer.UpdateProgress(progress); });
        ASSERT_EQ(installer.ErrorMessage(), "");
    };
    // Only the unpacked files are flushed: a plain `sync` would also wait for every other program's writes.
    const auto byHand = [&] {
        Shell(
            Format("cd '{0}' && curl -sSf --noproxy '*' -o data.tar {1}/data.tar && tar -xf data.tar && "
                   "rm data.tar && sync desc.xml main.ab .",
                   target, server.Url()));
    };
    // Empties the target before the clock starts, so each try installs from nothing. The returned
    // trial holds its own copy of the work, as the parameter is gone by the time it runs.
    const auto afresh = [&](std::function<void()> work) {
        return [=] {
            fs::remove_all(target);
            fs::create_directories(target);
            return Bench::WallSeconds(work);
        };
    };

    const double before = Bench::ResidentMebibytes();
    // The limit is a sixteenth of the package, so an installer that held all of it in memory would
    // miss.
    Bench::Report("memory added by installing 256 MiB", Bench::PeakMebibytes(install) - before, 16, "MiB");
    Bench::Compare("installing 256 MiB / curl, tar and sync", 1.2, 5, afresh(install), afresh(byHand));
}

}  // namespace
}  // namespace Halvane
