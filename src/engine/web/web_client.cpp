/*
 * Runs `Fetch` as a background job that leaves its reply in `arriving`, from which the end handler
 * publishes it and hands it to the caller.
 */
#include "engine/web/web_client.h"

namespace Tovra {

void WebClient::Send(WebRequest request, EndHandler onEnd, BackgroundJob::ProgressHandler onProgress) {
    auto work = [this, request = std::move(request)](std::stop_token stop) {
        arriving = Fetch(request, std::move(stop), [this](float value) { job.ReportProgress(value); });
    };
    auto end = [this, onEnd = std::move(onEnd)](const std::string& error) {
        const WebResponse arrived = error.empty() ? std::move(arriving) : WebResponse{.error = error};
        response = arrived;
        // The handler may destroy the client, so it gets the local copy, and no member is touched
        // after it.
        if (onEnd) onEnd(arrived);
    };
    job.Start(std::move(work), std::move(end), std::move(onProgress));
}

}  // namespace Tovra
