#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

#include "app/application.h"
#include "content_server/content_server.h"
#include "engine/core/math.h"
#include "journey/folders.h"
#include "journey/log_watch.h"

namespace Zarn::Journeys {

/// Runs the application for a journey: its clock, its data folder, its content server and its log.
class Player {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// `applicationFolder` holds what `pack build` writes: content.ab, and served/ for the content server.
    Player(const Options& options, std::filesystem::path outFolder, bool inWindow,
           std::filesystem::path applicationFolder = BuildFolder());
    ~Player();

    /// Starts the application, after quitting the one that runs, and plays it into its first scene.
    void Start();
    void Quit();
    bool HasStarted() const { return application.has_value(); }
    bool HasQuit() const { return !application || application->HasQuit(); }
    Application& Running() { return application.value(); }

    /// These throw when an error is logged. They do nothing once the application has quit.
    void Frames(int count);
    void Wait(double seconds);
    /// Plays until `obstacle`, which says what is still in the way, gives the empty text. Throws it when the
    /// patience runs out.
    void WaitFor(const std::function<std::string()>& obstacle, int framesBetweenLooks = 1);

    void SetOnline(bool online);

    /// Draws a frame and saves it. Throws when its interface is badly batched.
    void SaveScreen(const std::string& name);
    void Save(const std::string& name, std::span<const uint8_t> content) const;

    /// Changes count from the next start.
    Options options;
    /// Of the server of its own, which they outlast.
    const std::shared_ptr<Tovra::ServerTweaks> serverTweaks = std::make_shared<Tovra::ServerTweaks>();
    LogWatch log;
    double patienceSeconds = 30;
    /// Called after each frame that the journey plays, for checks that must hold all the way.
    std::function<void()> afterEachFrame;
    /// Of the last `remember` line, by path.
    std::map<std::string, Tovra::Mat4> rememberedPoses;

private:
    void Step(bool draw);

    std::filesystem::path outFolder;
    std::filesystem::path applicationFolder;
    std::filesystem::path temporaryFolder;
    bool inWindow;
    std::optional<Tovra::ContentServer> server;
    int serverPort = 0;
    std::optional<Application> application;
    std::chrono::steady_clock::time_point lastFrame;
};

}  // namespace Zarn::Journeys
