/*
 * Packs a small generated weapon exhibit inside a temporary copy of the content and checks what
 * comes of it. The fixture supplies the copy, an output path and the id of a weapon;
 * WriteSmallExhibit then writes a sound exhibit under that id, which a callback may edit first.
 * One test packs it and plays the result through a journey script, one makes listed mistakes and
 * matches the text of the exception, and one gives random edits directly to ExhibitFaults and
 * compares the faults with its own predictions. Changed, which edits a JSON value by a dotted
 * path, makes most of those edits.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>

#include "engine/assets/asset_source.h"
#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/render/bitmap.h"
#include "journey/commands.h"
#include "pack/content_plan.h"
#include "pack/exhibit_check.h"
#include "pack/packer.h"
#include "product/content/weapon_bindings.h"
#include "product/prelude.h"
#include "support/exhibits.h"
#include "support/schedules.h"
#include "support/small_exhibit.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// `value` with the member at `path`, as "steps.0.label", replaced, or added as its last key.
Value Changed(Value value, std::string_view path, Value to) {
    // Ends the recursion: with no path left, the value here is replaced whole. An array element
    // that is itself the target, as in "viewPoints.0", comes through here.
    if (path.empty()) return to;
    // Without a dot, find gives npos, which is brought down to the length: for "price" dot is 5,
    // the key is "price" and the rest starts at min(6, 5), so it is empty. Unclamped, npos + 1
    // would wrap to 0, the rest would be the whole path again and the recursion would not end.
    const size_t dot = std::min(path.find('.'), path.size());
    const std::string key(path.substr(0, dot));
    const std::string_view rest = path.substr(std::min(dot + 1, path.size()));
    // A part that reads as a number is an index, so a digit-only key of an object can't be
    // reached. An element can be replaced but not appended, because at() throws past the end.
    if (const std::optional<int> index = ParseInt(key)) {
        Value::Array items = value.AsArray();
        items.at(*index) = Changed(items.at(*index), rest, std::move(to));
        return items;
    }
    // A key is read with At only while more of the path follows, so the last key may be new, while
    // the ones before it are looked up first.
    value.Set(key, rest.empty() ? std::move(to) : Changed(value.At(key), rest, std::move(to)));
    return value;
}

/// An author's copy of the content, to which a weapon of the table without content gets a folder.
class ExhibitTest : public testing::Test {
protected:
    // The body runs after all the members below are initialised, so `content` already holds its
    // path when the copy starts.
    ExhibitTest() { fs::copy(SourceFolder() + "/content", content, fs::copy_options::recursive); }

    // Must stay the first member: `content` and `out` are built from its path, and members are
    // initialised in the order of their declaration.
    TemporaryFolder folder;
    const std::string content = folder.Path() + "/content";
    // Not created here. The test of refused mistakes relies on that, since it takes the absence of
    // this folder as proof that nothing was written.
    const std::string out = folder.Path() + "/out";
    const std::string id = WeaponWithoutContent();
};

TEST_F(ExhibitTest, AFolderAloneMakesAWeaponOfTheTableAnExhibit) {
    WriteSmallExhibit(content, id);
    PackContent(content, out);

    // From the tile, which downloads what the build serves, through the firing demonstration to a whole
    // training, as a visitor would.
    const std::string script = folder.Path() + "/exhibit.journey";
    // The stream is a temporary, so it is closed and its text flushed at the end of this
    // statement, before ReadScript opens the file. A named stream that is still open could leave
    // the script incomplete on disk. The names in ${} come from `variables` below, except PART,
    // which the script's own loop sets.
    std::ofstream(script) << R"(scene menu_scene
tap Intro/ButtonContinue
tap ModeChoice/ButtonGame
gone ModeChoice
tap ${ID}/ButtonDownload
tap ${ID}/ButtonPlay
scene ${MENU}
text GUI/Name "Small Exhibit"
shot menu.png

tap ButtonFiring
scene ${INFO}
text Count "3/3"
repeat 3
    tap ButtonFire
    wait 0.8
end
text Count "0/3"
see Cartridges
gone Cartridge1
tap ButtonReload
see Results
tap Results/ButtonOk
text Count "3/3"
see Cartridge3
see Target/Hole
shot firing.png

# Its own view point, with a shared one.
tap ButtonMap
see ViewAbove
gone ViewSide
text ViewGrip "Its grip"
tap ViewGrip
see FlyCamera
gone MapPanel
tap ToggleOrbit
see OrbitViewCamera
key Escape

scene ${MENU}
tap ButtonDisassemble
scene ${GAME}
tap Instructions/ButtonOk
text Count "0 / 2"
for PART in Magazine Slide
    tap Weapon/${PART}
    see Arrow.Forward/Hint
    tap Weapon/${PART}
    logged "Event [ForwardComplited"
end
see Results
tap Results/ButtonOk
text Count "2 / 2"
shot apart.png
)";
    const auto name = [](const std::string& path) { return std::string(Assets::NameOf(path)); };
    // The scene names are asked of the helper for this id instead of being written out, so the
    // script holds for whichever weapon the table leaves without content.
    const Journeys::Variables variables = {{"ID", id},
                                           {"MENU", name(SceneNamesHelper::GetMenuSceneName(id))},
                                           {"INFO", name(SceneNamesHelper::GetInfoSceneName(id))},
                                           {"GAME", name(SceneNamesHelper::GetGameSceneName(id))}};
    // Gets the same `out` that PackContent has just filled, so packing has to come first.
    Journeys::Player player({}, folder.Path() + "/pictures", false, out);
    Journeys::Play(player, Journeys::ReadScript(script, variables));
    player.Quit();
}

TEST_F(ExhibitTest, TheBuildRefusesAMistakeNamingTheFileTheKeyAndTheWord) {
    // `make` edits the sound weapon before it is written, and each fragment in `named` must occur
    // in the one message that the build throws. `what` only labels a failure in the trace.
    struct Mistake {
        const char* what;
        std::function<void(Value&)> make;
        std::vector<std::string> named;
    };
    // Edits write an index as a part of the path, "firing.events.1.method", while the messages put
    // it in brackets, "firing.events[1].method". The two forms are not interchangeable here.
    const std::vector<Mistake> mistakes = {
        {"a clip-event method",
         [](Value& weapon) { weapon = Changed(weapon, "firing.events.1.method", "SpawnShot"); },
         {"firing.events[1].method", "\"Single_Shot1\"", "\"SpawnShot\""}},
        {"a step's clip that the model lacks",
         [](Value& weapon) {
             // The sound exhibit has two steps, so the copy of the last one becomes steps[2]. Its
             // part is changed along with its clip, because a part that two steps share is a
             // mistake of its own, tested further down.
             Value::Array steps = weapon.At("steps").AsArray();
             steps.push_back(steps.back());
             steps.back().Set("clip", "3");
             steps.back().Set("part", "Frame");
             weapon.Set("steps", steps);
         },
         {"steps[2].clip", "no clip \"3\""}},
        {"a label token",
         [](Value& weapon) { weapon = Changed(weapon, "steps.0.label", "##part_magazin"); },
         {"steps[0].label", "\"##part_magazin\"", "English"}},
        {"a fact's id, copied from another exhibit",
         [](Value& weapon) { weapon = Changed(weapon, "facts.0.id", "pmFact1"); },
         {"facts[0].id", "\"pmFact1\" is the id of weapons/pm/weapon.json facts[0]"}},
        {"a node that the model lacks",
         [](Value& weapon) { weapon = Changed(weapon, "xray.shell.0", "Frme"); },
         {"xray.shell[0]", "no node \"Frme\""}},
        {"a part in two steps",
         [](Value& weapon) { weapon = Changed(weapon, "steps.1.also", Value::Array{"Magazine"}); },
         {"steps[1].also[0]", "\"Magazine\" belongs to steps[0]"}},
        {"an event after its clip",
         [](Value& weapon) { weapon = Changed(weapon, "firing.events.0.time", 5); },
         {"firing.events[0].time", "after the end of \"Single_Shot1\""}},
        {"more cartridges than are shown",
         [](Value& weapon) { weapon = Changed(weapon, "firing.machineFields.BulletsCount", 5); },
         {"firing.machineFields.BulletsCount", "\"Cartridges\" holds 3"}},
        {"no reload",
         [](Value& weapon) { weapon = Changed(weapon, "firing.events.3.method", "SpawnBullets"); },
         {"firing.events", "CompleteReload"}},
        {"a view point that is not shared",
         [](Value& weapon) { weapon = Changed(weapon, "viewPoints.0", "Clos"); },
         {"viewPoints[0]", "\"Clos\" is none of the shared view points Side, Muzzle"}},
        {"a view point's caption",
         [](Value& weapon) { weapon = Changed(weapon, "viewPoints.1.text", "##view_grp"); },
         {"viewPoints[1].text", "\"##view_grp\"", "English"}},
        {"a view point's place",
         [](Value& weapon) {
             weapon = Changed(weapon, "viewPoints.1.at", Value::Array{0, 1});
         },
         {"viewPoints[1].at", "three numbers"}},
        {"a view point's name that an object cannot take",
         [](Value& weapon) { weapon = Changed(weapon, "viewPoints.1.name", "Grip/Left"); },
         {"viewPoints[1].name", "letters and digits"}},
        {"a view point that is whole or not by a word",
         [](Value& weapon) { weapon = Changed(weapon, "viewPoints.1.whole", "yes"); },
         {"viewPoints[1].whole", "true or false"}},
        {"two view points of one name",
         [](Value& weapon) { weapon = Changed(weapon, "viewPoints.1", "Above"); },
         {"viewPoints[1]", "\"Above\" is named twice"}},
        {"more view points than the map holds",
         [](Value& weapon) {
             // Seven entries, one more than the limit of 6. "Grip" stands here twice, yet the
             // message is expected to speak of the number of view points.
             weapon.Set("viewPoints",
                        Value::Array{"Side", "Muzzle", "Behind", "Above", "Close", "Grip", "Grip"});
         },
         {"viewPoints", "1 to 6 view points"}},
        {"a misspelt field that names the cartridges",
         [](Value& weapon) {
             // The key is renamed in place, since Changed can add or replace a member but not
             // remove one, and the right key would remain. One slip yields two expected fragments,
             // the unknown key and the missing one, so a single exception has to report both.
             Value::Object fields = weapon.At("firing").At("machineFields").AsObject();
             for (auto& field : fields) {
                 if (field.key == "BulletsObject") field.key = "BulletObject";
             }
             weapon = Changed(weapon, "firing.machineFields", fields);
         },
         {"firing.machineFields.BulletObject: no such key; did you mean \"BulletsObject\"?",
          "firing.machineFields.BulletsObject: missing"}},
        {"a clip that the driver plays",
         [](Value& weapon) { weapon = Changed(weapon, "firing.machineFields.CanBeMulty", true); },
         {"firing", "no clip \"Switch_Single_Shooting\", which InfoModeAnimations plays"}},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.what);
        // Writes the exhibit anew for each mistake, so that the edits do not add up from one round
        // to the next.
        WriteSmallExhibit(content, id, mistake.make);
        // The file must open the message, whereas the fragments may stand anywhere in it and in
        // any order.
        std::vector<testing::Matcher<const std::string&>> parts = {
            testing::StartsWith(Format("weapons/{0}/weapon.json: ", id))};
        for (const std::string& word : mistake.named) parts.push_back(HasSubstr(word));
        EXPECT_THAT([&] { PackContent(content, out); }, ThrowsMessage<Exception>(testing::AllOfArray(parts)));
        // Checked in each round: since no build here may succeed, a folder left by one round would
        // also fail the rounds after it.
        EXPECT_FALSE(fs::exists(out));
    }
}

/// One change that an author might make to the small exhibit, and whether the rules take it: the key that
/// must be refused, or "" when it is sound; `known` is false where only the message's form can be foretold.
struct Change {
    // Looked for right after a ": ", and only as the beginning of a key, so "gradeMinutes." covers
    // both of the grades.
    std::string refused;
    bool known = true;
};

/// Random changes, several at once, each either refused at the key that the reference rules name or taken;
/// and every refusal names a file of the content and a key first, never a file that the changes did not
/// touch.
TEST_F(ExhibitTest, RandomMistakesAreRefusedAtTheirKeysAndSoundChangesAreTaken) {
    // The disk is used only to obtain a sound exhibit. From here on the rounds work on copies in
    // memory.
    WriteSmallExhibit(content, id);
    FileSet rest = ReadFolder(content);
    const std::string prefix = Format("weapons/{0}/", id);
    FileSet own;
    // The files are sorted by path, so those of the exhibit lie side by side from lower_bound on.
    // Each is copied to `own` before it is erased from `rest`, and erase returns the next one,
    // which is why the loop has no increment.
    for (auto file = rest.lower_bound(prefix); file != rest.end() && file->first.starts_with(prefix);) {
        own.insert(*file);
        file = rest.erase(file);
    }
    const Value original = Value::Parse(AsText(own.at(prefix + "weapon.json")));
    // Of these, only "Muzzle" is accepted as the muzzle in case 4; the others must be refused
    // there.
    const std::vector<std::string> nodes = {"Frame",      "Slide",         "Magazine", "Cartridge2",
                                            "Muzzle",     "Body",          "Guides",   "EjectionPort",
                                            "Step1.View", "Assembled.View"};
    // Chosen to fall on both sides of the limits used below: 0.5 is the largest scale, 3 the most
    // cartridges, 0.05 lies under the least grade time of 0.1, and 120 over the greatest of 100.
    const std::vector<double> numbers = {-1, 0, 0.05, 0.5, 1, 2, 3, 4, 30, 120, 300, 1e4};
    const std::string services = "resources/services.json";
    const std::string russian = "localization/Russian/mainDictionary.json";
    // Kept because the rounds write to these two files inside `rest`, and each round must start
    // from the sound ones.
    const Bytes servicesBytes = rest.at(services), russianBytes = rest.at(russian);

    for (const std::uint32_t seed : ScheduleSeeds(40)) {
        SCOPED_TRACE(Format("BRENMOR_SEED={0}", seed));
        // A new generator for each round, so the printed seed alone determines all the choices of
        // a failing round.
        std::mt19937 random(seed);
        // Returns a copy, so a temporary list may be given, as for the sizes of the pictures. The
        // list must not be empty, or the remainder would divide by zero.
        const auto pick = [&](const auto& list) { return list[random() % list.size()]; };
        Value weapon = original;
        FileSet folder = own;
        rest[services] = servicesBytes;
        rest[russian] = russianBytes;
        // By what they change, so that a later change of the same thing replaces what an earlier one
        // foretold.
        std::map<std::string, Change> changes;
        // The files that a fault may name. Case 7 adds the services file when it edits it. The
        // pictures and the Russian dictionary are never added, so a fault in them has to be
        // reported under the weapon's file or its model.
        std::vector<std::string> touched = {prefix + "weapon.json", prefix + id + ".glb"};

        // One to three changes; the same case can come up more than once in a round.
        for (int count = 1 + random() % 3; count > 0; --count) {
            const double number = pick(numbers);
            switch (random() % 9) {
                case 0:
                    // The cast cuts towards zero, so 0.5 becomes 0 cartridges and is refused,
                    // while 1, 2 and 3 are taken. The prediction has to use the same cast.
                    weapon = Changed(weapon, "firing.machineFields.BulletsCount", static_cast<int>(number));
                    // The model shows three cartridges.
                    changes["rounds"] = {static_cast<int>(number) >= 1 && static_cast<int>(number) <= 3
                                             ? ""
                                             : "firing.machineFields.BulletsCount"};
                    break;
                case 1: {
                    const char* key = random() % 2 ? "master" : "grandMaster";
                    weapon = Changed(weapon, Format("gradeMinutes.{0}", key), number);
                    // Both times are read back after the edit, because the rule ties them
                    // together: an earlier change of the other one counts too. So they share one
                    // entry. A master time of 30 is sound with any grandMaster time from 0.1 up
                    // to, but not including, 30; one of 120 is refused whatever the other is.
                    const double master = weapon.At("gradeMinutes").At("master").AsDouble();
                    const double grand = weapon.At("gradeMinutes").At("grandMaster").AsDouble();
                    const bool sound = grand < master && grand >= 0.1 && master <= 100;
                    changes["grades"] = {sound ? "" : "gradeMinutes."};
                    break;
                }
                case 2:
                    weapon = Changed(weapon, "price", static_cast<int>(number));
                    // Zero is a sound price, and 0.5 is cut to it, so of the listed numbers only
                    // -1 is refused.
                    changes["price"] = {static_cast<int>(number) >= 0 ? "" : "price"};
                    break;
                case 3: {
                    const char* key = random() % 2 ? "firing.case.scale" : "firing.bullet.scale";
                    weapon = Changed(weapon, key, number);
                    // Entered under the path itself, so the two scales are foretold separately.
                    // Only 0.05 and 0.5 of the listed numbers are taken.
                    changes[key] = {number > 0 && number <= 0.5 ? "" : key};
                    break;
                }
                case 4: {
                    const std::string node = pick(nodes);
                    weapon = Changed(weapon, "firing.muzzle", node);
                    changes["muzzle"] = {node == "Muzzle" ? "" : "firing.muzzle"};
                    break;
                }
                case 5: {
                    // Where the camera goes, or what is tapped: the geometry decides, so only the form is
                    // known.
                    const std::string key =
                        Format("steps.{0}.{1}", random() % 2, random() % 2 ? "view" : "part");
                    weapon = Changed(weapon, key, pick(nodes));
                    // Demands no refusal and, by `known`, also lifts the demand for an empty list
                    // of faults from the whole round. Refusals foretold for other changes must
                    // still occur.
                    changes[key] = {"", false};
                    break;
                }
                case 6: {
                    // An empty Russian title is expected under the weapon's key facts[0].title,
                    // not under the dictionary's own path.
                    Value dictionary = Value::Parse(AsText(rest[russian]));
                    Value texts = dictionary.At("dictionary");
                    texts.Set(Format("##{0}_fact1_title", id), random() % 2 ? "" : "Факт");
                    dictionary.Set("dictionary", texts);
                    const std::string text = dictionary.ToJson();
                    rest[russian] = Bytes(text.begin(), text.end());
                    const bool empty = texts.At(Format("##{0}_fact1_title", id)) == "";
                    changes["russian"] = {empty ? "facts[0].title" : ""};
                    break;
                }
                case 7: {
                    Value document = Value::Parse(AsText(rest[services]));
                    Value::Array boards = document.At("weaponLeaderboards").AsArray();
                    // Coming up twice, this removes nothing more and lists the file twice in
                    // `touched`, which the search there does not mind. The change is always one to
                    // be refused.
                    std::erase(boards, Value(id));
                    document.Set("weaponLeaderboards", boards);
                    const std::string text = document.ToJson();
                    rest[services] = Bytes(text.begin(), text.end());
                    changes["boards"] = {"weaponLeaderboards"};
                    touched.push_back(services);
                    break;
                }
                case 8: {
                    const bool tile = random() % 2;
                    const int width = pick(std::vector<int>{320, 640, 768, 1024});
                    // Whole-number arithmetic: 640 * 9 / 16 is 360 and 768 * 9 / 16 is 432, the
                    // two sound heights, while 12 gives 480 for 640. With 9 listed twice, about
                    // two pictures in three are wide.
                    const int height = width * pick(std::vector<int>{9, 9, 12}) / 16;
                    const bool jpeg = random() % 2, opaque = random() % 2;
                    Bitmap picture(width, height);
                    if (opaque) picture.Fill({0.3f, 0.3f, 0.3f, 1});
                    // A white line over the middle half of one row, so a picture without the fill
                    // still has something drawn on it.
                    for (int x = width / 4; x < width * 3 / 4; ++x)
                        picture.SetPixel(x, height / 2, {1, 1, 1, 1});
                    // The name and the encoding are drawn independently, so tile.png may hold a
                    // JPEG. The prediction goes by the bytes, not by the extension.
                    folder[prefix + (tile ? "tile.png" : "fact1.jpg")] =
                        jpeg ? picture.EncodeJpeg(80) : picture.EncodePng();
                    // `opaque` matters only for the tile, which must keep some transparency. A
                    // JPEG has no alpha channel, so the fact's picture is judged by its format and
                    // size alone.
                    const bool sound = tile ? !jpeg && !opaque && width == 640 && height == 360
                                            : jpeg && width == 768 && height == 432;
                    changes[tile ? "tile" : "fact"] = {sound ? "" : tile ? "tile" : "facts[0].picture"};
                    break;
                }
            }
        }

        // The edited weapon is passed as a value; the bytes of weapon.json in `folder` stay as
        // they were first read.
        const std::vector<std::string> faults = ExhibitFaults(folder, rest, id, weapon);
        // Group 1 is the file, up to the first ": ". A key such as firing.events[1].method may
        // follow with its own ": ", but is optional, so a fault of a whole file also fits.
        const std::regex located(
            R"(^([a-zA-Z0-9_./]+): (([A-Za-z][A-Za-z0-9]*(\[\d+\])?\.)*[A-Za-z][A-Za-z0-9]*(\[\d+\])?: )?.+)");
        for (const std::string& fault : faults) {
            std::smatch match;
            ASSERT_TRUE(std::regex_match(fault, match, located)) << fault;
            EXPECT_THAT(touched, testing::Contains(match[1].str())) << fault;
        }
        bool allKnown = true;
        for (const auto& [what, change] : changes) {
            allKnown = allKnown && change.known;
            if (change.refused.empty()) continue;
            // One direction of the check: each change that should be refused needs a fault at its
            // key. Further faults are allowed, since one bad value may break several rules.
            EXPECT_TRUE(std::ranges::any_of(
                faults,
                [&](const std::string& fault) { return fault.find(": " + change.refused) != fault.npos; }))
                << change.refused << " is not refused:\n"
                << Join(faults, "\n");
        }
        const bool anyRefused =
            std::ranges::any_of(changes, [](const auto& change) { return !change.second.refused.empty(); });
        // The other direction: when every change is foretold and sound, there must be no fault at
        // all. This catches rules that are too strict.
        if (allKnown && !anyRefused) {
            EXPECT_THAT(faults, testing::IsEmpty()) << weapon.ToJson();
        }
    }
}

}  // namespace
}  // namespace Zarn
