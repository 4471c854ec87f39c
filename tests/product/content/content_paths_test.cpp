/*
 * Checks how scene names, package addresses and cache paths are put together from a weapon's name,
 * the packed version file and the host list. The later tests put the files that the helpers read
 * into `content` first. In the last one the steps build on each other, so their order matters.
 */
#include "product/content/content_helper.h"
#include "product/content/host_info.h"
#include "product/content/version_desc.h"
#include "product/content/weapon_bindings.h"
#include "support/engine_fixture.h"

namespace Zarn {
namespace {

using ContentPathsTest = EngineTest;

TEST_F(ContentPathsTest, SceneNamesFollowTheTable) {
    using namespace SceneNamesHelper;
    EXPECT_EQ(GetMenuSceneName("fedorov"), "assets/scenes/fedorov_avtomat/fedorovavtomat_menu_scene.tovra");
    EXPECT_EQ(GetInfoSceneName("Tkb"), "assets/scenes/tkb-506/tkb-506_info_scene.tovra");
    EXPECT_EQ(GetGameSceneName("mosin"), "assets/scenes/mosin/weaponmosin_game_scene.tovra");
    EXPECT_EQ(GetLoadingSceneName("AKM"), "assets/scenes/akm/akm_loading_scene.tovra");
    EXPECT_THROW(GetMenuSceneName("sling"), Exception);

    // Packed under another folder and in other case than the path asked for, yet it must be found.
    content->Add("scenes/Akm_Menu_Scene.tovra", "{}");
    EXPECT_TRUE(IsBuiltIn(GetMenuSceneName("akm")));
    EXPECT_FALSE(IsBuiltIn(GetInfoSceneName("akm")));
}

TEST_F(ContentPathsTest, BuildsThatDifferInTheLastNumberShareTheirPackages) {
    content->Add("resources/version.xml", "<DistributiveDesc><version>2.7.13</version></DistributiveDesc>");
    content->Add("resources/HostInfo.json", R"({"index": 1, "hostURLs": ["http://a", "http://b/"]})");
    // Index 1 counts from zero and picks the second host, whose closing slash isn't doubled;
    // 2.7.13 becomes 2.7.0. The address keeps the case of the name, while the cache folder is in
    // lower case.
    EXPECT_EQ(ContentHelper::GetBundleUrlForWeapon("AKM"), "http://b/2.7.0/AKM/android/data.bin");
    EXPECT_EQ(ContentHelper::GetLocalCacheFileForWeapon("AKM"),
              device.persistentFolder + "/3dcontent/2.7.0/akm/data.bin");
    EXPECT_EQ(VersionDescTools::GetBundlesVersion("7"), "0");
}

TEST_F(ContentPathsTest, NoPathIsBuiltFromAMissingVersionOrHost) {
    content->Add("resources/version.xml", "<DistributiveDesc>");
    content->Add("resources/HostInfo.json", R"({"index": 1, "hostURLs": ["http://a"]})");
    EXPECT_THROW(ContentHelper::GetLocalCacheFolderForWeapon("akm"), InvalidOperationException);

    content->Add("resources/version.xml", "<DistributiveDesc/>");
    // A file without a version is no error, as the 1.0.0 below shows; what throws is index 1 in a
    // list of one host.
    EXPECT_THROW(ContentHelper::GetBundleUrlForWeapon("akm"), ArgumentException);

    TypeOf<HostInfoSettingsScript>();
    LoadObjects(R"([{"components": {"HostInfoSettingsScript": {"hostURLs": ["http://c"]}}}])");
    EXPECT_EQ(ContentHelper::GetBundleUrlForWeapon("akm"), "http://c/1.0.0/akm/android/data.bin");
}

}  // namespace
}  // namespace Zarn
