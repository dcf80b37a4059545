#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace Engine::Testing {

/// A real HTTP server on 127.0.0.1 and a free port, run by its own thread for as long as the object lives. Its
/// routes are all set before it listens, and it listens before the constructor returns.
///
/// An owner whose handlers use its other members declares this one last, so that the server has stopped before
/// those members go; handlers that wait are released in the owner's destructor, before the stop.
class LoopbackServer final {
public:
    template <class Routes>
    explicit LoopbackServer(Routes&& routes, std::unique_ptr<httplib::Server> server = nullptr)
        : _server(server ? std::move(server) : std::make_unique<httplib::Server>()) {
        std::forward<Routes>(routes)(*_server);
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // A stop that comes before the server listens is lost, and the join then waits for ever.
        while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        _server->stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return _port; }
    /// "http://127.0.0.1:port" followed by `path`.
    std::string Url(const std::string& path = {}) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
};

}  // namespace Engine::Testing
