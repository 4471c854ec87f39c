/*
 * Runs the content packer against deliberately damaged copies of the project's content and
 * compares its refusals with the expected texts. The fixture copies the content folder into a
 * temporary one. Lists of mistakes go through ExpectRefused, which restores the copy, makes one
 * mistake, then runs the full build and the single-file check and looks in both messages for the
 * same file, key and words. Drafts that lie outside the content folder have a test of their own.
 * The last two tests leave the packer aside: they work out counts and medal points from the
 * shipped weapon.json files and compare them with sentences in the README and the docs.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/core/exception.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/core/value.h"
#include "engine/render/bitmap.h"
#include "pack/packer.h"
#include "product/prelude.h"
#include "support/folders.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// What the build and `pack check` say of it, or "" when they accept it.
std::string Refusal(const std::function<void()>& run) {
    // Catches only the engine's own Exception. Anything else that is thrown passes through and
    // fails the test, so a crash inside the packer can't pass for a refusal.
    try {
        run();
        return "";
    } catch (const Exception& error) {
        return error.what();
    }
}

/// Whether a line of `message` starts with `start`, after the folder that a checked file lies in.
bool HasLineStarting(const std::string& message, const std::string& start) {
    // One message can hold several lines, one for a fault, so the search goes line by line and a
    // start can't match across a line break.
    for (const std::string_view line : Split(message, '\n')) {
        const size_t at = line.find(start);
        // Accepts the start at the beginning of the line, right after a folder's '/', or anywhere
        // in a line that opens with "pack: ". So "/tmp/x/content/weapons/pph/weapon.json: price: "
        // matches "weapons/pph/weapon.json: price: ". Only the first place in the line where the
        // start occurs is looked at.
        if (at != line.npos && (at == 0 || line[at - 1] == '/' || line.substr(0, at).starts_with("pack: ")))
            return true;
    }
    return false;
}

/// The glTF document of a .glb file, which `change` may alter; the binary chunk stays as it is.
void EditGlb(const std::string& path, const std::function<void(Value&)>& change) {
    // A .glb file begins with a 12-byte header whose last four bytes are the length of the whole
    // file. Then come the JSON chunk's length at byte 12, its type at byte 16 and its text from
    // byte 20. The fixed offsets below rest on JSON being the first chunk, as glTF 2.0 demands.
    const Bytes file = ReadFile(path);
    uint32_t length = 0;
    std::memcpy(&length, file.data() + 12, 4);
    Value document = Value::Parse(std::string_view(reinterpret_cast<const char*>(file.data()) + 20, length));
    change(document);
    std::string json = document.ToJson();
    // glTF wants chunks to end on a multiple of four bytes, with JSON padded by spaces. A text of
    // 1001 bytes grows to (1001 + 3) / 4 * 4 = 1004, and one of 1000 stays as it is.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string_view whole = AsText(file);
    // Skips the old JSON by its old length, as read from the file, and keeps what follows it byte
    // for byte.
    std::string out = std::string(whole.substr(0, 20)) + json + std::string(whole.substr(20 + length));
    const uint32_t jsonLength = json.size(), total = out.size();
    // The edited JSON may be longer or shorter than before, so both lengths are written anew. With
    // a stale one the file would be refused for its framing and not for the mistake under test.
    std::memcpy(out.data() + 8, &total, 4);
    std::memcpy(out.data() + 12, &jsonLength, 4);
    WriteFileAtomically(path, AsBytes(out));
}

/// A mistake that an author makes, and how it is refused.
struct Mistake {
    // Shown as the trace of a failure, so it should tell the mistakes of one list apart.
    const char* what;
    // Runs after Restore, so it always starts from unchanged content and needn't undo anything.
    std::function<void()> make;
    /// The lines' beginnings: the file, and the key in it.
    std::vector<std::string> starts;
    // Pieces of text that have to occur somewhere in each refusal, not necessarily in the line
    // that a start matched. A mistake may leave them out.
    std::vector<std::string> words = {};
};

/// An author's copy of the content, in which the PPSh, which has stages, a content-states document and view
/// points of its own, is changed.
class ContentCheckTest : public testing::Test {
protected:
    // Members are initialized before this body runs, so `content` already holds its path here,
    // although it is declared further down.
    ContentCheckTest() { fs::copy(SourceFolder() + "/content", content, fs::copy_options::recursive); }

    /// Undoes the changes, which lie in these folders.
    void Restore() {
        // ExpectRefused later asserts that `out` doesn't exist, which says something about the
        // current mistake only if nothing is left from an earlier one.
        fs::remove_all(out);
        // A mistake may change files in these four folders only. A change anywhere else would stay
        // in the copy and spoil the mistakes after it; to make one, add its folder here.
        for (const char* changed : {"weapons/pph", "localization", "templates/weapon", "resources"}) {
            // Removed first because fs::copy reports an error for a file that already exists
            // unless told to overwrite, and because files that a mistake added would otherwise
            // survive.
            fs::remove_all(File(changed));
            fs::copy(SourceFolder() + "/content/" + changed, File(changed), fs::copy_options::recursive);
        }
    }

    std::string File(const std::string& path) const { return content + "/" + path; }
    std::string Text(const std::string& path) const { return std::string(AsText(ReadFile(File(path)))); }
    void Write(const std::string& path, const std::string& text) const {
        WriteFileAtomically(File(path), AsBytes(text));
    }
    // Goes through a parsed Value, so it suits only mistakes that leave the document well-formed
    // JSON. For broken syntax or a doubled key the tests use Write or Cut, which work on the plain
    // text.
    void Edit(const std::string& path, const std::function<void(Value&)>& change) const {
        Value document = Value::Parse(Text(path));
        change(document);
        Write(path, document.ToJson(true));
    }
    void EditWeapon(const std::function<void(Value&)>& change) const { Edit(Weapon, change); }
    void EditStates(const std::function<void(Value&)>& change) const { Edit(States, change); }
    void EditGerman(const std::function<void(Value&)>& change) const { Edit(German, change); }
    /// A picture of that size, with a transparent background round an opaque middle unless it is `opaque`.
    void Draw(const std::string& path, int width, int height, bool opaque, bool jpeg) const {
        Bitmap picture(width, height);
        if (opaque) picture.Fill({0.2f, 0.5f, 0.2f, 1});
        // Covers the middle third of the rows and the middle half of the columns. At 640x360 those
        // are rows 120 to 239 and columns 160 to 479, about a sixth of the picture.
        for (int y = height / 3; y < height * 2 / 3; ++y) {
            for (int x = width / 4; x < width * 3 / 4; ++x) picture.SetPixel(x, y, {0.5f, 0.5f, 0.5f, 1});
        }
        // The encoding follows `jpeg` and not the extension in `path`, so a file named tile.png
        // can be made to hold a JPEG.
        const Bytes bytes = jpeg ? picture.EncodeJpeg(90) : picture.EncodePng();
        WriteFileAtomically(File(path), bytes);
    }

    /// Each mistake, made in a fresh copy, refused by the build and by `pack check` of weapon.json and of the
    /// document that holds it, with lines that start with its file and key, and nothing written.
    void ExpectRefused(const std::vector<Mistake>& mistakes) {
        for (const Mistake& mistake : mistakes) {
            SCOPED_TRACE(mistake.what);
            Restore();
            mistake.make();
            // weapon.json is checked for every mistake, even one that lies in a dictionary, a
            // model or services.json: the check of an exhibit has to report faults in the files it
            // depends on too.
            std::vector<std::string> checked = {Weapon};
            for (const char* document : {States, German}) {
                // Only the first start decides whether a second document is checked, so `starts`
                // must not be empty. A fault in the German dictionary is also checked through that
                // dictionary, while one in the English dictionary is sought only by the build and
                // the check of weapon.json.
                if (mistake.starts[0].starts_with(document)) checked.push_back(document);
            }
            // The runs are collected before anything is compared, so a failed expectation for the
            // build doesn't keep the checks from being examined, and the trace names the run that
            // failed.
            std::vector<std::pair<std::string, std::string>> refusals = {
                {"pack build", Refusal([&] { PackContent(content, out); })}};
            for (const std::string& file : checked)
                refusals.emplace_back("pack check " + file, Refusal([&] { CheckFile(File(file), content); }));
            for (const auto& [what, message] : refusals) {
                SCOPED_TRACE(what);
                // An empty message means that the mistake was accepted.
                EXPECT_NE(message, "");
                for (const std::string& start : mistake.starts)
                    EXPECT_TRUE(HasLineStarting(message, start)) << message;
                for (const std::string& word : mistake.words) EXPECT_THAT(message, HasSubstr(word));
            }
            // Comes after the build and the checks, and so covers them together: a refused build
            // must not leave even a partly filled output folder.
            EXPECT_FALSE(fs::exists(out));
        }
    }
    void Cut(const std::string& path) const {
        // Halves the bytes, whatever they are, so it serves for a binary .glb as well as for JSON.
        const std::string text = Text(path);
        Write(path, text.substr(0, text.size() / 2));
    }

    // Relative to the content folder. ExpectRefused compares these paths with the starts of a
    // mistake, so they have to be spelled just as the packer prints them.
    static constexpr const char* Weapon = "weapons/pph/weapon.json";
    static constexpr const char* States = "weapons/pph/content_states.json";
    static constexpr const char* German = "localization/German/mainDictionary.json";

    // Has to stay ahead of `content` and `out`: members are initialized in the order of their
    // declaration, and both take their path from this one.
    TemporaryFolder folder;
    const std::string content = folder.Path() + "/content";
    const std::string out = folder.Path() + "/out";
};

/// `value` at a path of keys and indices, as {"steps", 4, "part"}.
Value& At(Value& value, std::initializer_list<std::variant<const char*, int>> path) {
    // Follows the path without copying, so a Set on the result changes the document that was
    // passed in. For {"steps", 4, "part"} it goes to the member "steps", then to its fifth
    // element, then to that element's "part".
    Value* at = &value;
    for (const auto& step : path) {
        if (std::holds_alternative<int>(step)) {
            // The cast lifts the const of the accessor's result. That is allowed because the walk
            // starts at a Value that isn't const itself.
            at = &const_cast<Value&>(at->AsArray().at(std::get<int>(step)));
        } else {
            at = &const_cast<Value&>(at->At(std::get<const char*>(step)));
        }
    }
    return *at;
}

/// A member renamed, keeping its value.
void Rename(Value& object, const std::string& from, const std::string& to) {
    // Works on a copy of the member list and puts it back at the end. The renamed member keeps its
    // place among the others, and an object without `from` comes out as it went in.
    Value::Object members = object.AsObject();
    for (auto& member : members) {
        if (member.key == from) member.key = to;
    }
    object = members;
}

// The baseline for the refusals in the other tests: were the shipped content refused by itself,
// they could pass for the wrong reason.
TEST_F(ContentCheckTest, TheProjectsOwnContentPassesTheBuildAndEachCheck) {
    EXPECT_EQ(Refusal([&] { PackContent(content, out); }), "");
    std::vector<std::string> files = {"templates/weapon/content_states.json"};
    for (const std::string& id : Exhibits()) {
        files.push_back(Format("weapons/{0}/weapon.json", id));
        // An exhibit needn't have a content-states document, so it is checked only where there is
        // one.
        if (fs::exists(File(Format("weapons/{0}/content_states.json", id))))
            files.push_back(Format("weapons/{0}/content_states.json", id));
    }
    for (const std::string language : {"Arabic", "English", "German", "Russian"})
        files.push_back(Format("localization/{0}/mainDictionary.json", language));
    for (const std::string& file : files)
        EXPECT_EQ(Refusal([&] { CheckFile(File(file), content); }), "") << file;
}

// Tries steps whose part offers nothing to hit: a node without a mesh, a node that only groups
// others, a part under a node that the game hides, and a part with an arrow in front of it. The
// first three change weapon.json, the last one the model.
TEST_F(ContentCheckTest, TheBuildAndTheCheckRefuseAPartThatATapCannotFind) {
    // Parts that a tap cannot find.
    ExpectRefused({
        {"a part to tap without a mesh",
         [&] { EditWeapon([](Value& w) {
                   // Step indices count from 0, while the names in the model count from 1:
                   // steps[0] goes with Step1.View, and steps[4] with Step5.View.
                   At(w, {"steps", 0}).Set("part", "Muzzle");
               }); },
         {"weapons/pph/weapon.json: steps[0].part: "},
         {"\"Muzzle\" has no mesh"}},
        {"a part to tap that only holds others",
         [&] { EditWeapon([](Value& w) {
                   At(w, {"steps", 0}).Set("part", "Cartridges");
               }); },
         {"weapons/pph/weapon.json: steps[0].part: "},
         {"no mesh"}},
        {"a part to tap inside the rounds that the game hides",
         [&] { EditWeapon([](Value& w) {
                   At(w, {"steps", 0}).Set("part", "Bullet");
               }); },
         {"weapons/pph/weapon.json: steps[0].part: "},
         {"inside \"Cartridges\"", "hides"}},
        {"a step's arrow between its view and its part",
         [&] {
             EditGlb(File("weapons/pph/pph.glb"), [](Value& gltf) {
                 // A copy of the node list. The changes below reach the model only through the Set
                 // of "nodes" at the end.
                 Value::Array nodes = gltf.At("nodes").AsArray();
                 // Hands out a reference into the copied list, so a Set on it changes that copy.
                 // The name has to exist in the model, as the result of the search is used
                 // unchecked.
                 const auto named = [&](const char* name) -> Value& {
                     return *std::ranges::find_if(nodes,
                                                  [&](const Value& node) { return node.At("name") == name; });
                 };
                 const Value::Array& view = named("Step5.View").At("translation").AsArray();
                 const Value::Array& target = named("Step5.Target").At("translation").AsArray();
                 // A point a fifth of the way from the view to its target, axis by axis: from 1 to
                 // 2 it gives 1 + 0.2 * (2 - 1) = 1.2. The arrow then stands on the line of sight,
                 // much nearer to the camera than the part.
                 Value::Array place;
                 for (int i = 0; i < 3; ++i)
                     place.emplace_back(view[i].AsDouble() +
                                        0.2 * (target[i].AsDouble() - view[i].AsDouble()));
                 named("Step5.Back1").Set("translation", place);
                 // Gives the arrow the same rotation as the view.
                 named("Step5.Back1").Set("rotation", named("Step5.View").At("rotation"));
                 gltf.Set("nodes", nodes);
             });
         },
         {"weapons/pph/weapon.json: steps[4].backArrows: "},
         {"Step5.View", "\"RecoilSpring\""}},

    });
}

// Goes from a file that can't be read at all, by way of missing groups and wrong numbers of
// options, to single wrong fields. In the shipped document States[0] is the group "Stage" and
// States[1] the group "Time", and the expected keys rest on that order.
TEST_F(ContentCheckTest, TheBuildAndTheCheckRefuseAContentStatesDocumentThatTheScenesCannotRead) {
    // The content-states document.
    ExpectRefused({
        {"a document cut in half",
         [&] { Cut(States); },
         {"weapons/pph/content_states.json: not a content-states"}},
        {"an empty document",
         [&] { Write(States, ""); },
         {"weapons/pph/content_states.json: not a content-states"}},
        {"a document that is not JSON",
         [&] { Write(States, "Stage: Current"); },
         {"weapons/pph/content_states.json: not a content-states"}},
        {"a document of another version",
         [&] { EditStates([](Value& d) { d.Set("Version", "0.1"); }); },
         {"weapons/pph/content_states.json: Version: "},
         {"\"0.1\"", "\"0.2\""}},
        {"no Stage group",
         [&] { EditStates([](Value& d) { d.Set("States", Value::Array{d.At("States").AsArray()[1]}); }); },
         {"weapons/pph/content_states.json: States: "},
         {"no group \"Stage\""}},
        {"no Time group",
         [&] { EditStates([](Value& d) {
                   // The group is still there with its options. Only its name changes, which shows
                   // that groups are found by name and not by position.
                   At(d, {"States", 1}).Set("Name", "Hour");
               }); },
         {"weapons/pph/content_states.json: States: "},
         {"no group \"Time\""}},
        {"no options",
         [&] { EditStates([](Value& d) {
                   At(d, {"States", 0}).Set("Substates", Value::Array());
               }); },
         {"weapons/pph/content_states.json: States[0].Substates: "},
         {"0 options"}},
        {"one option",
         [&] {
             EditStates([](Value& d) {
                 At(d, {"States", 0}).Set("Substates", Value::Array{At(d, {"States", 0, "Substates", 0})});
             });
         },
         {"weapons/pph/content_states.json: States[0].Substates: "},
         {"1 options"}},
        {"three options",
         [&] {
             EditStates([](Value& d) {
                 Value::Array options = At(d, {"States", 0, "Substates"}).AsArray();
                 options.push_back(options[0]);
                 // A GUID of its own keeps the copied option from also counting as a GUID written
                 // twice, so that the number of options is the fault on trial.
                 options.back().Set("Guid", "2f6e1a40-5b1c-4c3e-9d2a-7c0b1e000203");
                 At(d, {"States", 0}).Set("Substates", options);
             });
         },
         {"weapons/pph/content_states.json: States[0].Substates: "},
         {"3 options"}},
        {"a changed GUID",
         [&] {
             EditStates([](Value& d) {
                 // Still shaped like a GUID and used only once, so it can be refused only for not
                 // being the one expected for "Current".
                 At(d, {"States", 0, "Substates", 0}).Set("Guid", "2f6e1a40-5b1c-4c3e-9d2a-7c0b1e000299");
             });
         },
         {"weapons/pph/content_states.json: States[0].Substates[0].Guid: "},
         {"Current"}},
        {"a GUID written twice",
         [&] {
             EditStates([](Value& d) {
                 // Takes the GUID of the option before it in the same group. The refusal lies with
                 // the second of the two and names the first by its key.
                 At(d, {"States", 1, "Substates", 1})
                     .Set("Guid", At(d, {"States", 1, "Substates", 0, "Guid"}));
             });
         },
         {"weapons/pph/content_states.json: States[1].Substates[1].Guid: "},
         {"GUID of States[1].Substates[0].Guid"}},
        {"an option's name",
         [&] { EditStates([](Value& d) {
                   At(d, {"States", 0, "Substates", 1}).Set("Name", "Past");
               }); },
         {"weapons/pph/content_states.json: States[0].Substates[1].Name: "},
         {"\"Future\""}},
        {"a model named as the document",
         [&] { EditWeapon([](Value& w) { At(w, {"stages"}).Set("contentStates", "box.glb"); }); },
         {"weapons/pph/weapon.json: stages.contentStates: "},
         {"\"box.glb\""}},

    });
}

// Most faults here are put into the German dictionary, so that ExpectRefused checks that file
// directly as well. The one in the English dictionary has to be found through the build and
// through weapon.json.
TEST_F(ContentCheckTest, TheBuildAndTheCheckRefuseADictionaryThatTheApplicationCannotRead) {
    // Dictionaries.
    ExpectRefused({
        {"a text that is a number",
         [&] { EditGerman([](Value& d) { At(d, {"dictionary"}).Set("##pph_stage", 5); }); },
         {"localization/German/mainDictionary.json: dictionary.##pph_stage: "},
         {"not a text"}},
        {"a placeholder left open",
         [&] {
             // The brace before the 0 is never closed, so the text can't be read as having a
             // placeholder.
             EditGerman(
                 [](Value& d) { At(d, {"dictionary"}).Set("##noenoughgloryMainMenu", "Nötig: {0 Punkte"); });
         },
         {"localization/German/mainDictionary.json: dictionary.##noenoughgloryMainMenu: "},
         {"'{'"}},
        {"a placeholder that no other language has",
         [&] {
             // Well-formed by itself, and a fault only in comparison with the same token in the
             // other languages.
             EditGerman(
                 [](Value& d) { At(d, {"dictionary"}).Set("##noenoughgloryMainMenu", "{99} Punkte nötig"); });
         },
         {"localization/German/mainDictionary.json: dictionary.##noenoughgloryMainMenu: "},
         {"{99}"}},
        {"a placeholder of the default language that the others lack",
         [&] {
             // When the default language differs from the others, the fault is laid to its own
             // file and not to each of theirs. The refusal names both {1} and {0}.
             Edit("localization/English/mainDictionary.json",
                  [](Value& d) { At(d, {"dictionary"}).Set("##noenoughgloryMainMenu", "Needs {1} points"); });
         },
         {"localization/English/mainDictionary.json: dictionary.##noenoughgloryMainMenu: "},
         {"{1}", "{0}"}},
        {"a token written twice",
         [&] {
             // Written into the text, since setting a key on a parsed document wouldn't add a
             // second one. The search text must match the file's own spacing, or nothing is
             // inserted and the dictionary is accepted.
             Write(German,
                   Replace(Text(German), "\"dictionary\": {", "\"dictionary\": {\"##pph_name\": \"PPSch\","));
         },
         {"localization/German/mainDictionary.json: dictionary.##pph_name: "},
         {"twice"}},
        {"a dictionary cut short",
         [&] { Cut(German); },
         {"localization/German/mainDictionary.json: parse error at line"}},
        {"a dictionary of null",
         [&] { EditGerman([](Value& d) { d.Set("dictionary", Value()); }); },
         {"localization/German/mainDictionary.json: dictionary: "}},

    });
}

// Covers tokens, numbers at or beyond the ends of their ranges, view points and misspelt keys. A
// misspelt key is reported under the name that the author wrote, and the message also gives the
// right one.
TEST_F(ContentCheckTest, TheBuildAndTheCheckRefuseValuesThatTheScenesCannotTake) {
    // Values of weapon.json.
    ExpectRefused({
        {"a toggle's token that no dictionary has",
         [&] { EditWeapon([](Value& w) { At(w, {"stages"}).Set("toggle", "##pph_stag"); }); },
         {"weapons/pph/weapon.json: stages.toggle: "},
         {"\"##pph_stag\"", "English"}},
        {"a toggle's token that one dictionary lacks",
         [&] {
             EditGerman([](Value& d) {
                 // The members are copied, thinned out and set again. The token is then missing
                 // from one language only, and the fault is reported at the key of weapon.json
                 // that uses it, with the language named.
                 Value::Object texts = d.At("dictionary").AsObject();
                 std::erase_if(texts, [](const auto& text) { return text.key == "##pph_stage"; });
                 d.Set("dictionary", texts);
             });
         },
         {"weapons/pph/weapon.json: stages.toggle: "},
         {"German"}},
        {"an empty magazine",
         [&] { EditWeapon([](Value& w) { At(w, {"stages"}).Set("magazine", 0); }); },
         {"weapons/pph/weapon.json: stages.magazine: "}},
        {"a magazine of fewer than none",
         [&] { EditWeapon([](Value& w) { At(w, {"stages"}).Set("magazine", -5); }); },
         {"weapons/pph/weapon.json: stages.magazine: "}},
        {"a magazine of a million",
         [&] { EditWeapon([](Value& w) { At(w, {"stages"}).Set("magazine", 1000000); }); },
         {"weapons/pph/weapon.json: stages.magazine: "}},
        {"no field of view",
         [&] { EditWeapon([](Value& w) { At(w, {"views"}).Set("fieldOfView", 0); }); },
         {"weapons/pph/weapon.json: views.fieldOfView: "}},
        {"a field of view all round",
         [&] { EditWeapon([](Value& w) { At(w, {"views"}).Set("fieldOfView", 180); }); },
         {"weapons/pph/weapon.json: views.fieldOfView: "}},
        {"an own view point inside the exhibit",
         [&] {
             EditWeapon([](Value& w) { At(w, {"viewPoints", 4}).Set("at", Value::Array{0.1, 0.05, 0}); });
         },
         {"weapons/pph/weapon.json: viewPoints[4].at: "}},
        {"an own view point far away",
         [&] { EditWeapon([](Value& w) {
                   At(w, {"viewPoints", 4}).Set("at", Value::Array{1e38, 0, 0});
               }); },
         {"weapons/pph/weapon.json: viewPoints[4].at: "}},
        {"a misspelt key of view points",
         [&] { EditWeapon([](Value& w) { Rename(w, "viewPoints", "viewPoint"); }); },
         {"weapons/pph/weapon.json: viewPoint: "},
         {"\"viewPoints\""}},
        {"a misspelt key of stages",
         [&] { EditWeapon([](Value& w) { Rename(w, "stages", "stage"); }); },
         {"weapons/pph/weapon.json: stage: "},
         {"\"stages\""}},
        {"a misspelt key of a fact",
         [&] {
             // The misspelling lies inside an element of a list, so the refusal has to give its
             // index as well: facts[0].priceCoeficient.
             EditWeapon([](Value& w) { Rename(At(w, {"facts", 0}), "priceCoefficient", "priceCoeficient"); });
         },
         {"weapons/pph/weapon.json: facts[0].priceCoeficient: "},
         {"\"priceCoefficient\""}},
        {"a misspelt key of an own view point",
         [&] { EditWeapon([](Value& w) {
                   Rename(At(w, {"viewPoints", 4}), "rotation", "rotaton");
               }); },
         {"weapons/pph/weapon.json: viewPoints[4].rotaton: "},
         {"\"rotation\""}},
        {"no count of cartridges",
         [&] {
             EditWeapon([](Value& w) {
                 // Replaces the whole object, so BulletsCount is gone while another field remains.
                 // The refusal names the key that is missing, although the file has no such key to
                 // point at.
                 At(w, {"firing"}).Set("machineFields", Value::Object{{"CanBeMulty", true}});
             });
         },
         {"weapons/pph/weapon.json: firing.machineFields.BulletsCount: "},
         {"missing"}},

    });
}

// The values here mostly have a valid form and name nodes that exist. What is wrong shows only
// when the model is looked at from the step's view, or when a value is compared with another one
// or with its range.
TEST_F(ContentCheckTest, TheBuildAndTheCheckRefuseWhatAVisitorWouldMeetInPlay) {
    // What a visitor would meet: a part that cannot be tapped, a camera inside the model, a flash in the
    // wrong place, counts and times that make no sense.
    ExpectRefused({
        {"a part to tap inside the frame",
         [&] { EditWeapon([](Value& w) {
                   // The part has a mesh and would pass a test of names alone. It is refused
                   // because another part lies before it as seen from Step1.View.
                   At(w, {"steps", 0}).Set("part", "Sear");
               }); },
         {"weapons/pph/weapon.json: steps[0].part: "},
         {"from Step1.View", "\"Sear\" is hidden behind \"Stock\"", "cannot be tapped"}},
        {"a step's view inside the model",
         [&] { EditWeapon([](Value& w) {
                   At(w, {"steps", 0}).Set("view", "Body");
               }); },
         {"weapons/pph/weapon.json: steps[0].view: "},
         {"\"Body\" lies inside \"ReceiverLatch\""}},
        {"a step that looks away from its part",
         [&] { EditWeapon([](Value& w) {
                   // The part itself stays valid, so the refusal lies with `target`, the key that
                   // turned the camera away, and names the part that fell off the screen.
                   At(w, {"steps", 0}).Set("target", "Apart.View");
               }); },
         {"weapons/pph/weapon.json: steps[0].target: "},
         {"\"Drum\" is off the screen"}},
        {"the muzzle at the ejection port",
         [&] { EditWeapon([](Value& w) { At(w, {"firing"}).Set("muzzle", "EjectionPort"); }); },
         {"weapons/pph/weapon.json: firing.muzzle: "},
         {"behind its front end"}},
        {"no rounds",
         [&] { EditWeapon([](Value& w) {
                   At(w, {"firing", "machineFields"}).Set("BulletsCount", 0);
               }); },
         {"weapons/pph/weapon.json: firing.machineFields.BulletsCount: "},
         {"0, where 1 to 250"}},
        {"a case of no size, which the flash takes",
         [&] { EditWeapon([](Value& w) {
                   At(w, {"firing", "case"}).Set("scale", 0);
               }); },
         {"weapons/pph/weapon.json: firing.case.scale: "}},
        {"the grades the wrong way round",
         [&] {
             EditWeapon([](Value& w) {
                 // The grand master's time has to be the shorter one: 1 is not less than 0.5, so
                 // the refusal lies with grandMaster and quotes master's value.
                 w.Set("gradeMinutes", Value::Object{{"master", 0.5}, {"grandMaster", 1}});
             });
         },
         {"weapons/pph/weapon.json: gradeMinutes.grandMaster: "},
         {"not less than master's 0.5"}},
        {"a price below nothing",
         [&] { EditWeapon([](Value& w) { w.Set("price", -500); }); },
         {"weapons/pph/weapon.json: price: "}},
        {"another exhibit's place in the menu",
         [&] { EditWeapon([](Value& w) { w.Set("order", 1); }); },
         {"weapons/pph/weapon.json: order: "},
         {"weapons/pm/weapon.json"}},
        {"no steps",
         [&] { EditWeapon([](Value& w) { w.Set("steps", Value::Array()); }); },
         {"weapons/pph/weapon.json: steps: "},
         {"at least one step"}},
    });
}

TEST_F(ContentCheckTest, TheBuildAndTheCheckRefuseTextsAndListsLeftUnfilled) {
    // Texts and lists that the docs tell the author to fill.
    ExpectRefused({
        {"an empty Russian text",
         [&] {
             // The token is still in the dictionary, so a search for missing tokens would not find
             // this. The refusal lies with the label that uses the token, and names the language.
             Edit("localization/Russian/mainDictionary.json",
                  [](Value& d) { At(d, {"dictionary"}).Set("##part_drum", ""); });
         },
         {"weapons/pph/weapon.json: steps[0].label: "},
         {"\"##part_drum\" has an empty text", "Russian"}},
        {"the exhibit left off the leaderboards",
         [&] {
             Edit("resources/services.json", [](Value& d) {
                 Value::Array boards = d.At("weaponLeaderboards").AsArray();
                 // Removes the entries of the list that equal "pph". The fault then lies in
                 // resources/services.json, but the check of the exhibit's weapon.json has to
                 // report it too.
                 std::erase(boards, Value("pph"));
                 d.Set("weaponLeaderboards", boards);
             });
         },
         {"resources/services.json: weaponLeaderboards: "},
         {"\"pph\" is missing"}},

    });
}

// The pictures are made on the spot, so that they differ from a valid one in kind, transparency,
// size or shape. The faults are reported at the key of weapon.json that stands for the picture,
// where facts[1] goes with fact2.jpg.
TEST_F(ContentCheckTest, TheBuildAndTheCheckRefusePicturesOfAnotherKindOrShape) {
    // Pictures of another kind or shape than the menu and the cards show.
    ExpectRefused({
        {"a tile that is a JPEG",
         [&] { Draw("weapons/pph/tile.png", 640, 360, true, true); },
         {"weapons/pph/weapon.json: tile: "},
         {"a JPEG, not the PNG"}},
        {"a tile without a transparent background",
         [&] { Draw("weapons/pph/tile.png", 640, 360, true, false); },
         {"weapons/pph/weapon.json: tile: "},
         {"transparent in 0%"}},
        {"a tile of half the size",
         [&] { Draw("weapons/pph/tile.png", 320, 180, false, false); },
         {"weapons/pph/weapon.json: tile: "},
         {"320x180", "640x360"}},
        {"a fact picture of 4:3",
         [&] { Draw("weapons/pph/fact2.jpg", 768, 576, true, true); },
         {"weapons/pph/weapon.json: facts[1].picture: "},
         {"768x576"}},
        {"a fact picture that is no picture",
         [&] { Write("weapons/pph/fact3.jpg", "a picture of the drum"); },
         {"weapons/pph/weapon.json: facts[2].picture: "},
         {"\"fact3.jpg\" is no picture"}},

    });
}

// The first two mistakes damage files that weapon.json only depends on, and the refusal has to
// name those files. The last one makes two faults and gives two starts, so a packer that stopped
// at the first fault would fail here.
TEST_F(ContentCheckTest, TheBuildAndTheCheckRefuseFaultsOfOtherFilesAndSeveralAtOnce) {
    // Faults that other files hold, and several at once.
    ExpectRefused({
        {"a model cut short", [&] { Cut("weapons/pph/pph.glb"); }, {"weapons/pph/pph.glb: "}},
        {"the shared view points cut short",
         [&] { Cut("templates/weapon/view_points.json"); },
         {"templates/weapon/view_points.json: "}},
        {"no tile, and a label's token",
         [&] {
             fs::remove(File("weapons/pph/tile.png"));
             EditWeapon([](Value& w) { At(w, {"steps", 1}).Set("label", "##part_latch"); });
         },
         {"weapons/pph/weapon.json: tile: ", "weapons/pph/weapon.json: steps[1].label: "}},
    });
}

// Checks copies of the exhibit that lie beside the content folder and not in it. The message has
// to open with the path as it was given, and must not speak of weapons/pph/, the shipped exhibit
// with the same id.
TEST_F(ContentCheckTest, PackCheckNamesAFolderOutsideTheContentAsItWasGivenAndItsIdByItsKey) {
    const auto copy = [&](const std::string& name, const std::function<void(Value&)>& change) {
        const std::string draft = folder.Path() + "/" + name;
        // The name "draft" is used several times, and what the case before left in the folder
        // would make the copying fail.
        fs::remove_all(draft);
        fs::copy(File("weapons/pph"), draft, fs::copy_options::recursive);
        // Needs the exhibit in the content copy to be unchanged. It is, because googletest builds
        // a new fixture for each test and this one changes nothing inside `content`.
        Value weapon = Value::Parse(AsText(ReadFile(draft + "/weapon.json")));
        change(weapon);
        WriteFileAtomically(draft + "/weapon.json", AsBytes(weapon.ToJson(true)));
        return draft + "/weapon.json";
    };
    const struct {
        const char* what;
        // A folder's name under the temporary folder. It matters by itself, as the id in
        // weapon.json is compared with it: "pph" in a folder named "mosin" is refused.
        std::string folder;
        std::function<void(Value&)> change;
        std::string start;
    } cases[] = {
        // Not the shipped exhibit of that id, which the draft stands in for.
        {"a mistake of the draft", "draft",
         [](Value& w) {
             At(w, {"steps", 1}).Set("label", "##part_latc");
         },
         "/draft/weapon.json: steps[1].label: \"##part_latc\""},
        {"an id that the table does not hold", "draft", [](Value& w) { w.Set("id", "ppsh"); },
         "/draft/weapon.json: id: \"ppsh\" is no weapon of the table; did you mean \"pph\"?"},
        {"an id that is not the folder's", "mosin", [](Value&) {},
         "/mosin/weapon.json: id: \"pph\", where the folder is named \"mosin\""},
    };
    for (const auto& [what, name, change, start] : cases) {
        SCOPED_TRACE(what);
        const std::string file = copy(name, change);
        const std::string message = Refusal([&] { CheckFile(file, content); });
        // StartsWith is stricter than HasLineStarting: the whole message has to begin with the
        // full path of the draft, so no other fault may come before it.
        EXPECT_THAT(message, testing::StartsWith(folder.Path() + start));
        EXPECT_THAT(message, testing::Not(HasSubstr("weapons/pph/")));
    }

    const std::string broken = copy("draft", [](Value&) {});
    // The doubled comma makes the text invalid JSON. The id can't be read then, so the message has
    // only the given path to name the exhibit by.
    WriteFileAtomically(broken, AsBytes(R"({"id": "pph",, "order": 4})"));
    EXPECT_THAT(Refusal([&] { CheckFile(broken, content); }), testing::StartsWith(broken + ": parse error"));
}

// Indexed by the number itself, so 0 gives "no" and 12 gives "twelve". New words have to follow
// without a gap.
constexpr const char* CountWords[] = {"no",    "one",   "two",  "three", "four",   "five",  "six",
                                      "seven", "eight", "nine", "ten",   "eleven", "twelve"};

std::string Counted(size_t count) {
    // From 13 on the number is written in digits, as the words end at twelve.
    return count < std::size(CountWords) ? CountWords[count] : std::to_string(count);
}

std::string Thousands(long number) {
    std::string text = std::to_string(number);
    // Inserts from the right, so the places still to come on the left keep their index: 1234567
    // becomes 1234,567 and then 1,234,567. The cast comes before the subtraction because an
    // unsigned size below 3 would wrap round; as an int it ends the loop at once. Meant for
    // numbers from 0 up.
    for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(at, ",");
    return text;
}

/// With a coefficient of 10, the three training medals and the two timed ones.
constexpr double TrainingPoints = 170, TimedPoints = 450;

/// What docs/content.md says the free exhibits' medals pay, at the least (training) and at the most (training
/// and timed), against each price of the others, cheapest first, and against all of them.
std::string PointsSentence(const std::vector<Value>& weapons) {
    size_t free = 0;
    double least = 0, most = 0;
    std::vector<int> prices;
    for (const Value& weapon : weapons) {
        // The two constants hold for a coefficient of 10, hence the division: 10 gives 1, and 5
        // would give half the points.
        const double coefficient = weapon.At("gloryCoefficient").AsDouble() / 10;
        // A price of 0 means free. Priced exhibits add nothing to the points here, since their
        // medals can't be won before they are bought.
        if (weapon.At("price").AsInt() > 0) {
            prices.push_back(weapon.At("price").AsInt());
            continue;
        }
        ++free;
        least += TrainingPoints * coefficient;
        most += (TrainingPoints + TimedPoints) * coefficient;
    }
    // Puts the clauses in the order of the price. The first then says "the weapon" and the later
    // ones "the one".
    std::ranges::sort(prices);
    std::string sentence = Format("The {0} free weapons thus pay {1} to {2}", Counted(free),
                                  Thousands(std::lround(least)), Thousands(std::lround(most)));
    std::vector<std::string> clauses;
    int sum = 0;
    for (const int price : prices) {
        const std::string which =
            Format("{0} at {1}", clauses.empty() ? "the weapon" : "the one", Thousands(price));
        // Compares the price with the least first and with the most after that. With 510 to 1,860
        // points, 500 is "enough for", 1,500 is "at best for" and 3,000 is "not for".
        clauses.push_back((least >= price  ? "enough for "
                           : most >= price ? "at best for "
                                           : "not for ") +
                          which);
        sum += price;
    }
    // With a single price this clause would only repeat the one before it, and with none the
    // sentence ends after the range of points.
    if (prices.size() > 1) {
        const std::string all = prices.size() == 2 ? "both" : "all " + Counted(prices.size());
        // Sets the sum of the prices against the free exhibits' points alone: 500 + 1,500 = 2,000
        // is more than 1,860, hence "never for both". OutOfReach also counts the medals of bought
        // exhibits, so it can find both within reach all the same.
        clauses.push_back(most >= sum ? "at best for " + all : "never for " + all);
    }
    return sentence + (clauses.empty() ? "." : ": " + Join(clauses, ", ") + ".");
}

/// The priced exhibits that a visitor can never unlock: cheapest first, each with the points of every medal
/// of the free ones and of those bought before it.
std::vector<int> OutOfReach(const std::vector<Value>& weapons) {
    double points = 0;
    std::vector<std::pair<int, double>> priced;
    for (const Value& weapon : weapons) {
        const double pays = (TrainingPoints + TimedPoints) * weapon.At("gloryCoefficient").AsDouble() / 10;
        const int price = weapon.At("price").AsInt();
        if (price > 0) {
            priced.emplace_back(price, pays);
        } else {
            // The points of the free exhibits are summed up before any purchase, wherever they
            // stand in the list.
            points += pays;
        }
    }
    // Pairs sort by price first. Buying the cheapest first lets its medals help to pay for the
    // next one.
    std::ranges::sort(priced);
    std::vector<int> unreachable;
    for (const auto& [price, pays] : priced) {
        // Points equal to the price are enough. Once a price is out of reach the points stay the
        // same while the prices don't fall, so the ones after it are out of reach too.
        if (points < price) {
            unreachable.push_back(price);
        } else {
            // Pays the price and gains the medals of the new exhibit. With 1,860 points, a price
            // of 500 and medals worth 620, 1,980 are left.
            points += pays - price;
        }
    }
    return unreachable;
}

std::vector<Value> ShippedWeapons() {
    std::vector<Value> weapons;
    // Reads the source folder and not a copy, so the counts follow what the project ships at the
    // moment.
    for (const std::string& id : Exhibits())
        weapons.push_back(
            Value::Parse(AsText(ReadFile(SourceFolder() + "/content/weapons/" + id + "/weapon.json"))));
    return weapons;
}

/// The counts and sums that the project's texts give of its exhibits, which a new one changes.
TEST(ContentCounts, TheReadmeAndTheDocsCountTheExhibitsThatThereAre) {
    // The expected sentences are put together from the content, so a new exhibit or another price
    // fails this test until the texts are brought up to date.
    const std::vector<Value> weapons = ShippedWeapons();
    const auto capital = [](std::string text) {
        text[0] = static_cast<char>(std::toupper(text[0]));
        return text;
    };
    // As prose, whose lines break anywhere.
    const auto prose = [](const std::string& file) {
        // Turns a line break into one space, so a sentence is found wherever it wraps. Continued
        // lines mustn't be indented, as the extra spaces would prevent a match.
        return Replace(AsText(ReadFile(SourceFolder() + file)), "\n", " ");
    };
    const std::string readme = prose("/README.md");
    const size_t downloaded =
        std::ranges::count_if(weapons, [](const Value& w) { return !w.At("builtIn").AsBool(); });
    // Only the number of exhibits with content is worked out. The nineteen of the table is fixed
    // text here and has to be changed by hand, together with the README.
    EXPECT_THAT(readme, HasSubstr(Format("{0} of the nineteen weapons in its table have content",
                                         capital(Counted(weapons.size())))));
    EXPECT_THAT(readme,
                HasSubstr(Format("The menu and {0} of the exhibits are downloaded", Counted(downloaded))));

    const std::string docs = prose("/docs/content.md");
    // The constants TrainingPoints and TimedPoints must agree with these two numbers. An ASSERT
    // ends the test here, since the sentence checked next is built on them.
    ASSERT_THAT(docs,
                HasSubstr("With a coefficient of 10, a weapon's three training medals pay 170 points and "
                          "its two timed ones 450."));
    EXPECT_THAT(docs, HasSubstr(PointsSentence(weapons)));
    // A rule for the content itself: a visitor who wins the medals has to be able to unlock every
    // priced exhibit in the end.
    EXPECT_THAT(OutOfReach(weapons), testing::IsEmpty());
}

/// The sentence and the rule hold for exhibits that an author adds, free or priced, as for ours.
TEST(ContentCounts, ThePointsFollowTheExhibitsThatAnAuthorAdds) {
    // Adds an exhibit with only the two members that PointsSentence and OutOfReach read. Price and
    // coefficient are all it takes to try a case, and no files are needed.
    const auto with = [](int price, double coefficient) {
        std::vector<Value> weapons = ShippedWeapons();
        weapons.push_back(Value::Object{{"price", price}, {"gloryCoefficient", coefficient}});
        return weapons;
    };
    // Spelled out in full, so it depends on the shipped content: three free exhibits with 3 * 170
    // = 510 and 3 * 620 = 1,860 points, and two priced ones. A change to those needs new numbers
    // here as well.
    EXPECT_EQ(
        PointsSentence(ShippedWeapons()),
        "The three free weapons thus pay 510 to 1,860: enough for the weapon at 500, at best for the one "
        "at 1,500, never for both.");
    // A fourth free exhibit raises the points to 4 * 170 = 680 and 4 * 620 = 2,480. The most now
    // covers the 2,000 that both prices come to, so the last clause changes from "never" to "at
    // best".
    EXPECT_EQ(
        PointsSentence(with(0, 10)),
        "The four free weapons thus pay 680 to 2,480: enough for the weapon at 500, at best for the one at "
        "1,500, at best for both.");
    // Adds a price above the 1,860 points, which brings in "not for", and a third priced exhibit,
    // which turns "both" into "all three".
    EXPECT_EQ(
        PointsSentence(with(3000, 10)),
        "The three free weapons thus pay 510 to 1,860: enough for the weapon at 500, at best for the one "
        "at 1,500, not for the one at 3,000, never for all three.");
    // Bought in turn, the others' medals pay for the next: 1,860 - 500 + 620 - 1,500 + 620 = 1,100.
    EXPECT_THAT(OutOfReach(with(1100, 10)), testing::IsEmpty());
    // The new exhibit is bought second, as the cheaper one: 1,860 - 500 + 620 = 1,980, then 1,980
    // - 1,200 + 620 = 1,400. That is short of 1,500, so the dearest one is out of reach, though it
    // is not the one that was added.
    EXPECT_THAT(OutOfReach(with(1200, 10)), testing::ElementsAre(1500));
}

}  // namespace
}  // namespace Zarn
