/*
 * Loads scenes and templates written as JSON and checks the objects, references and events that
 * come out, or the error when the JSON is wrong. The fixture registers two components and stores
 * lamp.tovra, which several tests build on. Tests load a scene through LoadObjects or a template
 * through Instantiate and read the result back by object path. Most failures go through ErrorOf,
 * which loads a good scene first and demands that the bad one leaves it standing.
 */
#include "engine/scene/scene_file.h"

#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_event.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

using testing::ElementsAre;

// The strings given to Field and Method are the names by which JSON addresses the members, so the
// scenes below depend on them.
struct Lamp : Behaviour {
    static void Describe(Class<Lamp>& c) {
        c.Field<&Lamp::watts>("watts");
        c.Field<&Lamp::label>("label");
        c.Field<&Lamp::data>("data");
        c.Field<&Lamp::target>("target");
        c.Field<&Lamp::next>("next");
        c.Field<&Lamp::switched>("switched");
        c.Method<&Lamp::Dim>("Dim");
    }

    void Dim(int value) { watts = value; }

    int watts = 0;
    std::string label;
    Value data;
    Ref<SceneObject> target;
    Ref<Lamp> next;
    SceneEvent<int> switched;
};

struct Poster : Behaviour {
    static void Describe(Class<Poster>& c) { c.Field<&Poster::picture>("picture"); }

    std::shared_ptr<Texture> picture;
};

class SceneFiles : public EngineTest {
protected:
    SceneFiles() {
        RegisterClasses<Lamp, Poster>();
        // Watts is 40 unless "with" passes another value, and "Bulb" refers to the child made by
        // the same template.
        content->Add("lamp.tovra", R"({
            "parameters": {"watts": 40}, "tag": "lamp",
            "components": {"Lamp": {"watts": "$watts", "label": "plain", "target": "Bulb"}},
            "children": [{"name": "Bulb"}]})");
    }

    /// What a broken scene logs. The open scene must go on.
    std::string ErrorOf(const std::string& objects) {
        LoadObjects(R"([{"name": "Survivor"}])");
        std::string error;
        // The listener overwrites the text at each message, so the last one logged during the bad
        // load is returned.
        const LogListener listener([&](LogLevel, std::string_view text) { error = text; });
        LoadObjects(objects);
        EXPECT_EQ(log.Take("Can't load the scene"), 1) << objects.substr(0, 200);
        EXPECT_THAT(Scenes::TopObjects(), ElementsAre(Scenes::Find("Survivor")));
        return error;
    }
};

TEST_F(SceneFiles, TemplatesNestAndTheirUserHasTheLastWord) {
    content->Add("pair.tovra", R"({"parameters": {"strong": 60}, "children": [
        {"name": "Left", "template": "lamp.tovra"},
        {"name": "Right", "template": "lamp.tovra", "with": {"watts": "$strong"}}]})");
    // "strong" is 100 here instead of 60 and travels on as the watts of Right, while Left keeps
    // the 40 of lamp.tovra. Override keys are paths below Pair, and "Right/Bulb" reaches into the
    // nested template. Left has one Lamp from its template, so "Lamp#2" adds a second. Overrides
    // merge by field: changing the label leaves watts at 40.
    LoadObjects(R"([{"name": "Pair", "template": "pair.tovra", "with": {"strong": 100}, "overrides": {
        "Left": {"components": {"Lamp": {"label": "changed"}, "Lamp#2": {"watts": 5}}},
        "Right/Bulb": {"active": false, "position": [1, 2, 3]}}}])");

    const std::vector<Lamp*> left = ObjectAt("Left").GetComponents<Lamp>();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(std::tie(left[0]->watts, left[0]->label, left[1]->watts), std::tuple(40, "changed", 5));
    EXPECT_EQ(ComponentAt<Lamp>("Right").watts, 100);
    EXPECT_EQ(ComponentAt<Lamp>("Right").target->Path(), "Pair/Right/Bulb");
    EXPECT_EQ(ObjectAt("Right").Tag(), "lamp");
    EXPECT_FALSE(ObjectAt("Right/Bulb").ActiveSelf());
    EXPECT_EQ(ObjectAt("Right/Bulb").Position(), Vec3(1, 2, 3));
}

TEST_F(SceneFiles, AReferenceFindsTheNearestMatch) {
    // Paths start at Holder. "X" exists as Holder's child, its sibling and a top object, and the
    // child wins; "Y" and "Room" are found further up. "../X" fixes the level and so skips the
    // child, "/X" starts at the top, and "**" stands for the levels between, here Deep. Later is
    // inactive and is found all the same.
    const std::pair<const char*, const char*> cases[] = {
        {"X", "Room/Holder/X"},       {"Y", "Room/Y"},      {"Room", "Room"},
        {"Later/Deep", "Later/Deep"}, {".", "Room/Holder"}, {"..", "Room"},
        {"../X", "Room/X"},           {"/X", "X"},          {"Later/**/Z", "Later/Deep/Z"}};
    for (const auto& [path, found] : cases) {
        LoadObjects(Replace(R"([{"name": "X"}, {"name": "Room", "children": [{"name": "X"}, {"name": "Y"},
                {"name": "Holder", "components": {"Lamp": {"target": "PATH"}}, "children": [{"name": "X"}]}]},
            {"name": "Later", "active": false, "children": [{"name": "Deep", "children": [{"name": "Z"}]}]}])",
                            "PATH", path));
        EXPECT_EQ(ComponentAt<Lamp>("Holder").target->Path(), found) << path;
    }
}

TEST_F(SceneFiles, ComponentsAndEventsAreBoundByName) {
    // Switch refers to Twin, which is listed after it, so binding has to wait until both exist.
    // Without an "argument" Dim gets the raised 25; with one it gets the fixed 7. SetActive
    // belongs to the object itself, not to a Lamp.
    LoadObjects(R"([{"name": "Switch", "components": {"Lamp": {"next": "Twin:Lamp#2", "switched": [
                        {"target": "Twin", "method": "Dim"},
                        {"target": "Twin:Lamp#2", "method": "Dim", "argument": 7},
                        {"target": "Twin", "method": "SetActive", "argument": false}]}}},
                    {"name": "Twin", "components": {"Lamp": {}, "Lamp#2": {}}}])");
    ComponentAt<Lamp>("Switch").switched.Raise(25);
    EXPECT_EQ(ComponentAt<Lamp>("Twin").watts, 25);
    EXPECT_EQ(ComponentAt<Lamp>("Switch").next->watts, 7);
    EXPECT_FALSE(ObjectAt("Twin").ActiveSelf());
}

TEST_F(SceneFiles, ParametersExpand) {
    content->Add("gun.json", R"({"parts": [{"id": "bolt"}, {"id": "$n"}], "size": {"x": 1}})");
    // With n = 2: a whole "$name" yields the value itself, "$$n" is an escaped "$n", and a "$"
    // inside text needs braces. The "$n" read from gun.json stays as written. A missing "name?"
    // drops its key or item, or adds nothing inside text. "$if" with a pair compares types too, so
    // 2 differs from "2". The first round of "$each" joins index 0, number 1 and value 7 into
    // "017", and the second gives "128".
    const std::pair<const char*, const char*> cases[] = {
        {R"("$gun.parts.0.id")", R"("bolt")"},
        {R"(["$gun.parts.1.id", "$$n", "a $n"])", R"(["$n","$n","a $n"])"},
        {R"({"k${n}": "${n} ${gun.parts.0.id}${none?}"})", R"({"k2":"2 bolt"})"},
        {R"({"a": "$none?", "b": ["$gun.parts.9?", "$n?"]})", R"({"b":[2]})"},
        {R"([{"$if": "$n", "$value": 1}, {"$if": "$none?", "$value": "$none"}, {"$unless": 0, "$value": 3}])",
         "[1,3]"},
        {R"([{"$if": ["$n", 2], "a": 1}, {"$if": ["$n", "2"], "b": 1}])", R"([{"a":1}])"},
        {R"([0, {"$each": [7, 8], "$as": "e", "$value": "${eIndex}${eNumber}${e}"}])", R"([0,"017","128"])"},
        {R"({"$merge": ["$gun.size", {"y": 2}], "z": 3})", R"({"x":1,"y":2,"z":3})"},
    };
    for (int number = 0; const auto& [written, expanded] : cases) {
        const std::string path = Format("case{0}.tovra", ++number);
        content->Add(path, Replace(R"({"parameters": {"n": 0, "gun": {"$file": "gun.json"}},
                                       "components": {"Lamp": {"data": DATA}}})",
                                   "DATA", written));
        // The template's own n is 0, so a 2 in the output proves that the passed value wins.
        const SceneObject& object = Instantiate(path, nullptr, Value::Object{{"n", 2}});
        EXPECT_EQ(object.GetComponent<Lamp>()->data.ToJson(), expanded) << written;
    }
}

TEST_F(SceneFiles, AMistakeIsNamedWithItsFileObjectAndField) {
    // Each fragment becomes a key of Desk, a child of Room. ".." from Desk is Room, so "../../.."
    // climbs past the top; "next": ".." does find Room, but Room has no Lamp.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {R"("components": {"Lump": {}})", {"\"Lump\" is unknown"}},
        {R"("components": {"SceneObject": {}})", {"not a component"}},
        {R"("components": {"Lamp": {"volts": 1}})", {"Lamp", "\"volts\"", "no such field"}},
        {R"("components": {"Lamp": {"watts": "many"}})", {"\"watts\"", "\"many\""}},
        {R"("components": {"Lamp": {"target": "Nowhere"}})", {"\"target\"", "\"Nowhere\""}},
        {R"("components": {"Lamp": {"target": "../../.."}})", {"\"target\""}},
        {R"("components": {"Lamp": {"target": "/"}})", {"\"target\""}},
        {R"("components": {"Lamp": {"target": "../../."}})", {"\"target\""}},
        {R"("components": {"Lamp": {"next": ".."}})", {"\"next\"", "no component that fits"}},
        {R"("components": {"Lamp": {"switched": {"target": ".", "method": "Blow"}}})",
         {"\"switched\"", "Blow"}},
        {R"("position": [1, 2])", {"\"position\""}},
        {R"("layer": 32)", {"\"layer\""}},
        {R"("template": "../lamp.tovra")", {"../lamp.tovra"}},
        {R"("template": "lamp.tovra", "with": {"volts": 1})", {"lamp.tovra", "\"volts\""}},
        {R"("overrides": {"Shade": {}})", {"\"Shade\""}},
    };
    for (const auto& [keys, words] : cases) {
        const std::string error =
            ErrorOf(Replace(R"([{"name": "Room", "children": [{"name": "Desk", KEYS}]}])", "KEYS", keys));
        EXPECT_THAT(error, testing::ContainsRegex("test[0-9]+.tovra: object \"Room/Desk\"")) << keys;
        for (const char* word : words) EXPECT_THAT(error, testing::HasSubstr(word));
    }
    // The bad value comes from the caller, yet the message names lamp.tovra and Lamp's field,
    // because "$watts" is put in there.
    EXPECT_THAT(ErrorOf(R"([{"name": "Desk", "template": "lamp.tovra", "with": {"watts": []}}])"),
                testing::HasSubstr("lamp.tovra: object \"Desk\": Lamp: field \"watts\""));
}

TEST_F(SceneFiles, RunawayFilesAreErrors) {
    const auto repeated = [](std::string_view text, int count) {
        return Replace(std::string(count, '*'), "*", text);
    };
    content->Add("ping.tovra", R"({"children": [{"template": "pong.tovra"}]})");
    content->Add("pong.tovra", R"({"template": "ping.tovra"})");
    // chain199 names a chain200 that isn't stored, so the depth limit has to strike before the
    // end. Each fork uses the next one twice down to fork40, which would make 2^40 leaves, about a
    // million million, at a modest depth.
    for (int i = 0; i < 200; ++i) {
        content->Add(Format("chain{0}", i), Format(R"({{"children": [{{"template": "chain{0}"}}]}})", i + 1));
        content->Add(
            Format("fork{0}", i),
            i == 40
                ? "{}"
                : Format(R"({{"children": [{{"template": "fork{0}"}}, {{"template": "fork{0}"}}]}})", i + 1));
    }
    // Each graft turns the present tip into a stem with a new tip below, so 501 in a row deepen
    // the tree without nesting in the text.
    const std::string graft = R"({"**/tip": {"name": "stem", "children": [{"name": "tip"}]}})";
    // Thirty nested "$each" of four would make 4^30 innermost rounds from a short text. The last
    // two paths break different bounds: one is a million characters long, while the other has 101
    // but could fit its twenty "a" parts to forty nested objects in over a hundred thousand
    // million ways.
    const std::pair<std::string, const char*> cases[] = {
        {"[{", "line 1"},
        {std::string(100'000, '['), "nested deeper"},
        {R"([{"template": "ping.tovra"}])", "includes itself"},
        {R"([{"template": "chain0"}])", "nested too deeply"},
        {R"([{"children": [{"name": "tip"}], "overrides": {"$merge": [)" + repeated(graft + ",", 500) +
             graft + "]}}]",
         "nested too deeply"},
        {R"([{"template": "fork0"}])", "too many"},
        {repeated(R"([{"$each": [1, 2, 3, 4], "$as": "n", "children": )", 30) + "[]" + repeated("}]", 30),
         "too many"},
        {R"([{"components": {"Lamp": {"target": ")" + repeated("./", 500'000) + R"("}}}])", "too long"},
        {repeated(R"([{"name": "a", "children": )", 40) + R"([{"components": {"Lamp": {"target": ")" +
             repeated("**/a/", 20) + R"(b"}}}])" + repeated("}]", 40),
         "too long"},
    };
    for (const auto& [objects, word] : cases) EXPECT_THAT(ErrorOf(objects), testing::HasSubstr(word));
}

TEST_F(SceneFiles, ABrokenTemplateLeavesNothingBehind) {
    SceneObject& room = SceneObject::Create("Room");
    // Instantiate throws where LoadObjects logs, and the half-built lamp must be gone from room by
    // then.
    EXPECT_THROW(Instantiate("lamp.tovra", &room, Value::Object{{"watts", "many"}}), FormatException);
    EXPECT_EQ(room.ChildCount(), 0);
    EXPECT_TRUE(Instantiate("lamp.tovra", &room).GetComponent<Lamp>()->IsLive());
}

TEST_F(SceneFiles, PicturesAreDecodedSideBySideAndABrokenOneFailsTheSceneEachTime) {
    content->Add("broken.png", PngFile(64, {0, 0, 1}, 30));
    // Poster i is i + 1 pixels wide, so a picture handed to the wrong poster shows up in Width.
    for (int i = 0; i < 8; ++i) content->Add(Format("poster{0}.png", i), PngFile(i + 1, {1, 0, 0}));
    std::string posters;
    for (int i = 0; i < 8; ++i)
        posters +=
            Format(R"({{"name": "P{0}", "components": {{"Poster": {{"picture": "poster{0}.png"}}}}}},)", i);

    LoadObjects("[" + posters + R"({"name": "Last"}])");
    for (int i = 0; i < 8; ++i) {
        const Texture& picture = *ComponentAt<Poster>(Format("P{0}", i)).picture;
        EXPECT_EQ(picture.Width(), i + 1);
        EXPECT_EQ(picture.Pixels().Pixel(i, 1).r, 1);
    }
    // The second load of the same files has to fail just like the first, whatever the first left
    // behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::string error = ErrorOf(
            "[" + posters + R"({"name": "Torn", "components": {"Poster": {"picture": "broken.png"}}}])");
        EXPECT_THAT(error, testing::HasSubstr("broken.png: bad PNG image")) << attempt;
    }
}

}  // namespace
}  // namespace Tovra
