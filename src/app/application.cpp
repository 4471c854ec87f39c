#include "app/application.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/content.h"
#include "app/modules.h"
#include "engine/device/app_services.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "framework/io/storage_persistent_data.h"
#include "framework/launcher/install_manager.h"
#include "platform/desktop.h"
#include "platform/sdl_window.h"
#include "platform/stand_in_services.h"
#include "product/content/content_helper.h"
#include "product/content/host_info.h"
#include "product/loading/install_menu.h"

namespace Zarn {

using namespace Tovra;

namespace {

constexpr const char* Title = "Brenmor";
/// Downloads go on while the window is minimised, so frames do too, rarely and undrawn.
constexpr double MinimizedFrameSeconds = 0.25;

/// What no install of this run can own yet.
void RemoveDeliveryLeftovers() try {
    Halvane::RemoveInstallLeftovers(ContentHelper::GetLocalCacheFolderForAllWeapons());
} catch (const Exception& error) {
    Log::Warning("Can't look for the leftovers of installs: {0}", error.what());
}

}  // namespace

Device Application::DescribeDevice(const Options& options) {
    Device device = DescribeDesktop(Title, options.dataFolder);
    device.platform = options.platform;
    device.touchSupported = options.pointer == PointerMode::Touch;
    return device;
}

// Two runs on one data folder would overwrite each other's downloads, installs and progress.
Application::Application(const Options& options, Device device, Display display)
    : lock(DataFolderLock::Take(device.persistentFolder)),
      options(options),
      device(device),
      pointer(options.pointer) {
    Begin(lock ? Opening::First : Opening::SecondWindow);
    // Its pictures decode on worker threads while the window opens, which takes a while.
    window = OpenWindow({Title, options.width, options.height, display == Display::OffScreen}, &pointer);
    if (display == Display::Window) speakers = std::make_unique<Speakers>();
    Graphics::AttachContext();
    // Woken now, the first scene is drawn in the first frame.
    Scenes::WakePending();
    FollowDiskTrouble();
}

Application::~Application() {
    speakers.reset();
    engine.reset();
    Graphics::DetachContext();
    RemovePrivateFolder();
}

void Application::Begin(Opening opening) {
    Device used = device;
    if (opening != Opening::First) UsePrivateFolders(used);
    std::shared_ptr<AssetSource> content = OpenBuiltInContent(used.applicationFolder, options.contentFolder);
    engine.emplace(std::move(used), std::move(content));
    RegisterApplication();
    if (Device::Current().IsMobile())
        StartStandInServices(Device::Current().persistentFolder + "/PhoneServices");
    MediaServices::Use(media);
    if (!options.contentHost.empty()) HostInfoService::Instance().SetHostURL(options.contentHost);
    if (opening == Opening::First) {
        RemoveDeliveryLeftovers();
        LoadFirstScene(options.sceneFile);
    } else if (opening == Opening::SecondWindow) {
        LoadSecondWindowScene();
    } else {
        LoadDiskTroubleScene();
    }
    inTrouble = opening == Opening::DiskTrouble;
    Scenes::BuildPending();
}

void Application::Reopen(Opening opening) {
    Graphics::DetachContext();
    engine.reset();
    RemovePrivateFolder();
    Begin(opening);
    Graphics::AttachContext();
    Scenes::WakePending();
}

void Application::FollowDiskTrouble() {
    if (inTrouble && DiskTrouble::TakeTryAgain()) {
        // What kept the lock from being made may have been mended too.
        lock.reset();
        if (auto taken = DataFolderLock::Take(device.persistentFolder)) lock.emplace(std::move(*taken));
        Reopen(lock ? Opening::First : Opening::SecondWindow);
    }
    // A first start that can't write its data could show nothing, not even why: it goes on in a folder of its
    // own, which only says so. One that can't write even there can't say it in a window.
    if (!inTrouble && Halvane::StoragePersistentData::HasFailed() && privateFolder.empty()) {
        Log::Warning("The data folder is full or can't be written: the museum waits until it can");
        Reopen(Opening::DiskTrouble);
    }
}

void Application::RemovePrivateFolder() {
    std::error_code ignored;
    if (!privateFolder.empty()) std::filesystem::remove_all(privateFolder, ignored);
    privateFolder.clear();
}

void Application::UsePrivateFolders(Device& device) {
    namespace fs = std::filesystem;
    std::string pattern = fs::temp_directory_path() / "brenmor-second-XXXXXX";
    if (!mkdtemp(pattern.data())) throw IOException("Can't make a folder for a second window");
    privateFolder = pattern;
    // The visitor's settings, such as the language, hold here too.
    std::error_code ignored;
    fs::copy(fs::path(device.persistentFolder) / "Settings", fs::path(privateFolder) / "persistent/Settings",
             fs::copy_options::recursive, ignored);
    device.persistentFolder = privateFolder + "/persistent";
    device.cacheFolder = privateFolder + "/cache";
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!HasQuit()) {
        const Clock::time_point now = Clock::now();
        const bool draw = !state.minimized;
        Step(std::chrono::duration<double>(now - std::exchange(last, now)).count(), draw);
        if (draw) {
            Present();
            // Counted from when the frame was due, so that late wake-ups do not add up.
            const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / App::TargetFrameRate();
            due = std::max(due + period, Clock::now());
            std::this_thread::sleep_until(due);
        } else {
            window->Wait(MinimizedFrameSeconds);
        }
    }
    if (Halvane::StoragePersistentData::HasFailed())
        throw IOException("Can't start: the data folder is full or can't be written");
}

void Application::Step(double seconds, bool draw) {
    FollowWindow();
    pointer.Update(static_cast<float>(seconds));
    engine->Step(seconds, draw);
    FollowDiskTrouble();
}

bool Application::HasQuit() const { return state.closeRequested || Engine::QuitRequested(); }

void Application::FollowWindow() {
    const WindowState before = std::exchange(state, window->Poll());
    const bool away = media->TakeAbsence() || inBackground;
    state.minimized |= away;
    state.focused &= !away;
    if (state.focused != before.focused) engine->SetFocused(state.focused);
    if (state.minimized != before.minimized) {
        engine->SetPaused(state.minimized);
        if (speakers) speakers->SetPaused(state.minimized);
    }
}

}  // namespace Zarn
