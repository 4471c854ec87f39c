/*
 * Runs the engine's life cycle and its frames. The constructor publishes its device through a
 * file-wide pointer, which Device::Current reads and which also keeps a second engine from
 * starting. Step takes input, behaviours, drawing and loading through a fixed order, raising phase
 * events between the scheduler's passes.
 */
#include "engine/engine.h"

#include <array>
#include <filesystem>

#include "engine/classes.h"
#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "engine/core/run_local.h"
#include "engine/scene/frame.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace Tovra {
namespace {

const Device* currentDevice = nullptr;
// Indexed by the phase's value, which needs End to be the last enumerator.
std::array<SceneEvent<>, static_cast<size_t>(Phase::End) + 1> phases;

struct RunState {
    bool drawing = false;
    bool drawNext = false;
    bool quitRequested = false;
};
RunLocal<RunState> state;

void Run(std::initializer_list<Phase> some) {
    for (const Phase phase : some) Frame::On(phase).Raise();
}

}  // namespace

const Device& Device::Current() {
    if (!currentDevice) throw InvalidOperationException("The engine is not running");
    return *currentDevice;
}

SceneEvent<>& Frame::On(Phase phase) { return phases[static_cast<size_t>(phase)]; }
bool Frame::IsDrawing() { return state->drawing; }
// Marks the next frame too, so a request that comes late in this one still gets a whole frame with
// drawing on.
void Frame::RequestDrawing() { state->drawing = state->drawNext = true; }

Engine::Engine(Device facts, std::shared_ptr<AssetSource> builtIn) : device(std::move(facts)) {
    // Throwing here skips the destructor, so the engine that is already running keeps its scenes
    // and state.
    if (currentDevice) throw InvalidOperationException("The engine is running already");
    for (const std::string& folder : {device.persistentFolder, device.cacheFolder}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) Log::Error("Can't create \"{0}\": {1}", folder, error.message());
    }
    currentDevice = &device;
    RegisterEngineClasses();
    Assets::SetBuiltIn(std::move(builtIn));
}

Engine::~Engine() {
    // The order matters: behaviours hear of the quit while their scenes exist, the scenes go while
    // the run's state is there, and the device stays readable until the end.
    Scheduler::Current().Quit();
    Scenes::CloseAll();
    RunLocalBase::ResetAll();
    currentDevice = nullptr;
}

void Engine::Step(double seconds, bool draw) {
    Time::Advance(seconds);
    // The exchange stands left of the || so that drawNext is cleared even when draw is true; the
    // other way round, a request could linger into a later frame.
    state->drawing = std::exchange(state->drawNext, false) || draw;
    Scheduler& scheduler = Scheduler::Current();

    Background::Deliver();
    Run({Phase::Input, Phase::UiEvents});
    scheduler.Start();
    scheduler.Update();
    scheduler.StepRoutines(RunningRoutine::Moment::AfterUpdate);
    Run({Phase::Animation, Phase::Physics});
    // A second pass, ahead of LateUpdate, for what has come up since the first.
    scheduler.Start();
    scheduler.LateUpdate();
    Run({Phase::Effects, Phase::Layout, Phase::Cameras, Phase::DrawUi, Phase::Gui});
    scheduler.Gui();
    scheduler.StepRoutines(RunningRoutine::Moment::FrameEnd);
    Graveyard::Bury();
    Scenes::AdvanceLoads();
    Run({Phase::End});
}

void Engine::SetPaused(bool paused) { Scheduler::Current().Pause(paused); }
void Engine::SetFocused(bool focused) { Scheduler::Current().Focus(focused); }

void Engine::RequestQuit() { state->quitRequested = true; }
bool Engine::QuitRequested() { return state->quitRequested; }

}  // namespace Tovra
