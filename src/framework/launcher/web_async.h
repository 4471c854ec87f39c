#pragma once

#include <optional>

#include "engine/scene/routine.h"
#include "engine/web/http.h"
#include "framework/prelude.h"

namespace Halvane {

struct RequestState {
    WebRequest webRequest;
    /// Absent after an error.
    std::optional<WebResponse> webResponse;
    std::string errorMessage;
};

/// Requests as routines for the caller to run; it must outlive them. Web errors are recorded and logged.
class WebAsync {
public:
    static constexpr std::chrono::milliseconds TIMEOUT{10000};

    Routine GetResponse(WebRequest request);
    /// Only a 404 and an unknown host count as missing.
    Routine CheckForMissingURL(std::string url);
    /// Logs them.
    Routine GetHeaders(std::string url);

    bool isResponseCompleted = false;
    bool isURLcheckingCompleted = false;
    bool isURLmissing = false;
    RequestState requestState;
};

}  // namespace Halvane
