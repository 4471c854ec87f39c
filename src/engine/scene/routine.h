#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace Tovra {

class RunningRoutine;

/// `co_await NextFrame{}`
struct NextFrame {};
/// Scaled time; at least until the next frame.
struct Seconds {
    double amount;
};
/// Time that a pause does not stop; at least until the next frame.
struct RealSeconds {
    double amount;
};
/// Until the frame has been drawn.
struct EndOfFrame {};

/// A routine that was started. `co_await handle` waits until it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next co_await. Stopping one that has ended does nothing.
    void Stop();

private:
    Ref<RunningRoutine> routine;
};

/// Work that spreads over frames, as a coroutine that Behaviour::StartRoutine runs. It may await the four
/// waits above, a RoutineHandle, or another Routine, which then runs as a part of it.
///
/// It outlives the call that made it, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Runs an inner routine, and passes on what it throws.
        struct Inner {
            bool await_ready() const { return false; }
            std::coroutine_handle<> await_suspend(Frame outer);
            void await_resume() const;

            Frame frame;
        };

        struct ReturnToOuter : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToOuter final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) const;
        std::suspend_always await_transform(Seconds wait) const;
        std::suspend_always await_transform(RealSeconds wait) const;
        std::suspend_always await_transform(EndOfFrame) const;
        std::suspend_always await_transform(RoutineHandle other) const;
        Inner await_transform(const Routine& inner) const { return {inner.frame}; }

        RunningRoutine* running = nullptr;
        Frame outer;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

}  // namespace Tovra
