/*
 * Builds a small content folder from scratch, packs it and inspects the packages, and also runs
 * the checker of single files. The fixture writes stub scenes and templates, copies what the small
 * exhibit needs from the source content and adds two weapons, "pm" built into the application and
 * "mosin" only served. Tests then alter files through Put and PutWeapon, pack into `out`, and
 * compare bytes, scene lists or the text of exceptions.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "engine/assets/package.h"
#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "product/prelude.h"
#include "support/folders.h"
#include "support/packages.h"
#include "support/small_exhibit.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PackerTest : public testing::Test {
protected:
    PackerTest() {
        // The last number does not reach the path of the served files: content of version 3.1.4 is
        // read back from served/3.1.0.
        Put("resources/version.xml", "<DistributiveDesc><version>3.1.4</version></DistributiveDesc>");
        Put("scenes/About.tovra", "{}");
        Put("scenes/Loading_Scene.tovra", "{}");
        Put("menu/menu_scene.tovra", "{}");
        for (const std::string kind : {"loading", "menu", "info", "game"}) {
            Put("templates/weapon/" + kind + ".tovra", R"({"children": [{"name": "$weapon.id"}]})");
        }
        for (const std::string& path : SmallExhibitNeeds())
            Put(path, std::string(AsText(ReadFile(SourceFolder() + "/content/" + path))));
        PutWeapon("pm", true);
        PutWeapon("mosin", false);
    }

    // Takes a path relative to `content` and returns the full one, so a call can stand where
    // CheckFile needs a file. The parent folders are made first, since a test may name one that
    // does not exist yet.
    std::string Put(const std::string& path, const std::string& text) {
        const fs::path file = content + "/" + path;
        fs::create_directories(file.parent_path());
        WriteFileAtomically(file, AsBytes(text));
        return file;
    }

    void PutWeapon(const std::string& id, bool builtIn) {
        WriteSmallExhibit(content, id, [&](Value& weapon) {
            weapon.Set("builtIn", builtIn);
            // emplace keeps the number that an id already has: "pm" gets 1 and "mosin" 2, and
            // writing "pm" again gives 1 again. A fresh number would alter its weapon.json and
            // spoil the comparison of packages built before and after.
            weapon.Set("order", orders.emplace(id, orders.size() + 1).first->second);
        });
    }

    Bytes Served(const std::string& name) const {
        return ReadFile(out + "/served/3.1.0/" + name + "/android/data.bin");
    }

    TemporaryFolder folder;
    const std::string content = folder.Path() + "/content";
    const std::string out = folder.Path() + "/out";
    /// Each exhibit's place in the menu, its own.
    std::map<std::string, int> orders;
};

TEST_F(PackerTest, OnlyABuiltInWeaponIsInTheApplication) {
    PackContent(content, out);
    const auto builtIn = Package::Open(out + "/content.ab");
    // ElementsAre fixes the order as well as the contents, so a scene of "mosin" in the
    // application's package would fail here.
    EXPECT_THAT(builtIn->ScenePaths(),
                testing::ElementsAre(
                    "scenes/Loading_Scene.tovra", "scenes/About.tovra",
                    "assets/scenes/pm/pm_loading_scene.tovra", "assets/scenes/pm/pm_menu_scene.tovra",
                    "assets/scenes/pm/pm_info_scene.tovra", "assets/scenes/pm/pm_game_scene.tovra"));
    EXPECT_TRUE(builtIn->Contains("weapons/pm/tile.png"));
    EXPECT_FALSE(builtIn->Contains("weapons/mosin/tile.png"));
    EXPECT_THAT(AsText(Served("mosin")), HasSubstr("assets/scenes/mosin/weaponmosin_game_scene.tovra"));
}

TEST_F(PackerTest, APackageChangesOnlyWithItsOwnContent) {
    PackContent(content, out);
    const Bytes pm = Served("pm");
    const Bytes mosin = Served("mosin");

    // With the old output gone, the bytes compared below can only come from the second build. "pm"
    // is rewritten with equal content, while "mosin" gains a file.
    fs::remove_all(out);
    PutWeapon("pm", true);
    Put("weapons/mosin/fact.jpg", "new");
    PackContent(content, out);
    EXPECT_EQ(Served("pm"), pm);
    EXPECT_NE(Served("mosin"), mosin);

    // This time `out` is left in place, so the packer itself has to drop the package of a weapon
    // that no longer exists.
    fs::remove_all(content + "/weapons/mosin");
    PackContent(content, out);
    EXPECT_FALSE(fs::exists(out + "/served/3.1.0/mosin"));
}

TEST_F(PackerTest, AFaultNamesItsFileAndObjectAndNothingIsWritten) {
    // Overwrites the fixture's template for the game scenes. The same three names must appear
    // whether the whole content is packed or this file alone is checked.
    const std::string file = Put("templates/weapon/game.tovra",
                                 R"({"children": [{"name": "Rack", "components": {"Shelf": {}}}]})");
    const auto namesIt =
        ThrowsMessage<Exception>(AllOf(HasSubstr("game.tovra"), HasSubstr("Rack"), HasSubstr("Shelf")));
    EXPECT_THAT([&] { PackContent(content, out); }, namesIt);
    EXPECT_THAT([&] { CheckFile(file, content); }, namesIt);
    EXPECT_FALSE(fs::exists(out));

    // The faulty template is still there, yet the message must now name the new weapon's file.
    PutWeapon("sling", false);
    EXPECT_THAT([&] { PackContent(content, out); },
                ThrowsMessage<Exception>(HasSubstr("weapons/sling/weapon.json")));
}

TEST_F(PackerTest, ChecksEachKindOfFileThatAnAuthorWritesOrTheBuildServes) {
    // Needed first, because the package, the served data and a scene in the list below are
    // products of the build.
    PackContent(content, out);
    const std::string served = out + "/served/3.1.0/mosin/android/data.bin";
    for (const std::string& file :
         {out + "/content.ab", served, out + "/scenes/mosin_info.tovra",
          content + "/weapons/mosin/weapon.json", content + "/weapons/mosin/mosin.glb",
          content + "/weapons/mosin/tile.png", content + "/weapons/mosin/fact1.jpg",
          SourceFolder() + "/content/sounds/part_click.wav",
          SourceFolder() + "/content/localization/German/mainDictionary.json"}) {
        EXPECT_NO_THROW(CheckFile(file, content)) << file;
    }
    EXPECT_NO_THROW(
        CheckFile(SourceFolder() + "/content/menu/menu_scene.tovra", SourceFolder() + "/content"));

    // A folder outside the content is checked as the exhibit that it would be, and named as it is.
    const std::string draft = folder.Path() + "/draft";
    fs::copy(content + "/weapons/mosin", draft, fs::copy_options::recursive);
    // The quotes are part of the search, so only a string that is exactly "Slide" is altered.
    WriteFileAtomically(draft + "/weapon.json",
                        AsBytes(Replace(AsText(ReadFile(draft + "/weapon.json")), "\"Slide\"", "\"Slid\"")));
    // Each file with a fragment of the message it must cause. The Put calls run while the array is
    // built, so the damaged files exist before the loop. cut/data.bin is a served package reduced
    // to its first 2000 bytes.
    const std::pair<std::string, std::string> damaged[] = {
        {out + "/missing.tovra", "missing.tovra"},
        {Put("bad.ab", MakePackage({{"scenes/a.tovra", "{"}})), "a.tovra"},
        {Put("cut/data.bin", std::string(AsText(ReadFile(served)).substr(0, 2000))), "ends too early"},
        {draft + "/weapon.json", draft + "/weapon.json: steps[1].part: there is no node \"Slid\""},
        {Put("drawn.png", "PNG"), "not a PNG"},
        {Put("German/mainDictionary.json", R"({"dictionary": 3})"), "dictionary"},
    };
    for (const auto& [file, reason] : damaged) {
        // Matches std::exception, not the engine's own Exception as elsewhere, so an error of
        // another type derived from it also counts if its text fits.
        EXPECT_THAT([&] { CheckFile(file, content); }, ThrowsMessage<std::exception>(HasSubstr(reason)))
            << file;
    }
}

}  // namespace
}  // namespace Zarn
