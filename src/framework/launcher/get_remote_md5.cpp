#include "framework/launcher/get_remote_md5.h"

#include <utility>

#include "engine/core/log.h"

namespace Halvane {

using namespace std::chrono_literals;

bool GetRemoteMd5::IsURLValid(const std::string& url) {
    if (Fetch({.url = url, .method = WebMethod::Probe, .timeout = 1000ms}).IsOk()) return true;
    Log::Info("Network is offline or url is invalid {0} exception", url);
    return false;
}

void GetRemoteMd5::In(const std::string& url, int& size, std::string& md5) {
    size = 0;
    md5.clear();
    RequestInfo(url);
}

void GetRemoteMd5::RequestInfo(const std::string& url) {
    complete = false;
    remoteSize = 0;
    eTag.clear();
    client.Send({.url = url, .method = WebMethod::Head, .timeout = 5000ms},
                [this, url](const WebResponse& response) { FinishWebRequest(url, response); });
}

bool GetRemoteMd5::UpdateProgress(int& size, std::string& md5) {
    size = remoteSize;
    md5 = eTag;
    if (!complete) return true;
    (error ? IsFailed : IsOK).Raise(*this);
    return false;
}

void GetRemoteMd5::FinishWebRequest(const std::string& url, const WebResponse& response) {
    complete = true;
    error = true;
    const int64_t length = response.ContentLength().value_or(-1);
    if (!response.IsOk() || !std::in_range<int>(length)) {
        const std::string message =
            Format("Error [{0}] while processing request etag and size for [{1}]",
                   response.IsOk() ? "The package is too large" : response.error, url);
        Log::Error(message);
        OnRequestComplitedUnsafe.Raise(*this, "", -1, message);
    } else if (response.status == 200) {
        error = false;
        remoteSize = static_cast<int>(length);
        eTag = response.HeaderValue("ETag");
        OnRequestComplitedUnsafe.Raise(*this, eTag, remoteSize, "");
    }
}

}  // namespace Halvane
