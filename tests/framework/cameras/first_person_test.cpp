/*
 * Drives the first-person cameras as a player would, by invoking actions and stepping frames, and
 * compares where the camera ends up. Load builds the scene and takes the cursor lock, without
 * which the actions have no effect. The flying tests need no ground, while the walking ones stand
 * on a floor whose top is at y = 0 and first get half a second to settle.
 */
#include "framework/cameras/interactive_cameras.h"
#include "support/camera_fixture.h"

namespace Halvane {
namespace {

using Mechanic = InteractiveCameraMechanic;

// Starts with a comma, so that it can be added after another object in a JSON list. Doubled braces
// are literal ones for Format.
std::string Box(Vec3 center, Vec3 size) {
    return Format(
        R"(, {{"name": "Box", "position": [{0}, {1}, {2}], "components": {{"BoxCollider": {{"size": [{3}, {4}, {5}]}}}}}})",
        center.x, center.y, center.z, size.x, size.y, size.z);
}

class FirstPerson : public CameraTest {
protected:
    TovraCamera& Load(const std::string& objects) {
        LoadCameras(objects);
        Resolve<CursorLocker>()->Lock();
        return dynamic_cast<TovraCamera&>(*Resolve<CameraManager>()->ActiveCamera());
    }

    /// The eyes are in the middle of a body 2 high, which walks 4 a second over a floor from z = -5 to 15.
    TovraCamera& LoadWalker(const std::string& obstacles = "") {
        const char* slow =
            R"({"InteractiveCameraSettings": {"settings": {"movement": {"speed": {"byDefault": 2}}}}})";
        return Load(CameraObject("WalkCamera", R"("position": [0, 1.2, 0])", slow) +
                    Box({0, -0.5f, 5}, {20, 1, 20}) + obstacles);
    }

    void GoForward(double seconds) {
        // The input is given again before each frame, like a key held down. The time is rounded to
        // whole frames.
        for (int frame = 0; frame < std::lround(seconds / FrameSeconds); ++frame) {
            Act<Mechanic>("MoveForwardBack", {1.0f});
            Step();
        }
    }
};

TEST_F(FirstPerson, FlyingGoesAlongTheViewAtTheChosenSpeed) {
    TovraCamera& camera = Load(CameraObject("FlyCamera", R"("rotation": [-10, 0, 0])"));
    Act<Mechanic>("RotateUpDown", {40.0f});
    // Turning by 5 gives 10 degrees at the end of this test, so 40 asks for 80. The view stops at
    // 60 instead.
    EXPECT_NEAR(CameraHelpers::Pitch(camera.Rotation()), 60, 0.01f);
    Act<Mechanic>("RotateLeftRight", {45.0f});
    GoForward(1);
    // 25 units in a second, along a view 60 degrees up and turned towards x: 25 * cos(60) = 12.5
    // and 25 * sin(60) = 21.651.
    EXPECT_THAT(camera.Position(), IsAt(12.5f, 21.651f, 0, 0.01f));

    camera.Teleport(Vec3(0), AngleAxis(0, Axes::Up));
    Act<Mechanic>("ChangeMoveSpeed", {-0.1f});
    Act<Mechanic>("MoveFast", {true});
    Act<Mechanic>("ChangeMoveSpeed", {-1.0f});
    GoForward(1);
    Act<Mechanic>("MoveFast", {false});
    GoForward(1);
    // The sum of one second at the fast speed and one at the normal speed, each changed by its own
    // ChangeMoveSpeed.
    EXPECT_THAT(camera.Position(), IsAt(0, 0, 123, 0.01f));
    Act<Mechanic>("RotateUpDown", {5.0f});
    EXPECT_NEAR(CameraHelpers::Pitch(camera.Rotation()), 10, 0.01f);
}

TEST_F(FirstPerson, TheWalkerClimbsAStepAndStopsAtAWall) {
    TovraCamera& camera = LoadWalker(Box({0, 0.125f, 6}, {20, 0.25f, 6}) + Box({0, 2, 8.5f}, {20, 4, 1}));
    StepSeconds(0.5);
    Act<Mechanic>("RotateUpDown", {20.0f});
    GoForward(0.5);
    // Looking up does not lift the walker: it goes 4 * 0.5 = 2 along the floor, with its eyes 1
    // above it.
    EXPECT_THAT(camera.Position(), IsAt(0, 1, 2, 0.1f));
    GoForward(3);
    // Three seconds would take it to z = 14, but the wall's face is at 8 and stops it half a unit
    // short. The step, from z = 3 on, has raised it by 0.25.
    EXPECT_THAT(camera.Position(), IsAt(0, 1.25f, 7.5f, 0.05f));
}

TEST_F(FirstPerson, TheWalkerJumpsHigherWhileTheInputIsHeldAndFallsOffAnEdge) {
    TovraCamera& camera = LoadWalker();
    std::string did;
    auto& motor = dynamic_cast<CharacterMotor&>(*camera.Controller());
    // The walker starts 0.2 too high. It settles before the handlers are added, so that this first
    // landing is not recorded.
    StepSeconds(0.5);
    motor.OnJump.Subscribe(&camera, [&] { did += "jump "; });
    motor.OnLand.Subscribe(&camera, [&] { did += "land "; });
    motor.OnFall.Subscribe(&camera, [&] { did += "fall "; });

    // The eyes rest at 1, so the peaks mean jumps of 0.4 and 1.2. In 90 frames the walker is back
    // on the floor before the next jump.
    for (const auto& [heldFrames, height] : {std::pair{1, 1.4f}, {30, 2.2f}}) {
        float highest = 0;
        for (int frame = 0; frame < 90; ++frame) {
            Act<CharacterMotor>("Jump", {frame < heldFrames});
            Step();
            highest = std::max(highest, camera.Position().y);
        }
        EXPECT_NEAR(highest, height, 0.1f);
    }
    GoForward(5);
    // Five seconds at 4 a second pass the edge at z = 15. Coming down from a jump counts as a
    // landing, not as a fall.
    EXPECT_EQ(did, "jump land jump land fall ");
    EXPECT_LT(camera.Position().y, -3);
}

TEST_F(FirstPerson, APausedFrameLeavesTheWalkerWhereItIs) {
    TovraCamera& camera = LoadWalker();
    StepSeconds(0.5);
    Time::SetScale(0);
    Step();
    // At normal speed this would move the walker 0.4, well beyond the tolerance. Input given
    // during the pause must not be made up for afterwards either.
    GoForward(0.1);
    Time::SetScale(1);
    StepSeconds(0.1);
    EXPECT_THAT(camera.Position(), IsAt(0, 1, 0, 0.05f));
}

TEST_F(FirstPerson, TheClipPlanesBlendNearGeometryAndComeBack) {
    TovraCamera& camera = Load(CameraObject("FlyCamera", R"("position": [0, 0, 0])",
                                            R"({"SuperSphereSettings": {}})", R"("nearClip": 1.1)") +
                               Box({0, 0, 10.5f}, Vec3(1)));
    ObjectAt("Box").SetLayer(1);
    // The box's face is at z = 10, so the distances are 6, 4 and 7. The plane is 0.1 close up and
    // the configured 1.1 at 7; at 6 it is halfway, 0.6. The last value comes after the smallest,
    // which shows that the configured one is not lost.
    for (const auto& [z, nearClip] : {std::pair{4.0f, 0.6f}, {6.0f, 0.1f}, {3.0f, 1.1f}}) {
        camera.Teleport({0, 0, z}, camera.Rotation());
        Step();
        EXPECT_NEAR(camera.FindComponent<Camera>()->nearClip, nearClip, 0.001f);
    }
}

}  // namespace
}  // namespace Halvane
