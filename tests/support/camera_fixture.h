/*
 * Lets camera tests run with the framework's input and camera modules and compare positions with a
 * tolerance. A test describes its cameras as JSON text, has them loaded below one registrator, and
 * then triggers actions by owner type and name.
 */
#pragma once

#include <filesystem>

#include "engine/input/input_feed.h"
#include "framework/app_states/modules.h"
#include "framework/cameras/modules.h"
#include "framework/cameras/orbit_view_camera.h"
#include "framework/input/modules.h"
#include "support/framework_fixture.h"

namespace Halvane {

// Compares the straight-line distance, so small errors on the three axes add up instead of being
// judged one by one.
MATCHER_P2(IsNear, wanted, tolerance, Format("is near {0} {1} {2}", wanted.x, wanted.y, wanted.z)) {
    *result_listener << "which is " << arg.x << ' ' << arg.y << ' ' << arg.z;
    return glm::distance(arg, wanted) <= tolerance;
}
inline auto IsAt(float x, float y, float z, float tolerance = 0.001f) {
    return IsNear(Vec3(x, y, z), tolerance);
}

/// Input and every kind of camera, with the priorities and bindings that are shipped.
class CameraTest : public FrameworkTest<TovraTouchesModule, InputSystemActionBingingModule,
                                        ActionsManagerExtendableModule, FlyCameraModule, WalkCameraModule,
                                        AssemblyCameraModule, PanoramicViewCameraModule, TopViewCameraModule,
                                        NavigationStateModule, OrbitViewStateModule, ApplicationFSMModule> {
protected:
    CameraTest() {
        // The folder must exist before the copy: without it, the file itself would be written
        // under the name "BuildData".
        std::filesystem::create_directories(device.persistentFolder + "/BuildData");
        std::filesystem::copy(SourceFolder() + "/content/build_data/InputPriority.json",
                              device.persistentFolder + "/BuildData");
    }

    /// An object of that name and class, with an engine camera below it.
    static std::string CameraObject(const std::string& type, const std::string& pose,
                                    const std::string& settings = "", const std::string& camera = "") {
        // The piece ends in a comma because the camera's own component follows it. `pose` must
        // hold at least one JSON member, as commas stand on both sides of it, while `settings` and
        // `camera` may be empty. Doubled braces in the format come out as single ones.
        const std::string body = type == "WalkCamera" ? R"("CharacterController": {},)" : "";
        return Format(R"({{"name": "{0}", {1}, "components": {{{2} "{0}": {{"settingsValues": [{3}]}}}},
                          "children": [{{"name": "Camera", "components": {{"Camera": {{{4}}}}}}}]}})",
                      type, pose, body, settings, camera);
    }

    /// Loads them below a registrator, and starts the scene.
    void LoadCameras(const std::string& objects) {
        LoadObjects(R"([{"name": "Cameras", "components": {"TovraCameraRegistrator": {}}, "children": [)" +
                    objects + "]}]");
        Step();
    }

    template <class Owner>
    static void Act(const char* name, std::initializer_list<Argument> arguments) {
        Ref<HalvaneAction>(Resolve<ActionsManager>()->FindAction(TypeOf<Owner>(), name))->Invoke(arguments);
    }
};

}  // namespace Halvane
