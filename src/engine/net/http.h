#pragma once

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Response headers in the order received; names compare without regard to case.
class HttpHeaders final {
public:
    void Add(std::string name, std::string value) { _fields.emplace_back(std::move(name), std::move(value)); }
    /// The first value for `name`, or nothing.
    std::optional<std::string> Get(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& All() const { return _fields; }
    void Clear() { _fields.clear(); }

private:
    std::vector<std::pair<std::string, std::string>> _fields;
};

struct HttpRequest {
    enum class Method { Get, Head, Post };

    std::string url;  ///< http(s), or file:// (read from disk)
    Method method = Method::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    /// What a POST sends; give its type in `headers` (Content-Type). Never logged.
    std::string body;
    /// Sends If-Modified-Since; a 304 answer then counts as success.
    std::optional<std::time_t> ifModifiedSince;
    /// Seconds for the whole transfer, connection included; default 30.
    double timeoutSeconds = 30;
    /// A longer body fails the request; default 256 MiB.
    std::size_t maxBodyBytes = 256u << 20;
    /// Cancelling aborts the transfer; the task then ends as cancelled.
    CancellationToken token;
    /// A 404 is an expected answer here (asking whether something exists), not a failure to log. The response
    /// still reports it as not ok.
    bool notFoundExpected = false;
};

struct HttpResponse {
    /// True for a 2xx answer and for 304; false for any other status and for transfer failures.
    bool ok = false;
    /// The HTTP status; 0 when no answer arrived. A file:// request gives 200, 304 or 404.
    int status = 0;
    /// Why it failed; empty on success. Never holds the URL's query.
    std::string error;
    /// Empty when the transfer failed; kept for an error status (the server's error page).
    std::vector<std::uint8_t> body;
    HttpHeaders headers;
    /// The Last-Modified header as sent (for a file, its modification time in the same form); empty if none.
    std::string lastModified;
    /// Last-Modified as seconds since 1970, when the answer gave one.
    std::optional<std::time_t> lastModifiedTime;

    bool NotModified() const { return status == 304; }
    std::string Text() const { return std::string(body.begin(), body.end()); }
};

/// HTTP over a transfer thread; nothing here blocks a frame. Every result is delivered by Pump on the main thread,
/// never inside the call that asked and never in the same frame. Redirects are followed to http(s) only, and TLS
/// certificates are always verified. Failures are logged once, with the URL redacted.
class Http final {
public:
    static Task<HttpResponse> Send(HttpRequest request);
    static Task<HttpResponse> Get(std::string url, double timeoutSeconds = 30, CancellationToken token = {});
    static Task<HttpResponse> Head(std::string url, std::optional<std::time_t> ifModifiedSince = {},
                                   double timeoutSeconds = 30, CancellationToken token = {});

    /// Delivers the results that are ready. The frame loop calls it once a frame, on the main thread.
    static void Pump();
    /// Requests asked for whose task has not finished yet.
    static int OpenRequestCount();
    /// Aborts every open request (their tasks end as cancelled at the next Pump).
    static void AbortAll();
    /// Stops the transfer thread; open requests end as cancelled. Requests after it start it again.
    static void Shutdown();

    /// The network library's file name, loaded by the transfer thread at its first web request. Without a library
    /// that loads, every web request fails with the reason, logged once, and files are still read.
    static constexpr std::string_view kNetworkLibrary = "libcurl.so.4";

    // --- fault injection, for tests ---

    /// Loads the network library from `name` instead (empty: the default), from the next transfer thread on, that
    /// is at the first request after Shutdown: a missing library can be tried on a machine that has one.
    static void SetNetworkLibrary(std::string name);
};

/// An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT"), written without the locale.
std::string HttpDate(std::time_t time);

}  // namespace Engine
