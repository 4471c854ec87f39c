#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/web/web_client.h"
#include "framework/prelude.h"

namespace Halvane {

/// Asks the server for the entity tag and the size of a package, one request at a time.
class GetRemoteMd5 {
public:
    /// Waits for the server, for up to a second.
    static bool IsURLValid(const std::string& url);

    void In(const std::string& url, int& size, std::string& md5);
    void RequestInfo(const std::string& url);
    /// True while the request runs. Afterwards each call raises `IsOK` or `IsFailed`.
    bool UpdateProgress(int& size, std::string& md5);

    bool HasFailed() const { return error; }

    Event<GetRemoteMd5&> IsOK;
    Event<GetRemoteMd5&> IsFailed;
    /// The sender, the tag, the size and the error, all at once and on the main thread.
    Event<GetRemoteMd5&, const std::string&, int, const std::string&> OnRequestComplitedUnsafe;

private:
    void FinishWebRequest(const std::string& url, const WebResponse& response);

    bool complete = false;
    bool error = false;
    int remoteSize = 0;
    std::string eTag;
    WebClient client;
};

}  // namespace Halvane
