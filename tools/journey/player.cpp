/*
 * Runs the application frame by frame under a journey's control, with a content server and a data
 * folder of its own where the options name none. Start builds the application and Quit ends it; in
 * between, Wait, WaitFor and the Hand's gestures advance it through Frames, which checks the log
 * after every frame. The server and the data folder belong to the Player and outlast a restart.
 */
#include "journey/player.h"

#include <cmath>
#include <thread>

#include "engine/core/background.h"
#include "engine/core/exception.h"
#include "engine/render/graphics.h"
#include "engine/ui/graphics/painter.h"
#include "journey/folders.h"

namespace Zarn::Journeys {

using namespace Tovra;
namespace fs = std::filesystem;

Player::Player(const Options& given, fs::path outFolder, bool inWindow, fs::path applicationFolder)
    : options(given),
      log(given.verbose),
      outFolder(std::move(outFolder)),
      applicationFolder(std::move(applicationFolder)),
      inWindow(inWindow) {
    if (options.contentHost.empty()) {
        SetOnline(true);
        options.contentHost = server->Url();
    }
    if (options.dataFolder.empty()) {
        std::string pattern = fs::temp_directory_path() / "brenmor-journey-XXXXXX";
        // mkdtemp writes the folder's real name over the X's, so `pattern` is the path afterwards.
        // `temporaryFolder` is set only here, which keeps the destructor from deleting a folder
        // that was given.
        if (!mkdtemp(pattern.data())) ThrowFileError("create", pattern);
        temporaryFolder = options.dataFolder = pattern;
    }
}

Player::~Player() {
    // The application goes before the folder that it works in. Failing to remove that is ignored,
    // as a destructor must not throw.
    application.reset();
    std::error_code ignored;
    if (!temporaryFolder.empty()) fs::remove_all(temporaryFolder, ignored);
}

void Player::Start() {
    // Throws if the application before logged an error, and then no new one starts.
    Quit();
    Options effective = options;
    if (!options.sceneFile.empty() && options.contentFolder.empty()) {
        effective.contentFolder = SourceFolder() / "content";
    }

    Device device = Application::DescribeDevice(effective);
    device.applicationFolder = applicationFolder;
    // Takes the language, memory sizes and random seed from a default Device instead of the
    // described one, so that these do not vary with the machine.
    const Device standard;
    device.systemLanguage = standard.systemLanguage;
    device.memoryMegabytes = standard.memoryMegabytes;
    device.graphicsMemoryMegabytes = standard.graphicsMemoryMegabytes;
    device.randomSeed = standard.randomSeed;
    device.openUrl = nullptr;
    application.emplace(effective, device,
                        inWindow ? Application::Display::Window : Application::Display::OffScreen);
    Frames(2);
}

void Player::Quit() {
    // Comes before the check, so that errors logged during shutdown count. Does nothing if no
    // application runs.
    application.reset();
    log.Check();
}

void Player::Step(bool draw) {
    // Off screen, frames run as fast as they can unless background work is going on. That work
    // takes real time, and unpaced frames could use up the patience of WaitFor before it is done.
    if (inWindow || Background::IsBusy()) {
        std::this_thread::sleep_until(lastFrame + std::chrono::duration<double>(FrameSeconds));
    }
    lastFrame = std::chrono::steady_clock::now();
    application->Step(FrameSeconds, draw);
}

void Player::Frames(int count) {
    for (; count > 0 && !HasQuit(); --count) {
        // Off screen nothing is drawn here; SaveScreen draws a frame when it needs one.
        Step(inWindow);
        if (inWindow) application->Present();
        log.Check();
        if (afterEachFrame) afterEachFrame();
    }
}

void Player::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

void Player::WaitFor(const std::function<std::string()>& obstacle, int framesBetweenLooks) {
    // Looks once before any frame runs, so a condition already met costs no time. The wait is
    // counted in frames, not by the clock, and `framesBetweenLooks` must be above 0 for it to
    // grow.
    for (double waited = 0;; waited += framesBetweenLooks * FrameSeconds) {
        const std::string reason = obstacle();
        if (reason.empty()) return;
        if (HasQuit()) throw Exception("the application has quit: " + reason);
        if (waited >= patienceSeconds) throw Exception(Format("after {0} s, {1}", patienceSeconds, reason));
        Frames(framesBetweenLooks);
    }
}

void Player::SetOnline(bool online) {
    // The old server goes first, to free its port. The next one is given the same port, because
    // the address in `contentHost` is taken only once.
    server.reset();
    if (online) serverPort = server.emplace(applicationFolder / "served", serverPort, serverTweaks).Port();
}

void Player::SaveScreen(const std::string& name) {
    if (!application) throw Exception("the application is not running");
    Step(true);
    // Saved before the draw calls are judged, so the picture exists even when they are too many:
    // 25 pass, 26 throw.
    Save(name, Graphics::ReadScreen().EncodePng());
    constexpr int MostDrawCalls = 25;
    const int drawCalls = PaintCanvases();
    if (drawCalls > MostDrawCalls) throw Exception(Format("the interface took {0} draw calls", drawCalls));
}

void Player::Save(const std::string& name, std::span<const uint8_t> content) const {
    if (!StaysInsideFolder(name)) throw Exception(name + " is not below the output folder");
    const fs::path file = outFolder / name;
    fs::create_directories(file.parent_path());
    WriteFileAtomically(file, content);
}

}  // namespace Zarn::Journeys
