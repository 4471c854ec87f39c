/*
 * Loads a document of state groups into a scene, switches their options through the manager, and
 * checks which names are active and which indices a receiver was sent. Load has to come first in a
 * test, because it fetches the manager that Option and ActiveNames read. The indices lie outside
 * the scene, so they outlast its objects and a restart.
 */
#include "engine/core/strings.h"
#include "framework/content_states/content_states_components.h"
#include "support/framework_fixture.h"

namespace Halvane {
namespace {

using testing::ElementsAre;

std::vector<int> indices;

struct StateReceiver final : Component {
    static void Describe(Class<StateReceiver>& c) {
        c.Method<&StateReceiver::OnStateChanged>("OnStateChanged");
    }

    void OnStateChanged(int index) { indices.push_back(index); }
};

// Each ending is the last two digits of an otherwise zero GUID, so "a2" gives one that ends in
// 0000000000a2. The result is the JSON text of an array.
std::string GuidList(std::initializer_list<const char*> endings) {
    Value::Array guids;
    for (const char* ending : endings)
        guids.push_back(std::string("00000000-0000-0000-0000-0000000000") + ending);
    return Value(guids).ToJson();
}

class ContentStatesTest : public FrameworkTest<ContentStatesModule> {
protected:
    ContentStatesTest() {
        RegisterClasses<StateReceiver>();
        indices.clear();
    }

    /// The handler comes before the storage, which must not matter.
    void Load(const std::string& text, const std::string& switched = "") {
        // The asset is added before the scene, whose storage asks for it by name. The list in
        // switched is JSON text already; ToJson quotes it again, so DataContainer receives a
        // string.
        content->Add("states.json", text);
        LoadObjects(R"([{"name": "Switched", "components": {"StateReceiver": {},
                         "ContentStateSwitchHandler": {"DataContainer": )" +
                    Value(switched).ToJson() + R"(}}},
                        {"name": "Storage", "components": {"ContentStatesStorage": {"TextAsset": "states.json"}}}])");
        manager = Resolve<ContentStatesManager>();
    }

    ContentState& Option(int group, int index) { return *manager->States().at(group)->Substates().at(index); }

    // Options come first, in group order, and combinations after them, as in "Future Night
    // FutureNight".
    std::string ActiveNames() {
        std::string names;
        for (const auto& group : manager->States()) {
            for (const auto& option : group->Substates())
                names += option->Active() ? option->Name() + " " : "";
        }
        for (const auto& combo : manager->ComboStates()) names += combo->Active() ? combo->Name() + " " : "";
        return std::string(Trim(names));
    }

    const std::string document{
        AsText(ReadFile(SourceFolder() + "/tests/scenes/navigation/content_states.json"))};
    std::shared_ptr<ContentStatesManager> manager;
};

TEST_F(ContentStatesTest, OptionsExcludeEachOtherAndCombinationsFollowThem) {
    Load(document);
    EXPECT_EQ(ActiveNames(), "Current Day");
    Option(0, 1).SetActive(true);
    EXPECT_EQ(ActiveNames(), "Future Day");
    Option(1, 1).SetActive(true);
    EXPECT_EQ(ActiveNames(), "Future Night FutureNight");
    // Switching an option off puts no other in its place: the first group is left with none
    // active, and the combination goes off with its part.
    Option(0, 1).SetActive(false);
    EXPECT_EQ(ActiveNames(), "Night");
}

TEST_F(ContentStatesTest, TheLaterOfTwoDefaultsIsTheActiveOne) {
    Load(Replace(document, R"("Active": true)", R"("DefaultActive": true)"));
    EXPECT_EQ(ActiveNames(), "Future Day");
    // Losing to the later default does not clear the mark on the earlier one.
    EXPECT_TRUE(Option(0, 0).Default());
}

TEST_F(ContentStatesTest, ReceiversGetTheMostSpecificActiveStateAndOfEqualsTheFirst) {
    // The unknown "ff" is logged and dropped, so the indices are 0 for a2, 1 for b2 and 2 for c1.
    // Night sends 1, Future with Night completes the combination and sends 2, and Day leaves
    // Future alone, which sends 0. The first and last -1 come from loading and destroying, with
    // nothing to show. The object is inactive during the switches and still hears them.
    Load(document, GuidList({"a2", "ff", "b2", "c1"}));
    EXPECT_EQ(log.Take("Can't load state link 00000000-0000-0000-0000-0000000000ff"), 1);
    ObjectAt("Switched").SetActive(false);
    Option(1, 1).SetActive(true);
    Option(0, 1).SetActive(true);
    Option(1, 0).SetActive(true);
    ObjectAt("Switched").Destroy();
    Step();
    EXPECT_THAT(indices, ElementsAre(-1, 1, 2, 0, -1));
}

TEST_F(ContentStatesTest, RemovingAGroupTakesItsOptionsOutOfCombinations) {
    Load(document);
    const auto combo = manager->ComboStates().at(0);
    // A combination refuses a part that it has already.
    EXPECT_THROW(combo->AddSubstate(combo->Substates().at(0)), ArgumentException);

    manager->Remove(*manager->States().at(0));
    // The name follows the parts that are left. The second group has moved to index 0, so
    // Option(0, 1) below is Night.
    EXPECT_EQ(combo->Name(), "Night");
    Option(0, 1).SetActive(true);
    EXPECT_TRUE(combo->Active());

    manager->Remove(*combo);
    EXPECT_EQ(ActiveNames(), "Night");
}

TEST_F(ContentStatesTest, ASavedDocumentLoadsWithItsDefaultsAndItsNewStates) {
    Load(document);
    const auto rain = manager->CreateState("Weather")->AddSubstate("Rain");
    rain->SetDefault(true);
    // Future is active but not a default, so the switch is lost in saving, while Rain comes back
    // as a default.
    Option(0, 1).SetActive(true);
    const std::string list =
        Resolve<ContentStatesSerializer>()->SaveStatesArray({manager->ComboStates()[0], rain});
    const std::string saved = Resolve<ContentStatesSerializer>()->SaveContentStatesManager();

    // The old manager and the cached asset are let go first, because the saved text is loaded
    // under the same asset name.
    manager = nullptr;
    content->ForgetAssets();
    Restart();
    Load(saved, list);
    EXPECT_EQ(ActiveNames(), "Current Day Rain");
    EXPECT_EQ(manager->ComboStates().at(0)->Name(), "FutureNight");
    // Rain is second in the list and the combination before it is inactive. Only the last index
    // counts, since those from the first load are still there.
    EXPECT_EQ(indices.back(), 1);
}

TEST_F(ContentStatesTest, AnotherVersionGivesNoStates) {
    Load(Replace(document, "0.2", "0.1"));
    EXPECT_EQ(log.Take("Wronge Version '0.1', '0.2' expected"), 1);
    EXPECT_TRUE(manager->States().empty());
    EXPECT_THAT(indices, ElementsAre(-2));
}

TEST_F(ContentStatesTest, AMalformedGuidIsReported) {
    // The letter g is no hexadecimal digit.
    Load(Replace(document, "00b0", "00g0"));
    EXPECT_EQ(log.Take("is no GUID"), 1);
}

}  // namespace
}  // namespace Halvane
