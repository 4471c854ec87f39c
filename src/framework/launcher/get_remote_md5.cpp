#include "framework/launcher/get_remote_md5.h"

#include <charconv>
#include <utility>

#include "engine/core/log.h"

namespace Halvane {
namespace {

using namespace std::chrono_literals;

/// Of a reply with part of a file: the file's length, which "Content-Range" gives after the slash; -1 when it
/// does not.
int64_t TotalLength(const WebResponse& response) {
    const std::string range = response.HeaderValue("Content-Range");
    const size_t slash = range.rfind('/');
    int64_t length = -1;
    if (slash == std::string::npos ||
        std::from_chars(range.data() + slash + 1, range.data() + range.size(), length).ec != std::errc())
        return -1;
    return length;
}

}  // namespace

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
    client.Send(
        {.url = url, .method = WebMethod::Head, .timeout = 5000ms}, [this, url](const WebResponse& response) {
            // A server may refuse HEAD, but then the first byte of the file says the same.
            if (response.status != 405 && response.status != 501) return FinishWebRequest(url, response);
            client.Send({.url = url, .firstBytes = 1, .timeout = 5000ms},
                        [this, url](const WebResponse& firstByte) { FinishWebRequest(url, firstByte); });
        });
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
    const int64_t length =
        response.status == 206 ? TotalLength(response) : response.ContentLength().value_or(-1);
    if (!response.IsOk() || !std::in_range<int>(length)) {
        const std::string message =
            Format("Error [{0}] while processing request etag and size for [{1}]",
                   response.IsOk() ? "The package is too large" : response.error, url);
        Log::Error(message);
        OnRequestComplitedUnsafe.Raise(*this, "", -1, message);
    } else if (response.status == 200 || response.status == 206) {
        error = false;
        remoteSize = static_cast<int>(length);
        eTag = response.HeaderValue("ETag");
        OnRequestComplitedUnsafe.Raise(*this, eTag, remoteSize, "");
    }
}

}  // namespace Halvane
