/*
 * Carries out one HTTP request on the calling thread with libcurl and turns its end into a
 * `WebResponse`. `Fetch` builds a `Transfer`, whose `Run` opens the output file, configures the
 * handle and drives it in `Pump`. While that loop runs, libcurl hands pieces of the body to
 * `Receive`, which stores them, pushes the deadline back and may stop the transfer; `Conclude`
 * then maps libcurl's result to an outcome. The file is closed last, because a failed write can
 * still overturn a success.
 */
#include "engine/web/http.h"

#include <curl/curl.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Tovra {
namespace {

using Clock = std::chrono::steady_clock;

// Checked after a piece has been appended: a body of exactly 1048576 bytes passes, one more byte
// fails the request.
constexpr size_t MaxBodyInMemory = 1 << 20;
constexpr long ReceiveBufferSize = 512 * 1024;
constexpr long MaxRedirects = 8;

class Transfer {
public:
    Transfer(const WebRequest& request, const std::function<void(float)>& progress)
        : request(request), progress(progress) {}

    WebResponse Run(std::stop_token stop) {
        if (!request.file.empty()) file.open(request.file, std::ios::binary);
        NoteFileError();
        // A stream that was never opened still tests true, so a request without a file passes. One
        // whose file couldn't be opened goes straight to `CloseFile`, which reports it.
        if (file && easy && multi) {
            Configure();
            curl_multi_add_handle(multi.get(), easy.get());
            Pump(stop);
            ReadReply();
            curl_multi_remove_handle(multi.get(), easy.get());
        }
        CloseFile();
        return std::move(response);
    }

private:
    void Configure() {
        CURL* handle = easy.get();
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_NOBODY, long{request.method == WebMethod::Head});
        // Both ends of a range are inclusive: 100 bytes are asked for as "0-99". For 0 the
        // subtraction wraps around, but the string then goes unused.
        const std::string range = Format("0-{0}", request.firstBytes - 1);
        if (request.firstBytes > 0) curl_easy_setopt(handle, CURLOPT_RANGE, range.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        // The local content server is out of any proxy's reach.
        if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(handle, CURLOPT_PROXY, "");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Without this, a cancelled request would wait for a name lookup that hangs.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, ReceiveBufferSize);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // The unary plus makes the lambda a plain function pointer, which a variadic call needs.
        // Returning 0 for a non-empty piece makes libcurl stop with `CURLE_WRITE_ERROR`.
        curl_easy_setopt(
            handle, CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* self) {
                return static_cast<Transfer*>(self)->Receive({data, size}) ? size : 0;
            });
    }

    void Pump(std::stop_token stop) {
        // The stop may be requested on another thread while this one sleeps in `curl_multi_poll`;
        // `curl_multi_wakeup` is a call that libcurl allows from there.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        deadline = Clock::now() + request.timeout;
        while (!stop.stop_requested()) {
            int count = 0;
            curl_multi_perform(multi.get(), &count);
            if (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
                return Conclude(message->data.result);
            }
            // Rounded up, so that 0.4 ms left becomes a wait of 1 ms and not an early timeout.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return Conclude(CURLE_OPERATION_TIMEDOUT);
            curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
        }
        End(WebOutcome::Cancelled, "The request was cancelled");
    }

    bool Receive(std::string_view data) {
        if (request.method == WebMethod::Probe) return false;
        deadline = Clock::now() + request.timeout;
        received += data.size();
        curl_off_t total = -1;
        curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (Status() / 100 == 2 && file.is_open() && request.lengthRequired && total < 0) {
            return Refuse("The server announced no length");
        }
        // `received` is unsigned and the limit signed, hence `cmp_greater`. With 100 bytes
        // announced, the 100th passes and the 101st is refused.
        if (std::cmp_greater(received, total >= 0 ? total : request.mostBytes)) {
            return Refuse(total >= 0 ? Format("The body is longer than the announced {0} bytes", total)
                                     : Format("The body is longer than {0} bytes", request.mostBytes));
        }
        if (progress && total > 0) {
            progress(static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
        }
        if (file.is_open()) {
            file.write(data.data(), std::ssize(data));
            NoteFileError();
            return file.good();
        }
        response.body += data;
        // A server may ignore the range and send everything. With `firstBytes` at 100 and 5000
        // bytes arriving, 100 are kept and the transfer is broken off; `cutOff` tells `Conclude`
        // that this was intended.
        if (request.firstBytes > 0 && response.body.size() >= request.firstBytes) {
            response.body.resize(request.firstBytes);
            cutOff = true;
            return false;
        }
        return received <= MaxBodyInMemory;
    }

    /// Ends the transfer with that reason.
    bool Refuse(std::string reason) {
        refused = std::move(reason);
        return false;
    }

    void Conclude(CURLcode result) {
        if (!refused.empty()) return End(WebOutcome::Failed, refused);
        // Hanging up on purpose also shows as a write error. The status then decides, so a probe
        // answered with 200 is `Ok`.
        if ((request.method == WebMethod::Probe || cutOff) && result == CURLE_WRITE_ERROR) result = CURLE_OK;
        const int status = Status();
        if (result == CURLE_OK && status / 100 == 2) {
            End(WebOutcome::Ok, "");
        } else if (result == CURLE_OK || result == CURLE_HTTP_RETURNED_ERROR) {
            End(WebOutcome::ErrorStatus, Format("The server answered with status {0}", status));
        } else if (result == CURLE_COULDNT_RESOLVE_HOST) {
            End(WebOutcome::HostNotFound, "NameResolutionFailure");
        } else {
            const bool late = result == CURLE_OPERATION_TIMEDOUT;
            End(late ? WebOutcome::TimedOut : WebOutcome::Failed, curl_easy_strerror(result));
        }
    }

    int Status() const {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    void ReadReply() {
        response.status = Status();
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header))) {
            response.headers.push_back({header->name, header->value});
        }
    }

    /// A stream keeps no reason, so this follows each of its operations.
    void NoteFileError() {
        // Keeps the first error, as a failed stream stays failed and `errno` may have changed
        // since.
        if (!file && !fileError) fileError = {errno != 0 ? errno : EIO, std::generic_category()};
    }

    void CloseFile() {
        if (request.file.empty()) return;
        const bool created = file.is_open();
        // Closing flushes the buffer, so a full disk may show up only here, after `Conclude` has
        // already said `Ok`.
        if (created) file.close();
        NoteFileError();
        if (fileError)
            End(WebOutcome::Failed, Format("Can't write [{0}]: {1}", request.file, fileError.message()));
        // Only a file that this request opened is removed, and after closing, since some platforms
        // refuse to delete an open one.
        if (created && !response.IsOk()) {
            std::error_code ignored;
            std::filesystem::remove(request.file, ignored);
        }
    }

    void End(WebOutcome outcome, std::string error) {
        response.outcome = outcome;
        response.error = std::move(error);
    }

    const WebRequest& request;
    const std::function<void(float)>& progress;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::ofstream file;
    std::error_code fileError;
    size_t received = 0;
    bool cutOff = false;
    std::string refused;
    Clock::time_point deadline;
    // Stands when `curl_easy_init` or `curl_multi_init` returned null, as `Pump` and `Conclude`
    // then never run.
    WebResponse response{.error = "The request can't be started"};
};

}  // namespace

std::string WebResponse::HeaderValue(std::string_view name) const {
    for (const Header& header : headers) {
        if (EqualsIgnoreCase(header.name, name)) return header.value;
    }
    return {};
}

std::optional<std::int64_t> WebResponse::ContentLength() const {
    const std::string text = HeaderValue("Content-Length");
    std::int64_t length = 0;
    // A missing header gives an empty text, which fails to parse, as does a number too large for
    // 64 bits.
    const bool parsed = std::from_chars(text.data(), text.data() + text.size(), length).ec == std::errc();
    return parsed ? std::optional(length) : std::nullopt;
}

WebResponse Fetch(const WebRequest& request, std::stop_token stop,
                  const std::function<void(float)>& progress) {
    // Initialising a local static is thread-safe and happens once, so concurrent first calls wait
    // until libcurl is ready.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return Transfer(request, progress).Run(std::move(stop));
}

}  // namespace Tovra
