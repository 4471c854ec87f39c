#pragma once

#include <optional>

#include "app/options.h"
#include "engine/audio/audio_output.h"
#include "engine/device/platform_window.h"
#include "engine/engine.h"
#include "platform/data_folder_lock.h"
#include "platform/stand_in_media.h"

namespace Zarn {

/// One run of Brenmor, from its window and first scene to its quit. One process may have several in a row.
class Application {
public:
    enum class Display { Window, OffScreen };

    /// The machine as these options ask the application to see it.
    static Tovra::Device DescribeDevice(const Options& options);

    /// Throws, with one line, when there is no display, no GL context or no content.
    Application(const Options& options, Tovra::Device device, Display display);
    ~Application();

    /// Plays by the wall clock until the user or the application quits. Throws when a first start
    /// could write its data neither in the data folder nor in a folder of its own.
    void Run();

    /// Reads the devices and plays one frame.
    void Step(double seconds, bool draw);
    void Present() { window->Present(); }
    bool HasQuit() const;

    /// Whether another run holds the data folder, so that this one only says so.
    bool IsSecondWindow() const { return !lock; }

    /// Sends the application to the background, or brings it back, as a minimised window does.
    void SetInBackground(bool value) { inBackground = value; }
    Tovra::Pointer& Mouse() { return pointer; }

private:
    /// What a run opens with: the data folder, or a folder of its own where it only says why not.
    enum class Opening { First, SecondWindow, DiskTrouble };

    void FollowWindow();
    /// Makes the engine and asks for the scene of `opening`, built but not woken.
    void Begin(Opening opening);
    /// Starts again with another engine, in the window that is open.
    void Reopen(Opening opening);
    /// Goes on in a folder of its own when a first start can't write its data, and back when asked to.
    void FollowDiskTrouble();
    /// Points `device` at folders of this run's own, which go with it.
    void UsePrivateFolders(Tovra::Device& device);
    void RemovePrivateFolder();

    std::optional<Tovra::DataFolderLock> lock;
    Options options;
    /// The device as described, with the data folder.
    Tovra::Device device;
    /// Of a second window, or of a run that can't write its data folder: where it keeps what it needs to say
    /// so.
    std::string privateFolder;
    bool inTrouble = false;

    Tovra::Pointer pointer;
    std::unique_ptr<Tovra::PlatformWindow> window;
    std::optional<Tovra::Engine> engine;
    /// Null off screen, where nobody listens.
    std::unique_ptr<Tovra::Speakers> speakers;
    std::shared_ptr<Tovra::StandInMedia> media = std::make_shared<Tovra::StandInMedia>();
    Tovra::WindowState state;
    bool inBackground = false;
};

}  // namespace Zarn
