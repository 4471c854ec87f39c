/*
 * Runs the launcher's web checks and package loaders against a local server, with frames stepped
 * by hand. Routines and behaviours start their work, Settle steps until the background is idle,
 * and then flags, log and loaded scenes are compared. A package that loads is registered with
 * LoadAssetBundleManager, and its scenes can be found until it is unloaded.
 */
#include "framework/launcher/asset_bundles.h"
#include "framework/launcher/web_async.h"
#include "support/background.h"
#include "support/faulty_server.h"
#include "support/framework_fixture.h"
#include "support/packages.h"

namespace Halvane {
namespace {

class LauncherHelpersTest : public FrameworkTest<> {
protected:
    void Settle() {
        RepeatUntil([&] { Step(); }, [] { return !Background::IsBusy(); });
    }

    FaultyServer server;
    const std::string url =
        server.Put("/a", MakePackage({{"scenes/hall.tovra", "{}"}, {"rack.tovra", "{}"}}));
};

TEST_F(LauncherHelpersTest, OnlyAnAddressThatIsNotThereIsMissing) {
    Behaviour& host = SceneObject::Create("Host").AddComponent<Behaviour>();
    WebAsync web;
    const std::pair<std::string, bool> cases[] = {
        {url, false}, {server.Url("/b"), true}, {FaultyServer::RefusingUrl(), false}};
    // One WebAsync serves all three cases, so each check must overwrite the last answer: false,
    // true, false. A refused connection tells nothing about the address, so it is logged and not
    // called missing.
    for (const auto& [address, missing] : cases) {
        host.StartRoutine(web.CheckForMissingURL(address));
        Settle();
        EXPECT_TRUE(web.isURLcheckingCompleted);
        EXPECT_EQ(web.isURLmissing, missing) << address;
    }
    EXPECT_EQ(log.Take("Error trying to verify"), 1);

    host.StartRoutine(web.GetHeaders(url));
    Settle();
    EXPECT_EQ(log.Take("ETag:\""), 1);
}

TEST_F(LauncherHelpersTest, OnlyAPackageThatArrivedIsCompleteAndManaged) {
    const Entity listener;
    LoadAssetBundle load;
    std::string events;
    load.Complete.Subscribe(&listener, [&](auto&&...) { events += "complete "; });
    load.Error.Subscribe(&listener, [&](auto&) { events += "error "; });
    float progress = 0;
    std::shared_ptr<Package> package;
    // The failure comes first, so the check at the top of the second round shows that it left
    // nothing managed.
    for (const std::string& address : {server.Url("/b"), url}) {
        EXPECT_FALSE(LoadAssetBundleManager::Instance().IsExistUnloadAssetBundles());
        load.Load(address, progress, package);
        DeliverUntil([&] { return !load.UpdateProgress(progress, package); });
    }
    EXPECT_EQ(events, "error complete ");
    EXPECT_EQ(log.Take("status 404"), 1);

    EXPECT_EQ(Assets::FindScene("hall").source, package);
    LoadAssetBundleManager::Instance().UnloadAssetBundles();
    EXPECT_EQ(Assets::FindScene("hall").source, nullptr);
}

TEST_F(LauncherHelpersTest, TheLoadingBehavioursPlaceTheirObjectOrStopAfterTheError) {
    // PrefabLoading must run first: TestLoading leaves its package loaded, and hall would still be
    // found.
    for (const std::string behaviour : {"PrefabLoading", "TestLoading"}) {
        for (const bool offered : {false, true}) {
            // Doubled braces come out of Format as single ones; {0} and {1} are the behaviour and
            // the address.
            LoadObjects(Format(
                R"([{{"name": "Loader", "components": {{"{0}": {{"BundleURL": "{1}", "AssetName": "rack.tovra"}}}}}}])",
                behaviour, offered ? url : server.Url("/b")));
            ObjectAt("Loader").SendMessage("StartLoading");
            Settle();
            EXPECT_EQ(Scenes::Find("rack") != nullptr, offered);
            EXPECT_EQ(log.Take("status 404"), offered ? 0 : 1);
        }
        // Both place rack, but PrefabLoading lets go of the package afterwards while TestLoading
        // keeps it.
        EXPECT_EQ(Assets::FindScene("hall").source != nullptr, behaviour == "TestLoading");
    }
}

}  // namespace
}  // namespace Halvane
