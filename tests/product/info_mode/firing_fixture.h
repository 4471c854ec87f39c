/*
 * Builds a small weapon scene from JSON and records which clips it starts, as the base for tests
 * of firing. A test fills in a Weapon, passes it to Load, gives commands through Machine() and
 * reads the result with Played() or Count(). Load lets the scene come to rest before it subscribes
 * to the animations, so clips started by the loading itself are not recorded.
 */
#pragma once

#include "engine/animation/animation.h"
#include "engine/core/strings.h"
#include "product/classes.h"
#include "product/info_mode/info_mode_state_machine.h"
#include "product/info_mode/prefab_spawner.h"
#include "product/services/audio_settings.h"
#include "support/framework_fixture.h"

namespace Zarn {

/// A weapon whose clips all last a tenth of a second and move nothing.
class FiringTest : public FrameworkTest<UI::GameSettingsModule, GameAudioSettingsModule> {
protected:
    /// Fields are given as the inside of a JSON object.
    struct Weapon {
        // The name of the component that plays the clips, used as its key in the JSON.
        std::string driver = "InfoModeAnimations";
        std::string driverFields;
        std::string machineFields;
        /// Further components, and children, each with a comma in front.
        std::string components;
        std::string children;
    };

    // Has to come before any Load, because the scene names product classes.
    FiringTest() { RegisterProductClasses(); }

    // Gives a "clips" field without outer braces, so callers can add more fields behind it. The
    // single key at 0.1 s sets the length of each clip.
    static std::string Clips(std::string_view names) {
        std::vector<std::string> clips;
        for (const std::string_view name : Split(names, ' ')) {
            clips.push_back(R"({"name": ")" + std::string(name) +
                            R"(", "tracks": [{"path": "None", "times": [0.1], "values": [[0, 0, 0, 0]]}]})");
        }
        return R"("clips": [)" + Join(clips, ",") + "]";
    }

    // Builds the scene afresh, with three cartridges unless machineFields says otherwise.
    void Load(const Weapon& weapon) {
        const std::string clips = Clips(
            "Switch_Single_Shooting Switch_Automatic_Shooting Single_Shot_Start Single_Shot_End Single_Shot1 "
            "Single_Shot2 Single_Shot3 Single_Shot1_1 Single_Shot1_2 Single_Shot2_1 Single_Shot2_2 "
            "Ejection_Bullet1 "
            "Ejection_Bullet2 Automatic_Shooting_Start Automatic_Shooting_End Automatic_Shooting1 "
            "Automatic_Shooting2 "
            "Automatic_Shooting3 Reload Reload_Automatic Reload_1 Reload_2 Reload_3 Reload1 Reload2 Reload3");
        // Puts a comma before fields that exist and gives nothing for empty ones, since a stray
        // comma would spoil the JSON.
        const auto more = [](const std::string& fields) { return fields.empty() ? fields : "," + fields; };
        // CompleteReload fires halfway through Reload, or through the second part where a reload
        // is split, so a split reload fills the magazine once. BulletsCount sits inside $merge,
        // which lets a field of the same name in machineFields override it.
        LoadObjects(R"([{"name": "Weapon", "components": {
            "Animation": {)" +
                    clips + R"(, "events": [
                {"clip": "Reload", "time": 0.05, "method": "CompleteReload"},
                {"clip": "Reload_2", "time": 0.05, "method": "CompleteReload"},
                {"clip": "Reload2", "time": 0.05, "method": "CompleteReload"}]},
            "InfoModeStateMachine": {"$merge": {"anim": ".", "ui": ".", "spawner": ".", "BulletsCount": 3})" +
                    more(weapon.machineFields) + R"(},
            ")" + weapon.driver +
                    R"(": {"Anim": ".")" + more(weapon.driverFields) + R"(},
            "InfoModePrefabSpawner": {"PrefabsList": ["Case"], "AdditionalPrefabs": ["Flash"]},
            "InfoModeUI": {"SingleShotButton": "Single", "MultyShotButton": "Multy", "ReloadButton": "Reload",
                           "BulletsText": "Count"})" +
                    weapon.components + R"(},
            "children": [{"name": "Single"}, {"name": "Multy"}, {"name": "Reload"},
                {"name": "Count", "components": {"Text": {}}}, {"name": "Flash", "active": false},
                {"name": "Case", "active": false, "components": {"Animation": {"playOnStart": true, )" +
                    Clips("Eject") + R"(}}},
                {"name": "Rounds", "children": [{"name": "1"}, {"name": "2"}]},
                {"name": "Belt", "components": {"Animation": {)" +
                    Clips("1 2 1_2 Reload Reload2") + "}}}" + weapon.children + "]}]");
        Settle();
        // Must follow the Settle above, or the clips of the start would show up in the first
        // Played().
        Listen("Weapon", "");
        Listen("Weapon/Belt", "#");
    }

    // Looked up anew on each call. A reference kept from before a Load would belong to the earlier
    // scene.
    static InfoModeStateMachine& Machine() { return *InfoModeStateMachine::Instance; }
    // Time for fifteen clips of 0.1 s in a row at full speed. Slow motion can outlast it.
    void Settle() { StepSeconds(1.5); }

    /// Lets what was begun come to its end, and gives the clips that were started since the last call.
    std::string Played() {
        Settle();
        // Empties the list as it reads it, so a second call without a new command gives "".
        return Join(std::exchange(played, {}), " ");
    }

    /// The spawned copies of a template.
    static int Count(std::string_view name) {
        // Spawned copies carry this component and the templates in the scene do not, so Flash and
        // Case themselves are not counted.
        const auto spawned = Scenes::FindComponents<SpawnsSpeedAdjuster>();
        return std::ranges::count(spawned, name, [](const Component* each) { return each->Object().Name(); });
    }

private:
    void Listen(const std::string& path, const std::string& prefix) {
        ComponentAt<Animation>(path).started.Subscribe(
            &Machine(),
            [this, prefix](const AnimationState& state) { played.push_back(prefix + state.Name()); });
    }

    // Holds the clips of both animations in the order they started. Load does not clear it, so
    // take Played() before loading again if the names matter.
    std::vector<std::string> played;
};

}  // namespace Zarn
