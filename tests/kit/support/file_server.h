#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/net/http.h"
#include "engine/scene/runtime.h"
#include "engine/support/loopback_server.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace GameKit::Testing {

/// A real HTTP server on 127.0.0.1 serving files the test sets, counting what it is asked on its own side.
class FileServer final {
public:
    enum class Mode { Normal, Fail, Hang, Cut };

    struct File {
        std::string body;
        /// Seconds since 1970 sent as Last-Modified; 0 sends none.
        std::time_t modified = 0;
        Mode head = Mode::Normal;
        Mode get = Mode::Normal;
        /// Milliseconds each answer takes.
        int delayMs = 0;
    };

    struct Counts {
        int heads = 0;
        int gets = 0;
    };

    ~FileServer() {
        {
            std::lock_guard lock(_mutex);
            _release = true;
        }
        _released.notify_all();
    }

    std::string Url(const std::string& path) const { return _loop.Url(path); }

    void Set(const std::string& path, File file) {
        std::lock_guard lock(_mutex);
        _files[path] = std::move(file);
    }
    Counts CountsOf(const std::string& path) {
        std::lock_guard lock(_mutex);
        return _counts[path];
    }
    int Total() {
        std::lock_guard lock(_mutex);
        int total = 0;
        for (const auto& [path, counts] : _counts) total += counts.heads + counts.gets;
        return total;
    }
    /// The most answers that were being worked on at the same time.
    int MaxActive() {
        std::lock_guard lock(_mutex);
        return _maxActive;
    }
    void ResetCounts() {
        std::lock_guard lock(_mutex);
        _counts.clear();
        _maxActive = 0;
    }

private:
    void Answer(const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(_mutex);
        const bool head = req.method == "HEAD";
        auto& counts = _counts[req.path];
        ++(head ? counts.heads : counts.gets);
        const auto found = _files.find(req.path);
        if (found == _files.end()) {
            res.status = 404;
            return;
        }
        const File file = found->second;
        ++_active;
        _maxActive = std::max(_maxActive, _active);
        if (file.delayMs > 0)
            _released.wait_for(lock, std::chrono::milliseconds(file.delayMs), [this] { return _release; });
        --_active;
        const Mode mode = head ? file.head : file.get;
        if (mode == Mode::Hang) {
            _released.wait_for(lock, std::chrono::seconds(20), [this] { return _release; });
            res.status = 503;
            return;
        }
        if (mode == Mode::Fail) {
            res.status = 500;
            res.set_content("broken", "text/plain");
            return;
        }
        if (file.modified != 0) {
            const std::string date = Engine::HttpDate(file.modified);
            res.set_header("Last-Modified", date);
            if (req.get_header_value("If-Modified-Since") == date) {
                res.status = 304;
                return;
            }
        }
        if (mode == Mode::Cut) {
            const std::string body = file.body;
            res.set_content_provider(body.size() + 1000, "application/octet-stream",
                                     [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                         sink.write(body.data(), body.size());
                                         return false;  // the connection closes with the rest still owed
                                     });
            return;
        }
        res.set_content(file.body, "application/octet-stream");
    }

    std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
    std::map<std::string, File> _files;
    std::map<std::string, Counts> _counts;
    int _active = 0;
    int _maxActive = 0;
    Engine::Testing::LoopbackServer _loop{[this](httplib::Server& s) {
        s.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
    }};
};

/// The game's frame loop for tests that talk to a server: the runtime's frames, with the HTTP results and the
/// finished sound decodes delivered before each, and a millisecond of real time for the transfers.
class NetFrames final {
public:
    void Frame() {
        Engine::Http::Pump();
        Engine::AudioClip::PumpLoads();
        runtime.RunFrame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    /// Runs frames until `done` holds, at most `maxFrames`; false when it never did.
    template <class F>
    bool RunUntil(F&& done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    template <class T>
    T Await(const Engine::Task<T>& task, int maxFrames = 20000) {
        if (!RunUntil([&] { return task.IsCompleted(); }, maxFrames)) throw std::runtime_error("the task never ended");
        return task.Result();
    }

    Engine::Runtime runtime;
};

}  // namespace GameKit::Testing
