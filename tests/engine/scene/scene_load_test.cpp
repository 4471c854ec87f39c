/*
 * Asks for scenes in various ways and checks in which frame their objects come and go. Load and
 * LoadAsync place a request, and Step runs the frames that carry it out. The fixture stores three
 * scenes of one object each plus one that can't be parsed, and starts every test in Hall. Shown
 * turns the top objects into one line of names to compare.
 */
#include "engine/core/format.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

class SceneLoads : public EngineTest, public Entity {
protected:
    SceneLoads() {
        for (const char* name : {"Hall", "Shop", "Menu"})
            content->Add(Format("scenes/{0}.tovra", name),
                         Format(R"({{"children": [{{"name": "{0}"}}]}})", name));
        content->Add("scenes/Broken.tovra", "{");
        // The lower-case name still finds Hall.tovra, and Active().name keeps the file's spelling.
        Scenes::Load("hall");
        Step();
    }

    static std::string Shown() {
        std::string names;
        for (const SceneObject* object : Scenes::TopObjects())
            names += (names.empty() ? "" : " ") + object->Name();
        return names;
    }
};

TEST_F(SceneLoads, ASingleLoadReplacesAllButWhatIsKept) {
    // Kept is created before Menu is loaded but listed after it: kept objects come behind those of
    // the scenes.
    SceneObject::Create("Kept").KeepAcrossLoads();
    Scenes::Load("Menu", LoadMode::Additive);
    EXPECT_EQ(Shown(), "Hall Kept");
    Step();
    EXPECT_EQ(Shown(), "Hall Menu Kept");
    EXPECT_EQ(Scenes::Active().name, "Hall");
    Scenes::Load("SHOP");
    Step();
    EXPECT_EQ(Shown(), "Shop Kept");
}

TEST_F(SceneLoads, AnAdditiveSceneClosesWithItsLastObject) {
    Scenes::Load("Menu", LoadMode::Additive);
    Scenes::Load("Shop", LoadMode::Additive);
    Step();
    ObjectAt("Menu").Destroy();
    Scenes::Unload("shop");
    Step();
    EXPECT_EQ(Shown(), "Hall");
    EXPECT_FALSE(Scenes::IsLoaded("Menu") || Scenes::IsLoaded("Shop"));
}

TEST_F(SceneLoads, AHeldLoadWaitsAtNineTenthsAndHoldsUpNoOther) {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync("Shop");
    load->SetAllowActivation(false);
    EXPECT_TRUE(Scenes::IsLoading());
    Scenes::Load("Menu", LoadMode::Additive);
    // The held load stops at 0.9 and no longer counts as loading, so Menu, asked for later, gets
    // through.
    Step(5);
    EXPECT_EQ(Shown(), "Hall Menu");
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(Scenes::IsLoading());

    load->SetAllowActivation(true);
    Step();
    EXPECT_EQ(Shown(), "Shop");
    EXPECT_TRUE(load->IsDone());
}

TEST_F(SceneLoads, AFailedLoadEndsAndLeavesTheSceneRunning) {
    // No file has this name, which is known at once, so there is no handle. Broken.tovra exists,
    // so its handle is given out and must still reach IsDone when parsing fails.
    EXPECT_EQ(Scenes::LoadAsync("Cellar"), nullptr);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync("Broken");
    Step(2);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(log.Take("Cellar"), 1);
    EXPECT_EQ(log.Take("Broken.tovra"), 1);
    EXPECT_EQ(Shown(), "Hall");
}

TEST_F(SceneLoads, ALoadAskedForByAWakingSceneWaitsAFrame) {
    // The handler answers Shop with Menu and Menu with Shop, so running its request at once would
    // never end; waiting a frame breaks the circle.
    Scenes::Loaded.Subscribe(this,
                             [](const std::string& name) { Scenes::Load(name == "Shop" ? "Menu" : "Shop"); });
    Scenes::Load("Shop");
    Step();
    EXPECT_EQ(Shown(), "Shop");
    Step();
    EXPECT_EQ(Shown(), "Menu");
}

TEST_F(SceneLoads, OneBuiltAheadWakesInTheNextFrameOrWhenAskedOrFailsThenForABrokenPicture) {
    content->Add("wall.png", PngFile(300, {1, 0, 0}));
    content->Add("torn.png", PngFile(300, {1, 0, 0}, 30));
    for (const char* picture : {"wall", "torn"}) {
        content->Add(
            Format("scenes/{0}.tovra", picture),
            Format(
                R"({{"children": [{{"name": "Frame", "components": {{"Image": {{"sprite": "{0}.png"}}}}}}]}})",
                picture));
    }
    for (const bool now : {false, true}) {
        for (const bool broken : {false, true}) {
            SCOPED_TRACE(Format("{0}{1}", now ? "woken now" : "woken in a frame", broken ? ", broken" : ""));
            Scenes::Load(broken ? "torn" : "wall");
            Scenes::BuildPending();
            EXPECT_EQ(Shown(), "Hall");
            now ? Scenes::WakePending() : Step();
            EXPECT_EQ(log.Take("torn.png: bad PNG image"), broken ? 1 : 0);
            EXPECT_EQ(Shown(), broken ? "Hall" : "Frame");
            // A good round leaves Frame on show, so Hall has to come back before the next one.
            if (!broken) Scenes::Load("hall");
            Step();
        }
    }
}

TEST_F(SceneLoads, AHeldLoadMayOutliveTheEngine) {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync("Shop");
    load->SetAllowActivation(false);
    Step(2);
    Restart();
    // The handle dates from before Restart, so allowing it must not bring Shop into the new
    // engine.
    load->SetAllowActivation(true);
    Step(2);
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace Tovra
