#pragma once

#include <chrono>
#include <thread>

#include "engine/core/background.h"
#include "engine/core/exception.h"

namespace Tovra {

/// Repeats `step` at the pace of real work until `condition` holds. Throws after a minute.
void RepeatUntil(auto step, auto condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (step(); !condition(); step()) {
        if (std::chrono::steady_clock::now() > deadline) throw Exception("Waited in vain");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void DeliverUntil(auto condition) { RepeatUntil(Background::Deliver, condition); }

inline void FinishBackgroundWork() {
    DeliverUntil([] { return !Background::IsBusy(); });
}

}  // namespace Tovra
