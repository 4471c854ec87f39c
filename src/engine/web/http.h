#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace Tovra {

enum class WebMethod {
    Get,
    Head,
    /// A GET that hangs up as soon as the body starts.
    Probe,
};

struct WebRequest {
    std::string url;
    WebMethod method = WebMethod::Get;
    /// Where the body of a GET is streamed to. When empty, a body of up to 1 MiB is kept in the response.
    std::string file;
    /// Of a GET into memory, when not 0: only that many bytes from the start are asked for, and a server that
    /// sends more is cut off after them.
    std::size_t firstBytes = 0;
    /// A GET ends in failure as soon as its body is longer than the length that the server announced, or,
    /// without one, than this many bytes.
    std::int64_t mostBytes = std::int64_t{1} << 30;
    /// A GET into a file ends in failure at once when the server announces no length.
    bool lengthRequired = false;
    /// The longest wait for the start of the body, and after that for each further piece of it.
    std::chrono::milliseconds timeout = std::chrono::seconds(100);
};

enum class WebOutcome { Ok, ErrorStatus, HostNotFound, TimedOut, Cancelled, Failed };

struct WebResponse {
    struct Header {
        std::string name;
        std::string value;
    };

    bool IsOk() const { return outcome == WebOutcome::Ok; }
    /// The value as it was sent, whatever the case of the name; empty when there is no such header.
    std::string HeaderValue(std::string_view name) const;
    std::optional<std::int64_t> ContentLength() const;

    /// `Ok` for a complete reply with a status from 200 to 299.
    WebOutcome outcome = WebOutcome::Failed;
    /// Why the outcome is not `Ok`.
    std::string error;
    /// 0 when no reply arrived.
    int status = 0;
    /// Those of the last reply, after any redirects.
    std::vector<Header> headers;
    std::string body;
};

/// Runs a request on the calling thread, which makes it the wrong choice on the main one: see `WebClient`.
///
/// Only http and https are spoken, on redirects too, and certificates are verified. Every failure is
/// reported in the response, and leaves no file behind. `progress` gets values from 0 to 1.
WebResponse Fetch(const WebRequest& request, std::stop_token stop = {},
                  const std::function<void(float)>& progress = {});

}  // namespace Tovra
