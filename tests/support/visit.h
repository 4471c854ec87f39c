#pragma once

#include "framework/di/root_context.h"
#include "journey/commands.h"
#include "product/prelude.h"
#include "support/folders.h"

namespace Zarn {

/// The whole application, for C++ that acts or measures between the lines of a journey. Link journey_lib.
class Visit : public Journeys::Player {
public:
    explicit Visit(const Options& options = {}) : Player(options, BuildFolder() + "/journeys", false) {}

    /// Throws at the first line that fails.
    void Play(std::string_view lines) {
        const std::string script = scripts.Path() + "/lines.journey";
        WriteFileAtomically(script, AsBytes(lines));
        Journeys::Play(*this, Journeys::ReadScript(script));
    }

    template <class T>
    static std::shared_ptr<T> Resolve() {
        return Halvane::RootContext::GetContainer().Resolve<T>();
    }

private:
    TemporaryFolder scripts;
};

}  // namespace Zarn
