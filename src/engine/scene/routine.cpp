/*
 * Steps coroutines across frames. Each await stores a Wait in the RunningRoutine and suspends;
 * IsDue weighs it against the clock, and Step resumes the innermost coroutine. Awaiting another
 * Routine makes that one innermost, and its end hands control back to the outer one within the
 * same step.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/running_routine.h"

namespace Tovra {
namespace {

/// So that sixty steps of 1/60 s are a second, whatever their rounding.
constexpr double Slack = 1e-6;

/// Only a hint to sweep the list of routines, so it need not belong to the run.
bool anyEnded = false;

}  // namespace

RoutineHandle::RoutineHandle(RunningRoutine& routine) : routine(routine) {}

bool RoutineHandle::IsRunning() const { return routine && !routine->IsOver(); }

void RoutineHandle::Stop() {
    if (routine) routine->Stop();
}

using Promise = Routine::promise_type;

std::suspend_always Promise::await_transform(NextFrame) const {
    running->wait = {.frame = Time::FrameCount() + 1};
    return {};
}

std::suspend_always Promise::await_transform(Seconds wait) const {
    running->wait = {.frame = Time::FrameCount() + 1, .time = Time::Now() + wait.amount - Slack};
    return {};
}

std::suspend_always Promise::await_transform(RealSeconds wait) const {
    running->wait = {.frame = Time::FrameCount() + 1, .realTime = Time::RealNow() + wait.amount - Slack};
    return {};
}

std::suspend_always Promise::await_transform(EndOfFrame) const {
    // No minimum frame is set, so the wait can end in the current frame.
    running->wait = {.moment = RunningRoutine::Moment::FrameEnd};
    return {};
}

std::suspend_always Promise::await_transform(RoutineHandle other) const {
    running->wait = {.other = other};
    return {};
}

std::coroutine_handle<> Promise::Inner::await_suspend(Frame outer) {
    RunningRoutine& running = *outer.promise().running;
    // A routine that was stopped during this step must not start an inner one; control goes back
    // to Step, which then frees the body.
    if (running.over) return std::noop_coroutine();
    frame.promise().running = &running;
    frame.promise().outer = outer;
    return running.innermost = frame;
}

void Promise::Inner::await_resume() const {
    // The outer coroutine gets the inner failure here and may catch it; otherwise its own
    // unhandled_exception stores it one level up.
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

std::coroutine_handle<> Promise::ReturnToOuter::await_suspend(Frame finished) const noexcept {
    Promise& promise = finished.promise();
    if (!promise.outer || promise.running->over) return std::noop_coroutine();
    return promise.running->innermost = promise.outer;
}

RunningRoutine::RunningRoutine(Routine routine) : body(std::move(routine)), innermost(body->frame) {
    innermost.promise().running = this;
}

bool RunningRoutine::IsDue(Moment moment) const {
    return !over && moment == wait.moment && Time::FrameCount() >= wait.frame && !(Time::Now() < wait.time) &&
           !(Time::RealNow() < wait.realTime) && !wait.other.IsRunning();
}

void RunningRoutine::Step() {
    stepping = true;
    innermost.resume();
    stepping = false;
    // Inner failures have moved outwards by now, unless the routine was stopped during the step;
    // then the inner coroutine is still innermost and its failure is logged here.
    if (const std::exception_ptr failure = innermost.promise().failure) {
        Guarded([&] { std::rethrow_exception(failure); });
    }
    if (over || innermost.done()) Stop();
}

bool RunningRoutine::TakeEnded() { return std::exchange(anyEnded, false); }

void RunningRoutine::Stop() {
    over = anyEnded = true;
    // A coroutine can't be destroyed while it runs, so a routine that stops itself is freed by the
    // second Stop, at the end of Step.
    if (!stepping) body.reset();
}

}  // namespace Tovra
