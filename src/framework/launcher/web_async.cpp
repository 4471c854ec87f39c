/*
 * Sends web requests as coroutines that wait frame by frame, and leaves the outcome in members
 * instead of returning it. CheckForMissingURL and GetHeaders build on GetResponse and read
 * `requestState` after it, so one object can serve only one request at a time. The completion
 * flags are set last, after a web error too, so a caller that polls them finds the outcome ready.
 */
#include "framework/launcher/web_async.h"

#include "engine/core/log.h"
#include "engine/web/web_client.h"

namespace Halvane {
namespace {

WebRequest Head(const std::string& url) { return {.url = url, .method = WebMethod::Head}; }

}  // namespace

Routine WebAsync::GetResponse(WebRequest request) {
    isResponseCompleted = false;
    request.timeout = TIMEOUT;
    // Drops the answer and the error of the request before, so neither can be taken for this
    // one's.
    requestState = {request};

    WebClient client;
    client.Send(request);
    while (client.IsRunning()) co_await NextFrame{};

    if (client.Response().IsOk()) {
        requestState.webResponse = client.Response();
    } else {
        requestState.errorMessage = "From callback, " + client.Response().error;
        Log::Info("[WebAsync] Error message while getting response from request '{0}': {1}", request.url,
                  requestState.errorMessage);
    }
    isResponseCompleted = true;
}

Routine WebAsync::CheckForMissingURL(std::string url) {
    isURLcheckingCompleted = isURLmissing = false;
    co_await GetResponse(Head(url));

    const std::string& message = requestState.errorMessage;
    // Judged by the error text alone: "404" anywhere in it means missing.
    isURLmissing =
        message.find("404") != message.npos || message.find("NameResolutionFailure") != message.npos;
    if (!message.empty() && !isURLmissing)
        Log::Error("[WebAsync] Error trying to verify if URL '{0}' exists: {1}", url, message);
    isURLcheckingCompleted = true;
}

Routine WebAsync::GetHeaders(std::string url) {
    isURLcheckingCompleted = false;
    co_await GetResponse(Head(url));
    if (requestState.webResponse) {
        for (const auto& [name, value] : requestState.webResponse->headers)
            Log::Warning("{0}:{1}", name, value);
    }
    isURLcheckingCompleted = true;
}

}  // namespace Halvane
