/*
 * Follows settings records from the container to their JSON files and back across restarts. The
 * manager keeps one record for each class and tag, Save writes it, and quitting writes only
 * records in use whose class is marked for it. A file that cannot be read is moved aside, and the
 * record starts from its defaults.
 */
#include "framework/settings/user_settings.h"

#include "framework/di/root_context.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "support/engine_fixture.h"

namespace Halvane {
namespace {

struct Lamp : UserSettings {
    static void Describe(Class<Lamp>& c) {
        c.Field<&Lamp::watts>("watts");
        c.Field<&Lamp::shade>("shade");
    }

    int watts = 40;
    std::string shade = "green";
};

struct Blind : Lamp {
    // The mark sits on Blind, while the test uses RollerBlind, which adds nothing of its own: the
    // attribute has to be inherited.
    static void Describe(Class<Blind>& c) { c.Attribute(SaveOnAppQuit{}); }
};
struct RollerBlind : Blind {};

constexpr char LampFile[] = "($persistent)/Settings/Lamp.json";
constexpr char DamagedLampFile[] = "($persistent)/Settings/Lamp.json.damaged";

class Settings : public EngineTest {
protected:
    Settings() {
        RegisterClasses<Lamp, RollerBlind, RootContext>();
        TovraContainer::UseModules({&TypeOf<UserSettingsModule>()});
    }

    template <class T>
    static T& Get(const std::string& tag = {}) {
        // The reference is good only until the next Restart, so the tests call Get anew.
        return *RootContext::GetContainer().Resolve<UserSettingsManager>()->GetSettings<T>(tag);
    }
};

TEST_F(Settings, OneRecordForEachClassAndTagWhichKeepsWhatWasSaved) {
    EXPECT_EQ(RootContext::GetContainer().Resolve<Lamp>().get(), &Get<Lamp>());
    EXPECT_FALSE(File::Exists(LampFile));

    Get<Lamp>().watts = 60;
    Get<Lamp>().Save();
    // This value is never saved, so the restart must bring back 60 and not 100.
    Get<Lamp>().watts = 100;
    Get<Lamp>("desk").shade = "red";
    Get<Lamp>("desk").Save();

    Restart();
    EXPECT_EQ(File::ReadAllText(LampFile), "{\n\t\"watts\": 60,\n\t\"shade\": \"green\"\n}");
    EXPECT_EQ(Get<Lamp>().watts, 60);
    EXPECT_EQ(Get<Lamp>("desk").shade, "red");
    EXPECT_TRUE(File::Exists("($persistent)/Settings/Lamp.desk.json"));
}

TEST_F(Settings, QuittingSavesOnlyMarkedRecordsThatWereUsed) {
    LoadObjects(R"([{"components": {"RootContext": {}}}])");
    Get<Lamp>().watts = 1;
    Get<RollerBlind>().watts = 2;

    Restart();
    // Lamp was changed too, but without the mark it leaves no file.
    EXPECT_THAT(Directory::GetFiles("($persistent)/Settings"),
                testing::ElementsAre("($persistent)/Settings/RollerBlind.json"));
    EXPECT_EQ(Get<RollerBlind>().watts, 2);
}

TEST_F(Settings, ABrokenFileGivesTheDefaultsAndIsKeptAsideOnce) {
    Directory::CreateDirectory("($persistent)/Settings");
    // In the third text watts is valid and shade is not. The expected 40 shows that a record is
    // not left half loaded. The number 1e12 does not fit an int, and "[]" is valid JSON but no
    // object.
    for (const char* broken :
         {"", R"({"watts": 7, "sh)", R"({"watts": 7, "shade": 1})", R"({"watts": 1e12})", "[]"}) {
        File::WriteAllText(LampFile, broken);
        Restart();
        EXPECT_EQ(Get<Lamp>().watts, 40) << broken;
        EXPECT_EQ(log.Take("Fail to load 'Lamp' settings - FormatException: "), 1) << broken;
        EXPECT_FALSE(File::Exists(LampFile));
        // The damaged file of the round before is replaced, so the copy holds the latest broken
        // text.
        EXPECT_EQ(File::ReadAllText(DamagedLampFile), broken);

        // The next start neither reports it again nor loses what a save then keeps.
        Restart();
        EXPECT_EQ(Get<Lamp>().watts, 40);
        Get<Lamp>().watts = 60;
        Get<Lamp>().Save();
        Restart();
        EXPECT_EQ(Get<Lamp>().watts, 60);
    }
}

}  // namespace
}  // namespace Halvane
