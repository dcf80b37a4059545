#include "engine/net/http.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/net/url.h"
#include "engine/support/loopback_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Engine {
namespace {

/// A real HTTP server on 127.0.0.1 and a free port, run by its own thread for the length of a test.
class TestServer final {
public:
    ~TestServer() { Release(); }

    std::string Url(const std::string& path) const { return _loop.Url(path); }
    void Release() {
        {
            std::lock_guard lock(_mutex);
            _release = true;
        }
        _released.notify_all();
    }
    int Hanging() {
        std::lock_guard lock(_mutex);
        return _hanging;
    }
    std::vector<std::string> Methods() {
        std::lock_guard lock(_mutex);
        return _methods;
    }
    std::vector<std::string> IfModifiedSince() {
        std::lock_guard lock(_mutex);
        return _ifModifiedSince;
    }

    static constexpr std::time_t kModified = 1700000000;
    std::string secretFile;

private:
    void Routes(httplib::Server& s) {
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Last-Modified", "Sun, 06 Nov 1994 08:49:37 GMT");
            res.set_header("X-Custom", "yes");
            res.set_content("hello there", "text/plain");
        });
        s.Get("/dated", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(_mutex);
                _methods.push_back(req.method);
                _ifModifiedSince.push_back(req.get_header_value("If-Modified-Since"));
            }
            res.set_header("Last-Modified", HttpDate(kModified));
            if (req.get_header_value("If-Modified-Since") == HttpDate(kModified))
                res.status = 304;
            else
                res.set_content("fresh", "text/plain");
        });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        s.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(_mutex);
            ++_hanging;
            _released.wait_for(lock, std::chrono::seconds(10), [this] { return _release; });
            res.set_content("too late", "text/plain");
        });
        s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("0123456789", 10);
                return false;  // closes the connection with 990 bytes still owed
            });
        });
        s.Get("/to-file",
              [this](const httplib::Request&, httplib::Response& res) { res.set_redirect("file://" + secretFile); });
        s.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        s.Get(R"(/echo/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("echo " + req.matches[1].str(), "text/plain");
        });
        s.Post("/post", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + " " + req.body, "text/plain");
        });
        s.Post("/post-moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    }

    std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
    int _hanging = 0;
    std::vector<std::string> _methods, _ifModifiedSince;
    Testing::LoopbackServer _loop{[this](httplib::Server& s) { Routes(s); }};
};

/// The frame loop as the game runs it, with a millisecond of real time per frame so transfers can progress.
class HttpTest : public ::testing::Test {
protected:
    HttpTest() { scheduler.MakeCurrent(); }
    ~HttpTest() override { Http::Shutdown(); }

    void Frame() {
        Http::Pump();
        scheduler.BeginStep(1.0 / 60, 1.0 / 60);
        scheduler.RunContinuations();
        scheduler.RunEndOfStep();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    template <class T>
    bool RunUntilDone(const Task<T>& task, int maxFrames = 8000) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Frame();
        return task.IsCompleted();
    }
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 8000) {
        for (int i = 0; i < maxFrames && !condition(); ++i) Frame();
        return condition();
    }

    Scheduler scheduler;
    TestServer server;
};

Task<> AwaitOnce(Task<HttpResponse> request, std::string& text, std::thread::id& resumedOn) {
    HttpResponse response = co_await request;
    text = response.Text();
    resumedOn = std::this_thread::get_id();
}

TEST_F(HttpTest, GetGivesBodyStatusHeadersAndLastModifiedOnTheMainThread) {
    Task<HttpResponse> request = Http::Get(server.Url("/hello"));
    std::string text;
    std::thread::id resumedOn;
    Task<> waiter = AwaitOnce(request, text, resumedOn);
    EXPECT_FALSE(request.IsCompleted()) << "never inside the call";
    EXPECT_EQ(1, Http::OpenRequestCount());

    ASSERT_TRUE(RunUntilDone(waiter));
    const HttpResponse& response = request.Result();
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(200, response.status);
    EXPECT_EQ("hello there", text);
    EXPECT_EQ(std::this_thread::get_id(), resumedOn);
    EXPECT_EQ("yes", response.headers.Get("x-CUSTOM"));
    EXPECT_FALSE(response.headers.Get("X-Missing"));
    EXPECT_EQ("Sun, 06 Nov 1994 08:49:37 GMT", response.lastModified);
    EXPECT_EQ(std::optional<std::time_t>(784111777), response.lastModifiedTime);
    EXPECT_EQ(0, Http::OpenRequestCount());
}

TEST_F(HttpTest, HeadWithIfModifiedSinceCountsA304AsSuccess) {
    Task<HttpResponse> unchanged = Http::Head(server.Url("/dated"), TestServer::kModified);
    Task<HttpResponse> older = Http::Head(server.Url("/dated"), TestServer::kModified - 3600);
    ASSERT_TRUE(RunUntilDone(unchanged));
    ASSERT_TRUE(RunUntilDone(older));

    EXPECT_TRUE(unchanged.Result().ok) << unchanged.Result().error;
    EXPECT_TRUE(unchanged.Result().NotModified());
    EXPECT_TRUE(older.Result().ok);
    EXPECT_EQ(200, older.Result().status);
    EXPECT_TRUE(older.Result().body.empty()) << "a HEAD answer has no body";
    EXPECT_EQ(std::optional<std::time_t>(TestServer::kModified), older.Result().lastModifiedTime);
    EXPECT_EQ((std::vector<std::string>{"HEAD", "HEAD"}), server.Methods());
    EXPECT_EQ("Tue, 14 Nov 2023 22:13:20 GMT", HttpDate(TestServer::kModified));
}

TEST_F(HttpTest, FailuresAreResultsWithAReason) {
    HttpRequest hanging;
    hanging.url = server.Url("/hang");
    hanging.timeoutSeconds = 0.3;
    Task<HttpResponse> timedOut = Http::Send(hanging);
    Task<HttpResponse> serverError = Http::Get(server.Url("/fail"));
    Task<HttpResponse> cutShort = Http::Get(server.Url("/cut"));
    HttpRequest small;
    small.url = server.Url("/hello");
    small.maxBodyBytes = 4;
    Task<HttpResponse> tooLarge = Http::Send(small);
    Task<HttpResponse> refusedScheme = Http::Get("ftp://127.0.0.1/x");

    for (Task<HttpResponse>* task : {&timedOut, &serverError, &cutShort, &tooLarge, &refusedScheme}) {
        ASSERT_TRUE(RunUntilDone(*task));
        EXPECT_FALSE(task->Result().ok);
        EXPECT_FALSE(task->Result().error.empty());
    }
    EXPECT_EQ(0, timedOut.Result().status);
    EXPECT_EQ(1, server.Hanging()) << "the time-out ended a request the server had taken";
    EXPECT_EQ(500, serverError.Result().status);
    EXPECT_EQ("broken", serverError.Result().Text());
    EXPECT_TRUE(cutShort.Result().body.empty()) << "a body cut short is not handed out";
    EXPECT_TRUE(tooLarge.Result().body.empty());
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyToTheWeb) {
    const auto secret = std::filesystem::temp_directory_path() / ("cadenzo-secret-" + std::to_string(::getpid()));
    std::ofstream(secret) << "local secret";
    server.secretFile = secret.string();

    Task<HttpResponse> toFile = Http::Get(server.Url("/to-file"));
    Task<HttpResponse> toWeb = Http::Get(server.Url("/to-hello"));
    ASSERT_TRUE(RunUntilDone(toFile));
    ASSERT_TRUE(RunUntilDone(toWeb));
    std::filesystem::remove(secret);

    EXPECT_FALSE(toFile.Result().ok);
    EXPECT_EQ(std::string::npos, toFile.Result().Text().find("local secret"));
    EXPECT_TRUE(toWeb.Result().ok);
    EXPECT_EQ("hello there", toWeb.Result().Text());
}

TEST_F(HttpTest, PostSendsItsBodyAndIsNeverRedirected) {
    auto post = [&](const std::string& path) {
        HttpRequest request;
        request.url = path.rfind("file:", 0) == 0 ? path : server.Url(path);
        request.method = HttpRequest::Method::Post;
        request.headers.emplace_back("Content-Type", "application/json");
        request.body = R"({"a":1})";
        return Http::Send(std::move(request));
    };
    Task<HttpResponse> sent = post("/post");
    Task<HttpResponse> moved = post("/post-moved");
    Task<HttpResponse> file = post("file:///etc/hostname");
    ASSERT_TRUE(RunUntilDone(sent));
    ASSERT_TRUE(RunUntilDone(moved));
    ASSERT_TRUE(RunUntilDone(file));
    EXPECT_EQ(sent.Result().Text(), R"(application/json {"a":1})");
    // The body is not carried to another address, nor turned into a GET there.
    EXPECT_EQ(moved.Result().status, 302);
    EXPECT_FALSE(moved.Result().ok);
    EXPECT_FALSE(file.Result().ok);
    EXPECT_TRUE(file.Result().body.empty());
}

TEST_F(HttpTest, AbortEndsTheTaskAsCancelledInALaterFrame) {
    CancellationSource abort;
    Task<HttpResponse> request = Http::Get(server.Url("/hang"), 30, abort.Token());
    ASSERT_TRUE(RunUntil([&] { return server.Hanging() == 1; }));
    EXPECT_FALSE(request.IsCompleted());
    abort.Cancel();
    EXPECT_FALSE(request.IsCompleted()) << "never inside the call";
    ASSERT_TRUE(RunUntilDone(request, 10));
    EXPECT_TRUE(request.IsCanceled());
    EXPECT_EQ(0, Http::OpenRequestCount());

    CancellationSource already;
    already.Cancel();
    Task<HttpResponse> never = Http::Get(server.Url("/hello"), 30, already.Token());
    Task<HttpResponse> all = Http::Get(server.Url("/hang"));
    Http::AbortAll();
    ASSERT_TRUE(RunUntilDone(never, 10));
    ASSERT_TRUE(RunUntilDone(all, 10));
    EXPECT_TRUE(never.IsCanceled());
    EXPECT_TRUE(all.IsCanceled());
}

TEST_F(HttpTest, ManyParallelRequestsEachGetTheirOwnAnswer) {
    constexpr int kCount = 60;
    std::vector<Task<HttpResponse>> requests;
    requests.reserve(kCount);
    for (int i = 0; i < kCount; ++i) requests.push_back(Http::Get(server.Url("/echo/" + std::to_string(i))));
    EXPECT_EQ(kCount, Http::OpenRequestCount());
    ASSERT_TRUE(RunUntil([&] { return Http::OpenRequestCount() == 0; }));
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(requests[i].IsCompleted());
        EXPECT_TRUE(requests[i].Result().ok) << requests[i].Result().error;
        EXPECT_EQ("echo " + std::to_string(i), requests[i].Result().Text());
    }
}

TEST_F(HttpTest, FileUrlsAreReadFromDiskAndNeverInTheFrameOfTheCall) {
    const auto file = std::filesystem::temp_directory_path() / ("cadenzo file " + std::to_string(::getpid()));
    std::ofstream(file) << "from disk";
    std::string url = "file://";
    for (char c : file.string()) url += c == ' ' ? std::string("%20") : std::string(1, c);
    const std::time_t modified =
        std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file)));

    Task<HttpResponse> get = Http::Get(url);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the read is long done
    Http::Pump();
    EXPECT_FALSE(get.IsCompleted()) << "delivered in the frame that asked";
    Task<HttpResponse> unchanged = Http::Head(url, modified);
    Task<HttpResponse> missing = Http::Get("file:///no/such/cadenzo/file");
    for (Task<HttpResponse>* task : {&get, &unchanged, &missing}) ASSERT_TRUE(RunUntilDone(*task));
    std::filesystem::remove(file);

    EXPECT_TRUE(get.Result().ok);
    EXPECT_EQ("from disk", get.Result().Text());
    EXPECT_EQ(std::optional<std::time_t>(modified), get.Result().lastModifiedTime);
    EXPECT_EQ(HttpDate(modified), get.Result().lastModified);
    EXPECT_TRUE(unchanged.Result().ok);
    EXPECT_TRUE(unchanged.Result().NotModified());
    EXPECT_FALSE(missing.Result().ok);
    EXPECT_EQ(404, missing.Result().status);
}

TEST_F(HttpTest, QueriesNeverReachTheLogOrTheErrors) {
    std::vector<std::string> lines;
    auto previous = Log::SetSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    HttpRequest request;
    request.url = server.Url("/hang?key=SECRET123");
    request.timeoutSeconds = 0.2;
    Task<HttpResponse> timedOut = Http::Send(request);
    Task<HttpResponse> failed = Http::Get(server.Url("/fail?apiKey=SECRET123"));
    Task<HttpResponse> unreachable = Http::Get("http://user:SECRET123@127.0.0.1:1/x?k=SECRET123");
    for (Task<HttpResponse>* task : {&timedOut, &failed, &unreachable}) ASSERT_TRUE(RunUntilDone(*task));
    Log::SetSink(previous);

    ASSERT_EQ(3u, lines.size()) << "each failure is logged once";
    for (const std::string& line : lines) {
        EXPECT_EQ(std::string::npos, line.find("SECRET123")) << line;
        EXPECT_NE(std::string::npos, line.find("127.0.0.1")) << line;
    }
    for (Task<HttpResponse>* task : {&timedOut, &failed, &unreachable})
        EXPECT_EQ(std::string::npos, task->Result().error.find("SECRET123")) << task->Result().error;
}

// Without the network library every web request fails with the reason, the game goes on and files are still read;
// a later thread with the library works again.
TEST_F(HttpTest, AMissingNetworkLibraryFailsEveryWebRequestWithTheReason) {
    std::vector<std::string> lines;
    auto previous = Log::SetSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    Http::Shutdown();
    Http::SetNetworkLibrary("libcadenzo-no-such-network-library.so");
    const auto file = std::filesystem::temp_directory_path() / ("cadenzo offline " + std::to_string(::getpid()));
    std::ofstream(file) << "shipped copy";
    Task<HttpResponse> first = Http::Get(server.Url("/hello"));
    Task<HttpResponse> head = Http::Head(server.Url("/dated"));
    ASSERT_TRUE(RunUntilDone(first));
    Task<HttpResponse> later = Http::Get(server.Url("/hello"));
    Task<HttpResponse> local = Http::Get("file://" + file.string());
    for (Task<HttpResponse>* task : {&head, &later, &local}) ASSERT_TRUE(RunUntilDone(*task));
    std::filesystem::remove(file);
    Http::Shutdown();
    Http::SetNetworkLibrary({});
    Log::SetSink(previous);

    for (Task<HttpResponse>* task : {&first, &head, &later}) {
        EXPECT_FALSE(task->Result().ok);
        EXPECT_EQ(0, task->Result().status);
        EXPECT_NE(std::string::npos, task->Result().error.find("the network library cannot be loaded"))
            << task->Result().error;
        EXPECT_NE(std::string::npos, task->Result().error.find("libcadenzo-no-such-network-library.so"));
    }
    EXPECT_TRUE(local.Result().ok) << local.Result().error;
    EXPECT_EQ("shipped copy", local.Result().Text());
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.find("web requests fail") != std::string::npos;
    })) << "the reason is logged";
    EXPECT_TRUE(server.Methods().empty()) << "nothing reached the server";

    Task<HttpResponse> again = Http::Get(server.Url("/hello"));
    ASSERT_TRUE(RunUntilDone(again));
    EXPECT_TRUE(again.Result().ok) << again.Result().error;
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// A server whose certificate no authority signed must be refused: verification is never turned off.
TEST(HttpTls, AnUntrustedCertificateIsRefused) {
    const auto folder = std::filesystem::temp_directory_path() / ("cadenzo-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string cert = (folder / "cert.pem").string(), key = (folder / "key.pem").string();
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 -keyout '" +
        key + "' -out '" + cert + "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) {
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << "no openssl program to make a certificate";
    }
    std::optional<Testing::LoopbackServer> server;
    server.emplace(
        [](httplib::Server& s) {
            s.Get("/",
                  [](const httplib::Request&, httplib::Response& res) { res.set_content("secret", "text/plain"); });
        },
        std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));

    Scheduler scheduler;
    scheduler.MakeCurrent();
    Task<HttpResponse> request = Http::Get("https://127.0.0.1:" + std::to_string(server->Port()) + "/", 10);
    for (int i = 0; i < 8000 && !request.IsCompleted(); ++i) {
        Http::Pump();
        scheduler.BeginStep(1.0 / 60, 1.0 / 60);
        scheduler.RunContinuations();
        scheduler.RunEndOfStep();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server.reset();
    Http::Shutdown();
    std::filesystem::remove_all(folder);

    ASSERT_TRUE(request.IsCompleted());
    EXPECT_FALSE(request.Result().ok);
    EXPECT_TRUE(request.Result().body.empty());
    EXPECT_NE(std::string::npos, request.Result().error.find("certificate")) << request.Result().error;
}

}  // namespace
}  // namespace Engine
