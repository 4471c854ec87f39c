/*
 * Measures the application in use: start-up, opening an exhibit, automatic fire, allocations in
 * idle frames and memory growth over repeated visits. Start-up and opening run the visitor program
 * as a process of its own, while the other tests drive a Visit inside this process with short
 * scripts of taps and checks. Times become ratios to the bare programs, so a limit does not hang
 * on the speed of one machine. Each script starts from the screen that the step before it left, so
 * their order matters.
 */
#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <numeric>

#include "engine/scene/scenes.h"
#include "support/figure.h"
#include "support/program.h"
#include "support/visit.h"

namespace Zarn {
namespace {

using namespace Bench;

/// The exhibit with the most triangles and the biggest package.
const std::string Largest = "maksim";
constexpr int Rounds = 7;
constexpr int FramesPerRound = 30;

// With 0 further frames, bare draws its first picture, prints one line and ends.
double BareStart() { return RunProgram("bare", {"0"}).secondsToFirstLine; }
/// The floor: nothing that opens this window can draw sooner.
double FloorStart() { return RunProgram("one_triangle", {}).secondsToFirstLine; }

double BareFrame() {
    // For 30 frames bare prints 31 lines. RunProgram turns the first into the start time, which
    // leaves 30 to average.
    const std::vector<double> frames = RunProgram("bare", {std::to_string(FramesPerRound)}).laterLines;
    return std::reduce(frames.begin(), frames.end()) / FramesPerRound;
}

/// Starts at the main menu, with the largest exhibit installed.
class ApplicationBench : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so these steps, download included, run before
    // every test body.
    ApplicationBench() {
        visit.Play(
            Format("tap Intro/ButtonContinue\n tap ModeChoice/ButtonMuseum\n"
                   "tap {0}/ButtonDownload\n see {0}/ButtonPlay",
                   Largest));
    }

    // Hands over this visit's data folder and content host first, so the program finds the exhibit
    // that the constructor installed.
    ProgramRun RunVisitor(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {visit.options.dataFolder, visit.options.contentHost});
        return RunProgram("visitor", arguments);
    }

    // Open("ButtonFiring", "info") taps that button, expects maksim_info_scene and waits 1. The
    // scene's name is built from Largest, so this serves no other exhibit.
    void Open(const char* button, const char* scene) {
        visit.Play(Format("tap {0}\n scene {1}_{2}_scene\n wait 1", button, Largest, scene));
    }
    void OpenWeapon() { Open((Largest + "/ButtonPlay").c_str(), "menu"); }

    void Step(int frames, bool draw) {
        // glFinish waits until the GPU is done, so a drawn frame's cost falls inside the time
        // measured around this call.
        for (int frame = 0; frame < frames; ++frame) {
            visit.Running().Step(Visit::FrameSeconds, draw);
            if (draw) glFinish();
        }
    }

    // Lets the place settle first, with a wait and three drawn frames. Then 10 drawn frames count
    // operator new alone, as a GL driver may call malloc by itself, and 300 undrawn ones count
    // every heap request of this thread. One allocation in the 310 frames is enough to miss the
    // limit of 0.
    void ReportIdleAllocations(const char* place) {
        visit.Wait(10);
        Step(3, true);
        const int64_t count =
            CountNews([&] { Step(10, true); }) + CountAllocations([&] { Step(300, false); });
        Report(Format("heap allocations in 310 idle frames of {0}", place), count, 0, "");
    }

    Visit visit;
};

TEST_F(ApplicationBench, Start) {
    visit.Quit();
    Compare(Rounds, [&] { return RunVisitor({}).secondsToFirstLine; },
            {{"process start to the main menu / bare start", 2, BareStart},
             {"process start to the main menu / one-triangle start", 3, FloorStart}});
}

TEST_F(ApplicationBench, OpenWeaponAndPeakMemory) {
    visit.Quit();
    double peak = 0;
    // Each try also raises the peak, so the memory figure below has to come after Compare has run
    // them all.
    const auto open = [&] {
        const ProgramRun run = RunVisitor({Largest});
        peak = std::max(peak, run.peakMebibytes);
        return run.laterLines.at(0);
    };
    Compare(Rounds, open,
            {{"tap on a tile to the weapon's menu / bare start", 2, BareStart},
             {"tap on a tile to the weapon's menu / one-triangle start", 2.5, FloorStart}});
    const double bare = RunProgram("bare", {std::to_string(FramesPerRound)}).peakMebibytes;
    Report("peak memory in a weapon scene / bare program's", peak / bare, 2.2, "x",
           fmt::format("{:.0f} MiB against {:.0f} MiB", peak, bare));
}

TEST_F(ApplicationBench, AutomaticFire) {
    OpenWeapon();
    // The two counts prove that the gun fired throughout: 27 rounds are left before the clock
    // starts and 15 after it stops. Going back to the menu lets the next try begin with the same
    // steps.
    const auto frameOfFire = [&](bool draw) {
        Open("ButtonFiring", "info");
        visit.Play("tap ButtonAutomatic\n wait 3\n press ButtonFire\n text Count 27/30");
        Step(2, draw);
        const double seconds = WallSeconds([&] { Step(FramesPerRound, draw); });
        visit.Play("text Count 15/30\n release");
        Open("ButtonBack", "menu");
        return seconds / FramesPerRound;
    };
    Compare(
        "a drawn frame of automatic fire / bare frame", 2, Rounds, [&] { return frameOfFire(true); },
        BareFrame);
    // The yardstick is still a drawn bare frame, so the application's own work may take 3 percent
    // of one.
    Compare(
        "the same frame without drawing / bare frame", 0.03, Rounds, [&] { return frameOfFire(false); },
        BareFrame);
}

TEST_F(ApplicationBench, IdleFrames) {
    ReportIdleAllocations("the main menu");
    OpenWeapon();
    ReportIdleAllocations("a weapon's menu");
    Open("ButtonFiring", "info");
    ReportIdleAllocations("the firing scene");
    visit.Play("tap TogglePins\n see ItemPinPanel");
    ReportIdleAllocations("the parts' labels");
    visit.Play("tap TogglePins\n gone ItemPinPanel");
    visit.Play("tap ToggleWalk\n see WalkCamera");
    ReportIdleAllocations("walking");
    visit.Play("tap ButtonMap\n tap ViewAbove\n see FlyCamera");
    ReportIdleAllocations("a view point");
    visit.Play("tap ToggleOrbit\n see OrbitViewCamera\n tap ToggleDay");
    ReportIdleAllocations("the hall by day");
    visit.Play("tap ToggleStage\n gone Shield");
    ReportIdleAllocations("a second stage");
    Open("ButtonBack", "menu");
    Open("ButtonDisassemble", "game");
    visit.Play("tap ButtonOk");
    ReportIdleAllocations("the training");

    Open("ButtonBack", "menu");
    Open("ButtonTimed", "game");
    visit.Play("tap ButtonOk\n wait 10");
    int busyFrames = 0;
    // Counts frames, not allocations: each is stepped alone and adds 1 however often it allocates,
    // so five ticks of the clock may cost five frames.
    for (int frame = 0; frame < 300; ++frame) busyFrames += CountAllocations([&] { Step(1, false); }) > 0;
    Report("frames that allocate while the game's clock ticks 5 times", busyFrames, 5, "");
}

TEST_F(ApplicationBench, IdleFramesWithAMagazineOfAnotherSize) {
    // Written out in full because Open would look for a scene of the largest exhibit.
    visit.Play(
        "tap pph/ButtonDownload\n see pph/ButtonPlay\n tap pph/ButtonPlay\n scene weaponpph_menu_scene\n"
        "wait 1\n tap ButtonFiring\n scene weaponpph_info_scene\n wait 1\n"
        "tap ToggleStage\n see StageAdded\n text Count 35/35");
    ReportIdleAllocations("a box magazine");
}

TEST_F(ApplicationBench, RepeatedVisits) {
    double resident = 0, heap = 0;
    for (int number = 1; number <= 100; ++number) {
        OpenWeapon();
        Step(1, true);
        Open("ButtonFiring", "info");
        visit.Play("tap ButtonFire\n wait 0.5");
        Step(1, true);
        Open("ButtonBack", "menu");
        Open("ButtonDisassemble", "game");
        Step(1, true);
        visit.Play("home");
        Step(1, true);
        // The first five visits may fill caches. What is held after them is the base for the 95
        // that follow.
        if (number == 5) std::tie(resident, heap) = std::pair(ResidentMebibytes(), HeapMebibytes());
    }
    // The resident size also falls for reasons of its own, which could hide a leak.
    resident = ResidentMebibytes() - resident;
    heap = HeapMebibytes() - heap;
    // The larger growth is judged: with -3 MiB resident and +2.5 MiB on the heap, 2.5 misses the
    // limit of 2.
    Report("memory growth from the 5th to the 100th visit", std::max(resident, heap), 2, "MiB",
           fmt::format("{:+.2f} MiB resident, {:+.2f} MiB on the heap", resident, heap));
}

}  // namespace
}  // namespace Zarn
