/*
 * Checks the desktop side of the platform: a mouse turned into two touch fingers, windows opened
 * off screen, and the description of the machine. The gesture tests feed a Pointer in touch mode
 * and let PlayGesture() run both it and the engine, frame by frame. The remaining tests call the
 * platform functions directly and look at the result.
 */
#include <filesystem>

#include "engine/core/files.h"
#include "engine/device/screen.h"
#include "platform/desktop.h"
#include "platform/sdl_window.h"
#include "support/engine_fixture.h"
#include "support/folders.h"

namespace Tovra {
namespace {

class MouseAsFingers : public EngineTest {
protected:
    /// Plays a second, and gives the two fingers as they were last seen.
    std::vector<Touch> PlayGesture() {
        // Keeps a copy from the latest frame that had exactly two touches, so it outlives the
        // gesture. It stays empty if no frame had two.
        std::vector<Touch> last;
        for (int frame = 0; frame < 60; ++frame) {
            pointer.Update(1.0f / 60);
            Step();
            EXPECT_FALSE(Input::MouseHeld(MouseButton::Left));
            for (const Touch& touch : Input::Touches()) {
                EXPECT_TRUE(touch.gestureOnly);
                EXPECT_NE(touch.phase, TouchPhase::Ended);
            }
            if (Input::Touches().size() == 2) last.assign(Input::Touches().begin(), Input::Touches().end());
        }
        return last;
    }

    Pointer pointer{PointerMode::Touch};
};

TEST_F(MouseAsFingers, TheWheelPinchesAroundThePointerAndNeverTaps) {
    pointer.Move({300, 200}, {});
    float gaps[2];
    for (const int away : {0, 1}) {
        // Round 0 turns the wheel by -2 and round 1 by 2, so gaps[1] belongs to the positive turn.
        pointer.Wheel({0, away ? 2 : -2});
        const std::vector<Touch> fingers = PlayGesture();
        ASSERT_EQ(fingers.size(), 2u);
        EXPECT_EQ(fingers[0].phase, TouchPhase::Canceled);
        // The fingers lie evenly about the pointer: their x values add up to 2 * 300 = 600.
        EXPECT_NEAR(fingers[0].position.x + fingers[1].position.x, 600, 0.01f);
        gaps[away] = fingers[1].position.x - fingers[0].position.x;
    }
    EXPECT_GT(gaps[1], gaps[0] + 100);
}

TEST_F(MouseAsFingers, ARightDragCarriesBothFingersAlong) {
    pointer.Move({300, 200}, {});
    pointer.Button(MouseButton::Right, true);
    pointer.Move({400, 150}, {100, -50});
    const std::vector<Touch> fingers = PlayGesture();
    ASSERT_EQ(fingers.size(), 2u);
    // The midpoint has followed the pointer to (400, 150), so the sum is (800, 300).
    EXPECT_LT(glm::distance(fingers[0].position + fingers[1].position, Vec2(800, 300)), 0.01f);

    pointer.Button(MouseButton::Right, false);
    // The returned fingers don't matter here, but the checks inside still hold each frame to
    // having no Ended touch.
    PlayGesture();
    EXPECT_TRUE(Input::Touches().empty());
}

using Window = EngineTest;

TEST_F(Window, OpensOffScreenAgainAndAgain) {
    for (const int width : {320, 1280}) {
        // Each window is destroyed at the end of its round, so the second opens after the first
        // has closed.
        const auto window = OpenOffScreenWindow(width, 720);
        EXPECT_FALSE(window->Poll().closeRequested);
        EXPECT_EQ(Screen::Width(), width);
    }
}

TEST(Desktop, KnowsTheLanguageOfALocale) {
    EXPECT_EQ(LanguageOfLocale("de_AT.UTF-8"), "German");
    EXPECT_EQ(LanguageOfLocale("ar"), "Arabic");
    // "C" names no language, and English is the fallback.
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), "English");
}

TEST(Desktop, StartsInADataFolderWhereAFileIsInThePlaceOfThePictures) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() + "/pictures", AsBytes("in the way"));
    const Device device = DescribeDesktop("Brenmor", folder.Path());
    EXPECT_EQ(device.picturesFolder, folder.Path() + "/pictures");
    EXPECT_TRUE(std::filesystem::is_directory(device.persistentFolder));
    // The blocking file must be left as it was, neither replaced by a folder nor removed.
    EXPECT_TRUE(std::filesystem::is_regular_file(device.picturesFolder));
}

}  // namespace
}  // namespace Tovra
