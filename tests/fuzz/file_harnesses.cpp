/*
 * Feeds packed trees, asset packages, descriptors, pictures and sounds to the code that reads
 * them. Seeds come from the program's own writers or its content, and a run tells a refusal, which
 * is fine, from a broken promise such as a file outside its folder, a lost entry or a senseless
 * length. Harnesses that need files work in one temporary folder that seeds and runs share, so
 * what one leaves there matters to the next.
 */
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene_file.h"
#include "framework/io/packed_tree.h"
#include "framework/launcher/distributive_desc.h"
#include "fuzz/harness.h"
#include "support/engine_fixture.h"
#include "support/packages.h"

namespace Tovra::Fuzz {
namespace {

using namespace Halvane;
namespace fs = std::filesystem;

/// Has an engine, and a folder to work in.
class FileHarness : public Harness {
protected:
    // The engine is given this folder for its own files, so the folder is declared first and goes
    // last.
    TemporaryFolder data;
    Engine engine{{.persistentFolder = data.Path(), .cacheFolder = data.Path()},
                  std::make_shared<TestContent>()};
};

class PackedTree final : public FileHarness {
    Inputs Seeds() override {
        const fs::path tree = data.Path() + "/seed", packed = data.Path() + "/seed.bin";
        fs::create_directories(tree / "folder/inner");
        for (const std::string& name :
             {std::string("a.txt"), std::string("folder/inner/б"), std::string(140, 'n')})
            WriteFileAtomically(tree / name, AsBytes("content"));
        Stream stream(packed, FileMode::Create, FileAccess::Write);
        FileSystemEncoder(stream).AddDirectoryRecursiveNative(tree);
        stream.Close();
        // Both the tree and the packed file are removed again, because a run demands that the
        // folder be empty in the end.
        fs::remove_all(tree);
        const Inputs seeds = FilesBelow(data.Path(), ".bin");
        fs::remove(packed);
        return seeds;
    }

    void Run(const std::string& input) override {
        const std::string inside = data.Path() + "/inside";
        fs::create_directory(inside);
        Stream stream(AsBytes(input));
        Accepts([&] { FileSystemDecoder(stream).ExtractAll(inside); });
        // Done after a refusal too, which can leave half a tree. Whatever then remains has got
        // out: an entry named ../x, if followed, would lie beside the inner folder.
        fs::remove_all(inside);
        Require(fs::is_empty(data.Path()), "something was written outside the folder");
    }
};

class AssetPackage final : public FileHarness {
    Inputs Seeds() override {
        const std::string scene = R"({"children": [{"name": "a", "template": "part.tovra"}]})";
        FileSet files =
            MakeFileSet({{"scenes/a.tovra", scene}, {"part.tovra", "{}" + std::string(500, ' ')}});
        Package::AddManifest(files, "sample", {"scenes/a.tovra"});
        return {std::string(AsText(MakeZip(files, false))), std::string(AsText(MakeZip(files, true))),
                std::string(AsText(files["manifest.json"]))};
    }

    void Run(const std::string& input) override {
        // Checksums guard what is in a zip, so a changed manifest is packed here.
        const std::string file = data.Path() + "/input.ab";
        const FileSet around = MakeFileSet({{"manifest.json", input}, {"scenes/a.tovra", "{}"}});
        // The stream is a temporary, so the file is complete and closed when this statement ends,
        // before the package is opened.
        std::ofstream(file, std::ios::binary)
            << (input.starts_with('{') ? AsText(MakeZip(around, false)) : input);
        Accepts([&] {
            const std::shared_ptr<Package> package = Package::Open(file);
            // Accepts catches only Exception, so the logic_error from Require passes through it
            // and counts as a fault.
            for (const std::string& path : package->AssetPaths())
                Require(StaysInsideFolder(path), "a name leads out");
            for (const std::string& path : package->ScenePaths()) BuildScene(*package, path);
        });
    }
};

class Descriptor final : public FileHarness {
    Inputs Seeds() override {
        // This file stays for the runs, so that the entry naming it has a file in the folder. The
        // other entry holds characters that XML must escape.
        WriteFileAtomically(data.Path() + "/empty.ab", {});
        return {DistributiveDesc{{{"empty.ab", "d41d8cd98f00b204e9800998ecf8427e"}, {"a & b", "\"tag\""}}}
                    .ToXml()};
    }

    void Run(const std::string& input) override {
        DistributiveDesc descriptor;
        if (!Accepts([&] { descriptor = DistributiveDesc::LoadFromString(input); })) return;
        Accepts([&] { descriptor.FindDamaged(data.Path()); });
        // Not wrapped in Accepts: what was read once must be readable again after writing, so a
        // refusal here is a fault. Only the number of entries is compared.
        Require(DistributiveDesc::LoadFromString(descriptor.ToXml()).Data.size() == descriptor.Data.size(),
                "entries were lost on the way to a file and back");
    }
};

class Picture final : public Harness {
    Inputs Seeds() override {
        Inputs seeds = FilesBelow(SourceFolder() + "/content/art/panels", ".png", 4 << 10);
        // The panels give PNG only, so a JPEG is made from the first one. If none is within the 4
        // KiB, at throws.
        seeds.emplace_back(AsText(Bitmap::Decode(AsBytes(seeds.at(0))).EncodeJpeg(80)));
        return seeds;
    }

    void Run(const std::string& input) override {
        Accepts([&] { Bitmap::Decode(AsBytes(input)); });
    }
};

class Sound final : public Harness {
    Inputs Seeds() override {
        const std::string folder = SourceFolder() + "/content/sounds";
        Inputs seeds = FilesBelow(folder, ".wav", 8 << 10);
        seeds.emplace_back(AsText(ReadFile(folder + "/music.ogg")).substr(0, 12 << 10));
        return seeds;
    }

    void Run(const std::string& input) override {
        Accepts([&] {
            const AudioClip clip("input", Bytes(input.begin(), input.end()));
            Require(clip.Length() >= 0 && clip.SampleRate() > 0, "the clip has no sensible length");
            AudioDecoder decoder(clip);
            std::vector<float> samples(4096);
            for (int block = 0; block < 8; ++block) {
                // A short read means the end: a clip of 5000 samples gives 4096, then 904, and
                // starts over. The fixed eight blocks end the loop even for a clip that gives
                // nothing.
                if (decoder.Read(samples) < samples.size()) decoder.Rewind();
            }
        });
    }
};

}  // namespace

Harnesses FileHarnesses() {
    return {{"tree", Make<PackedTree>},
            {"package", Make<AssetPackage>},
            {"descriptor", Make<Descriptor>},
            {"picture", Make<Picture>},
            {"sound", Make<Sound>}};
}

}  // namespace Tovra::Fuzz
