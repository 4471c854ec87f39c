/*
 * Drives an install panel and an automatic loader against a test server that can be told to fail.
 * LoadPanel and LoadLoader build a canvas from JSON, Click sends the panel a method by name, and
 * PanelState turns what the panel shows into one string to compare. The tests take a package from
 * missing to installed, outdated and deleted, and try save folders that must be refused.
 */
#include "product/loading/install_with_gui.h"

#include "engine/core/strings.h"
#include "framework/io/file.h"
#include "support/road_fixture.h"

namespace Zarn {
namespace {

class OlderInstallTest : public RoadTest {
protected:
    void LoadPanel(const std::string& saveFolder) {
        const std::string panel = R"([
            {"name": "Run", "components": {"Button": {}}}, {"name": "Update", "components": {"Button": {}}},
            {"name": "Delete", "components": {"Button": {}}},
            {"name": "Panel", "components": {"Text": {}, "InstallHelperGUI": {"text": "."}, "InstallWithGUI": {
                "RunButton": "Run", "UpdateButton": "Update", "DeleteButton": "Delete", "gui": ".",
                "BundleURL": "URL", "SaveFolder": "FOLDER"}}}])";
        // The key BundleURL also ends in URL, so the search takes in the start of the next key to
        // hit the value alone.
        LoadCanvas(Replace(Replace(panel, "URL\", \"Save", server.Url("/1.0.0/akm") + "\", \"Save"), "FOLDER",
                           saveFolder));
        Settle();
    }

    void LoadLoader(const std::string& saveFolder) {
        LoadCanvas(Format(R"([{{"components": {{"UiRect": {{}}, "AsyncLoaderByInstallSystem":
                              {{"Rect": ".", "BundleURL": "{0}", "SaveFolder": "{1}"}}}}}}])",
                          ContentHelper::GetBundleUrlForWeapon("akm"), saveFolder));
    }

    /// The status line, then the buttons that can be used.
    static std::string PanelState() {
        std::string state = TextAt("Panel");
        // The fixed order makes the result comparable as one string, such as "Загружено Run
        // Delete".
        for (const std::string name : {"Run", "Update", "Delete"}) {
            if (ComponentAt<Button>(name).Interactable()) state += " " + name;
        }
        return state;
    }

    void Click(const char* method) {
        ObjectAt("Panel").SendMessage(method);
        Settle();
    }
};

TEST_F(OlderInstallTest, ThePanelFollowsThePackageThroughItsLife) {
    LoadPanel("akm");
    EXPECT_EQ(PanelState(), "Не загружено! Update");
    server.SetFault(Fault::TooFewBytes);
    Click("UpdateClick");
    EXPECT_EQ(PanelState(), "Ошибка! Update");
    server.SetFault(Fault::None);
    Click("UpdateClick");
    EXPECT_EQ(PanelState(), "Загружено Run Delete");

    // The package is installed by now, so a failed check must leave Run and Delete usable.
    server.SetFault(Fault::ServerError);
    LoadPanel("akm");
    EXPECT_EQ(PanelState(), "Не смог проверить обновления! Run Delete");
    server.SetFault(Fault::None);
    OfferChanged("akm");
    LoadPanel("akm");
    EXPECT_EQ(PanelState(), "Есть новая версия Run Update Delete");

    Click("DeleteClick");
    EXPECT_EQ(PanelState(), "Не загружено! Update");
    Click("UpdateClick");
    ObjectAt("Panel").SendMessage("RunClick");
    WaitForScene("akm_loading_scene");
}

TEST_F(OlderInstallTest, TheLoaderInstallsOnlyWhatIsMissingOrDamaged) {
    server.SetFault(Fault::NotFound);
    LoadLoader("akm");
    WaitForScene("loading_scene");
    server.SetFault(Fault::None);

    // Expected GETs since the test began, which Restart does not reset: the second round adds
    // none, and the third adds one for the damaged file.
    for (const int downloads : {2, 2, 3}) {
        if (downloads == 3) File::WriteAllText("($persistent)/akm/load_scene.ab", "damaged");
        Restart();
        LoadLoader("akm");
        WaitForScene("akm_menu_scene");
        EXPECT_EQ(server.Count("GET"), downloads);
    }
}

TEST_F(OlderInstallTest, AFolderThatIsNotBelowTheDataFolderIsRefused) {
    File::WriteAllText("($persistent)/progress", "precious");
    // The forms "." and "akm/.." come down to the data folder itself, ".." lies above it and
    // "/tmp" is elsewhere, so a delete there could take the progress file.
    for (const std::string saveFolder : {"", ".", "./", "..", "akm/..", "/tmp"}) {
        LoadPanel(saveFolder);
        Click("DeleteClick");
        LoadLoader(saveFolder);
        Settle();
        EXPECT_EQ(log.Take("is not a folder inside the data folder"), 2) << saveFolder;
    }
    EXPECT_TRUE(File::Exists("($persistent)/progress"));
    EXPECT_EQ(server.Count("GET"), 0);
}

}  // namespace
}  // namespace Zarn
