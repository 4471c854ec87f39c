#pragma once

#include <optional>

#include "engine/scene/routine.h"

namespace Tovra {

/// A started routine and what it is waiting for.
class RunningRoutine final : public virtual Entity {
public:
    enum class Moment { AfterUpdate, FrameEnd };

    struct Wait {
        Moment moment = Moment::AfterUpdate;
        int64_t frame = 0;
        double time = 0;
        double realTime = 0;
        RoutineHandle other;
    };

    explicit RunningRoutine(Routine body);

    bool IsOver() const { return over; }
    bool IsDue(Moment moment) const;
    /// What it waits for since its last step.
    const Wait& Waits() const { return wait; }
    /// Whether any routine has ended since the last call.
    static bool TakeEnded();

    /// Runs to the next wait. An exception is logged and ends the routine.
    void Step();
    void Stop();

private:
    friend struct Routine::promise_type;

    std::optional<Routine> body;
    Routine::Frame innermost;
    Wait wait;
    bool stepping = false;
    bool over = false;
};

}  // namespace Tovra
