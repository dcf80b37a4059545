#include "engine/net/http.h"

#include "engine/core/log.h"
#include "engine/net/url.h"
#include "engine/platform/file_system.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/stat.h>

namespace Engine {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

/// Removes queries and credentials from every URL inside a failure text, and the request's own query wherever it
/// appears.
std::string Scrub(std::string text, std::string_view requestUrl) {
    const std::size_t question = requestUrl.find('?');
    if (question != std::string_view::npos && question + 1 < requestUrl.size()) {
        const std::string query(requestUrl.substr(question + 1));
        for (std::size_t at; (at = text.find(query)) != std::string::npos;) text.replace(at, query.size(), "...");
    }
    for (std::size_t at = text.find("://"); at != std::string::npos; at = text.find("://", at + 3)) {
        std::size_t start = at;
        while (start > 0 && std::isalnum(static_cast<unsigned char>(text[start - 1]))) --start;
        std::size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '"' &&
               text[end] != '\'')
            ++end;
        const std::string redacted = RedactUrl(std::string_view(text).substr(start, end - start));
        text.replace(start, end - start, redacted);
        at = start + redacted.size() - 3;
    }
    return text;
}

/// One request as the transfer thread sees it.
struct Job {
    std::uint64_t id = 0;
    HttpRequest request;
};

struct Finished {
    std::uint64_t id = 0;
    HttpResponse response;
};

/// The functions of the transfer library that the web client uses. The library is opened by the transfer thread at
/// the first web request instead of with the program: together with the two dozen libraries it needs, loading it
/// took a few per cent of a launch, all of it before the first picture.
struct CurlLibrary {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_setopt) multi_setopt = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;

    /// Opens the library of that file name once (and initialises it); every later call for the name gives the same
    /// answer. Null, with `error` saying why, when it or one of its functions is missing. Safe from any thread.
    static const CurlLibrary* Load(const std::string& name, std::string& error);
};

/// The library the transfers in flight use, once the transfer thread has loaded one; a library once loaded stays.
std::atomic<const CurlLibrary*> g_curl{nullptr};

template <class F>
bool Find(void* library, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(dlsym(library, name));
    if (!function && error.empty()) error = std::string("the network library has no ") + name;
    return function != nullptr;
}
const CurlLibrary* CurlLibrary::Load(const std::string& name, std::string& error) {
    struct Loaded {
        CurlLibrary library;
        std::string failure;
        bool ok = false;
    };
    // Kept to the end of the process, like the libraries themselves: a transfer thread stopped while the program
    // exits still cleans up through its library after every other static is gone.
    static std::mutex& mutex = *new std::mutex;
    static auto& loads = *new std::map<std::string, Loaded, std::less<>>;
    std::lock_guard lock(mutex);
    if (const auto it = loads.find(name); it != loads.end()) {
        error = it->second.failure;
        return it->second.ok ? &it->second.library : nullptr;
    }
    Loaded& loaded = loads[name];
    std::string& failure = loaded.failure;
    [&] {
        void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            failure = "the network library cannot be loaded: " + (why ? std::string(why) : name + " is missing");
            return;
        }
        CurlLibrary& l = loaded.library;
        bool ok = Find(handle, "curl_global_init", l.global_init, failure);
        ok = Find(handle, "curl_easy_init", l.easy_init, failure) && ok;
        ok = Find(handle, "curl_easy_setopt", l.easy_setopt, failure) && ok;
        ok = Find(handle, "curl_easy_getinfo", l.easy_getinfo, failure) && ok;
        ok = Find(handle, "curl_easy_cleanup", l.easy_cleanup, failure) && ok;
        ok = Find(handle, "curl_easy_strerror", l.easy_strerror, failure) && ok;
        ok = Find(handle, "curl_slist_append", l.slist_append, failure) && ok;
        ok = Find(handle, "curl_slist_free_all", l.slist_free_all, failure) && ok;
        ok = Find(handle, "curl_multi_init", l.multi_init, failure) && ok;
        ok = Find(handle, "curl_multi_setopt", l.multi_setopt, failure) && ok;
        ok = Find(handle, "curl_multi_add_handle", l.multi_add_handle, failure) && ok;
        ok = Find(handle, "curl_multi_remove_handle", l.multi_remove_handle, failure) && ok;
        ok = Find(handle, "curl_multi_perform", l.multi_perform, failure) && ok;
        ok = Find(handle, "curl_multi_info_read", l.multi_info_read, failure) && ok;
        ok = Find(handle, "curl_multi_poll", l.multi_poll, failure) && ok;
        ok = Find(handle, "curl_multi_wakeup", l.multi_wakeup, failure) && ok;
        ok = Find(handle, "curl_multi_cleanup", l.multi_cleanup, failure) && ok;
        if (!ok) return;  // the handle stays open: nothing else would close it cleanly
        if (l.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            failure = "the network library cannot be initialised";
            return;
        }
        loaded.ok = true;
    }();
    error = failure;
    return loaded.ok ? &loaded.library : nullptr;
}

/// The transfer library, once the transfer thread has loaded it; asked for only where a transfer exists.
const CurlLibrary& Curl() { return *g_curl.load(); }

/// A curl transfer in flight.
struct Transfer {
    std::uint64_t id = 0;
    std::string url;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) Curl().easy_cleanup(easy);
        if (headerList) Curl().slist_free_all(headerList);
    }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.response.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer.response.body.insert(transfer.response.body.end(), data, data + bytes);
    return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    const std::string_view line(data, bytes);
    if (line.substr(0, 5) == "HTTP/") {
        // A new answer in a chain of redirects: only the last one's headers are kept.
        transfer.response.headers.Clear();
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        transfer.response.headers.Add(std::string(Trim(line.substr(0, colon))),
                                      std::string(Trim(line.substr(colon + 1))));
    }
    return bytes;
}

long Milliseconds(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return 30000;
    return std::max(1L, static_cast<long>(std::min(seconds, 24.0 * 3600) * 1000));
}

HttpResponse Failure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

HttpResponse ReadFileUrl(const HttpRequest& request) {
    const std::optional<std::string> path = FileUrlPath(request.url);
    if (!path) return Failure("not a local file address");
    struct stat info{};
    if (::stat(path->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        HttpResponse response = Failure("no such file");
        response.status = 404;
        return response;
    }
    HttpResponse response;
    response.lastModifiedTime = info.st_mtime;
    response.lastModified = HttpDate(info.st_mtime);
    response.headers.Add("Last-Modified", response.lastModified);
    response.headers.Add("Content-Length", std::to_string(info.st_size));
    if (request.ifModifiedSince && info.st_mtime <= *request.ifModifiedSince) {
        response.ok = true;
        response.status = 304;
        return response;
    }
    if (request.method == HttpRequest::Method::Get) {
        if (static_cast<std::uint64_t>(info.st_size) > request.maxBodyBytes)
            return Failure(fmt::format("the answer is larger than {} bytes", request.maxBodyBytes));
        auto bytes = FileSystem::ReadBytes(*path);
        if (!bytes) return Failure("the file cannot be read");
        response.body = std::move(*bytes);
    }
    response.ok = true;
    response.status = 200;
    return response;
}

/// The transfer thread: runs every curl transfer and reads file:// requests, hands results back through a queue.
class Client final {
public:
    /// `library`: the file name of the network library to load at the first web request.
    explicit Client(std::string library) : _library(std::move(library)) {
        _thread = std::thread([this] { Run(); });
    }
    ~Client() {
        CURLM* multi = nullptr;
        {
            std::lock_guard lock(_mutex);
            _stop = true;
            multi = _multi;
        }
        Wake(multi);
        _thread.join();
        if (_multi) Curl().multi_cleanup(_multi);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void Submit(Job job) {
        CURLM* multi = nullptr;
        {
            std::lock_guard lock(_mutex);
            _incoming.push_back(std::move(job));
            multi = _multi;
        }
        Wake(multi);
    }
    void Abort(std::uint64_t id) {
        CURLM* multi = nullptr;
        {
            std::lock_guard lock(_mutex);
            _aborts.push_back(id);
            multi = _multi;
        }
        Wake(multi);
    }
    std::vector<Finished> TakeFinished() {
        std::lock_guard lock(_mutex);
        return std::exchange(_finished, {});
    }

private:
    /// Rouses the transfer thread, in whichever wait it is.
    void Wake(CURLM* multi) {
        _wake.notify_one();
        if (multi) Curl().multi_wakeup(multi);
    }

    void Run() {
        // Files are read at once. The library is loaded at the first web request, here, off the main thread: a
        // game that reads only its shipped copies never loads it.
        std::vector<Job> first = ServeFilesUntilWebRequest(nullptr);
        if (first.empty()) return;
        std::string error;
        CURLM* multi = nullptr;
        if (const CurlLibrary* curl = CurlLibrary::Load(_library, error)) {
            g_curl = curl;
            multi = curl->multi_init();
            if (!multi) error = "the network library cannot start transfers";
        }
        if (!multi) {
            Log::Error("Http: {}; web requests fail", error);
            for (Job& job : first) Deliver({job.id, Failure(error)});
            ServeFilesUntilWebRequest(&error);
            return;
        }
        Curl().multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, 8L);
        Curl().multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, 16L);
        {
            std::lock_guard lock(_mutex);
            _multi = multi;
        }
        std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
        for (;;) {
            std::vector<Job> incoming = std::exchange(first, {});
            std::vector<std::uint64_t> aborts;
            {
                std::lock_guard lock(_mutex);
                if (_stop) break;
                std::move(_incoming.begin(), _incoming.end(), std::back_inserter(incoming));
                _incoming.clear();
                aborts.swap(_aborts);
            }
            for (Job& job : incoming) {
                if (UrlScheme(job.request.url) == "file") {
                    Deliver({job.id, ReadFileUrl(job.request)});
                    continue;
                }
                auto transfer = Start(job);
                if (!transfer) continue;
                Curl().multi_add_handle(_multi, transfer->easy);
                transfers.emplace(job.id, std::move(transfer));
            }
            for (std::uint64_t id : aborts) {
                auto it = transfers.find(id);
                if (it == transfers.end()) continue;
                Curl().multi_remove_handle(_multi, it->second->easy);
                transfers.erase(it);
            }
            int running = 0;
            Curl().multi_perform(_multi, &running);
            int left = 0;
            while (CURLMsg* message = Curl().multi_info_read(_multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                Transfer* done = nullptr;
                Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
                const CURLcode result = message->data.result;
                Curl().multi_remove_handle(_multi, message->easy_handle);
                if (!done) continue;
                Finish(*done, result);
                Deliver({done->id, std::move(done->response)});
                transfers.erase(done->id);
            }
            Curl().multi_poll(_multi, nullptr, 0, 200, nullptr);
        }
        for (auto& [id, transfer] : transfers) Curl().multi_remove_handle(_multi, transfer->easy);
    }

    /// Reads file requests as they come, until web requests come too: returns those (empty when the client stops).
    /// With `failure` given there is no library: every web request fails with it, and only the stop ends the wait.
    std::vector<Job> ServeFilesUntilWebRequest(const std::string* failure) {
        for (;;) {
            std::vector<Job> incoming;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [&] { return _stop || !_incoming.empty(); });
                if (_stop) return {};
                incoming.swap(_incoming);
            }
            std::vector<Job> web;
            for (Job& job : incoming) {
                if (UrlScheme(job.request.url) == "file")
                    Deliver({job.id, ReadFileUrl(job.request)});
                else if (failure)
                    Deliver({job.id, Failure(*failure)});
                else
                    web.push_back(std::move(job));
            }
            if (!web.empty()) return web;
            if (failure) {
                // Nothing is ever in flight: what was asked to stop has ended already.
                std::lock_guard lock(_mutex);
                _aborts.clear();
            }
        }
    }

    std::unique_ptr<Transfer> Start(const Job& job) {
        const HttpRequest& request = job.request;
        auto transfer = std::make_unique<Transfer>();
        transfer->id = job.id;
        transfer->url = request.url;
        transfer->maxBytes = request.maxBodyBytes;
        transfer->easy = Curl().easy_init();
        if (!transfer->easy) {
            Deliver({job.id, Failure("the transfer could not be set up")});
            return nullptr;
        }
        CURL* easy = transfer->easy;
        Curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        Curl().easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Only the web: a redirect must not lead to a local file or another protocol.
        Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        const long timeout = Milliseconds(request.timeoutSeconds);
        Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
        Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout, 15000L));
        Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        Curl().easy_setopt(easy, CURLOPT_USERAGENT, "Cadenzo");
        Curl().easy_setopt(easy, CURLOPT_FILETIME, 1L);
        Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        Curl().easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        Curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        Curl().easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        if (request.method == HttpRequest::Method::Head) Curl().easy_setopt(easy, CURLOPT_NOBODY, 1L);
        if (request.method == HttpRequest::Method::Post) {
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
            // A redirect must not turn the POST into a GET that drops the body, nor resend it elsewhere.
            Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        }
        for (const auto& [name, value] : request.headers)
            transfer->headerList =
                Curl().slist_append(transfer->headerList, fmt::format("{}: {}", name, value).c_str());
        if (request.ifModifiedSince)
            transfer->headerList = Curl().slist_append(
                transfer->headerList, ("If-Modified-Since: " + HttpDate(*request.ifModifiedSince)).c_str());
        if (transfer->headerList) Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
        return transfer;
    }

    static void Finish(Transfer& transfer, CURLcode result) {
        HttpResponse& response = transfer.response;
        long status = 0;
        Curl().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        curl_off_t fileTime = -1;
        if (Curl().easy_getinfo(transfer.easy, CURLINFO_FILETIME_T, &fileTime) == CURLE_OK && fileTime >= 0)
            response.lastModifiedTime = static_cast<std::time_t>(fileTime);
        response.lastModified = response.headers.Get("Last-Modified").value_or("");
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = fmt::format("the answer is larger than {} bytes", transfer.maxBytes);
            response.body.clear();
        } else if (result != CURLE_OK) {
            // A body cut short is no body.
            response.body.clear();
            std::string detail = transfer.errorBuffer[0] ? transfer.errorBuffer : Curl().easy_strerror(result);
            while (!detail.empty() && detail.back() == '\n') detail.pop_back();
            response.error = Scrub(std::move(detail), transfer.url);
        } else if ((status >= 200 && status < 300) || status == 304) {
            response.ok = true;
        } else {
            // The body stays: an error page or message can tell the caller more.
            response.error = fmt::format("the server answered {}", status);
        }
    }

    void Deliver(Finished finished) {
        std::lock_guard lock(_mutex);
        _finished.push_back(std::move(finished));
    }

    const std::string _library;
    CURLM* _multi = nullptr;  ///< set by the transfer thread once the library is loaded
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _wake;  ///< for the thread while it has no transfers to wait on
    bool _stop = false;
    std::vector<Job> _incoming;
    std::vector<std::uint64_t> _aborts;
    std::vector<Finished> _finished;
};

/// The main thread's side of a request.
struct Pending {
    TaskSource<HttpResponse> source;
    std::uint64_t askedAtPump = 0;
    CancellationToken token;
    std::uint64_t registration = 0;
    bool cancelled = false;
    std::string method;
    std::string redactedUrl;
    bool notFoundExpected = false;
    std::optional<HttpResponse> response;
};

struct HttpState {
    std::string library = std::string(Http::kNetworkLibrary);
    std::unique_ptr<Client> client;
    std::map<std::uint64_t, Pending> pending;
    std::uint64_t nextId = 1;
    std::uint64_t pumps = 0;
    bool pumping = false;
};

HttpState& State() {
    static HttpState state;
    return state;
}

Client& TheClient() {
    HttpState& state = State();
    if (!state.client) state.client = std::make_unique<Client>(state.library);
    return *state.client;
}

void CancelRequest(std::uint64_t id) {
    HttpState& state = State();
    auto it = state.pending.find(id);
    if (it == state.pending.end() || it->second.cancelled) return;
    it->second.cancelled = true;
    if (state.client) state.client->Abort(id);
}

}  // namespace

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    for (const auto& [key, value] : _fields)
        if (EqualsIgnoringCase(key, name)) return value;
    return std::nullopt;
}

std::string HttpDate(std::time_t time) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm parts{};
    ::gmtime_r(&time, &parts);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", kDays[parts.tm_wday % 7], parts.tm_mday,
                       kMonths[parts.tm_mon % 12], parts.tm_year + 1900, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

Task<HttpResponse> Http::Send(HttpRequest request) {
    HttpState& state = State();
    const std::uint64_t id = state.nextId++;
    Pending& pending = state.pending[id];
    pending.askedAtPump = state.pumps;
    pending.method = request.method == HttpRequest::Method::Head   ? "HEAD"
                     : request.method == HttpRequest::Method::Post ? "POST"
                                                                   : "GET";
    pending.redactedUrl = RedactUrl(request.url);
    pending.notFoundExpected = request.notFoundExpected;
    Task<HttpResponse> task = pending.source.GetTask();

    const std::string scheme = UrlScheme(request.url);
    if (scheme != "http" && scheme != "https" && scheme != "file") {
        pending.response = Failure("only http, https and file addresses are fetched");
        return task;
    }
    if (scheme == "file" && request.method == HttpRequest::Method::Post) {
        pending.response = Failure("a file address takes no POST");
        return task;
    }
    pending.token = request.token;
    request.token = {};
    TheClient().Submit({id, std::move(request)});
    // Registered last: a token that is already cancelled calls back at once.
    pending.registration = pending.token.Register([id] { CancelRequest(id); });
    return task;
}

Task<HttpResponse> Http::Get(std::string url, double timeoutSeconds, CancellationToken token) {
    HttpRequest request;
    request.url = std::move(url);
    request.timeoutSeconds = timeoutSeconds;
    request.token = std::move(token);
    return Send(std::move(request));
}

Task<HttpResponse> Http::Head(std::string url, std::optional<std::time_t> ifModifiedSince, double timeoutSeconds,
                              CancellationToken token) {
    HttpRequest request;
    request.url = std::move(url);
    request.method = HttpRequest::Method::Head;
    request.ifModifiedSince = ifModifiedSince;
    request.timeoutSeconds = timeoutSeconds;
    request.token = std::move(token);
    return Send(std::move(request));
}

void Http::Pump() {
    HttpState& state = State();
    if (state.pumping) return;
    ++state.pumps;
    if (state.client)
        for (Finished& finished : state.client->TakeFinished())
            if (auto it = state.pending.find(finished.id); it != state.pending.end())
                it->second.response = std::move(finished.response);

    // Completions run awaiting code at once, which may ask for more: take the due ones out first.
    std::vector<Pending> due;
    for (auto it = state.pending.begin(); it != state.pending.end();) {
        Pending& pending = it->second;
        // Never in the frame of the call: at least one whole Pump must lie between the call and its result.
        if ((pending.response || pending.cancelled) && pending.askedAtPump + 1 < state.pumps) {
            pending.token.Unregister(pending.registration);
            due.push_back(std::move(pending));
            it = state.pending.erase(it);
        } else {
            ++it;
        }
    }
    state.pumping = true;
    for (Pending& pending : due) {
        // A transfer that ended without a response (never the case today) is treated as cancelled too.
        if (pending.cancelled || !pending.response) {
            pending.source.TrySetCanceled();
            continue;
        }
        HttpResponse& response = *pending.response;
        if (!response.ok && !(pending.notFoundExpected && response.status == 404))
            Log::Info("http: {} {} failed: {}", pending.method, pending.redactedUrl, response.error);
        pending.source.TrySetResult(std::move(response));
    }
    state.pumping = false;
}

int Http::OpenRequestCount() { return static_cast<int>(State().pending.size()); }

void Http::AbortAll() {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, pending] : State().pending) ids.push_back(id);
    for (std::uint64_t id : ids) CancelRequest(id);
}

void Http::SetNetworkLibrary(std::string name) {
    State().library = name.empty() ? std::string(kNetworkLibrary) : std::move(name);
}

void Http::Shutdown() {
    HttpState& state = State();
    state.client.reset();
    auto pending = std::exchange(state.pending, {});
    for (auto& [id, request] : pending) {
        request.token.Unregister(request.registration);
        request.source.TrySetCanceled();
    }
}

}  // namespace Engine
