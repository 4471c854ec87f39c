#pragma once

#include "engine/scene/behaviour.h"
#include "framework/prelude.h"

namespace Halvane {

/// Runs small pieces of interface work just before the canvases are laid out, in the order they were asked
/// for: above all, work that must not run inside a layout pass.
class PendingLayoutManager final : public Behaviour {
public:
    /// The most requests that one pass runs, so that one which queues itself can't stall the frame.
    static constexpr int UpdatesLimit = 10000;

    /// `AddRequest({this, [this] { ... }})`. It is dropped if its owner goes first, and its exception is
    /// logged.
    static void AddRequest(const Delegate<void()>& del);

private:
    void OnCreate() override;
    void ProcessUpdates();
};

}  // namespace Halvane
