/*
 * Checks a URL, starts the opener program with it and returns without waiting for that program.
 * Started processes are remembered in a list shared by all calls; each Open collects those that
 * have finished, and WaitForOpeners blocks until the rest have.
 */
#include "engine/platform/url_opener.h"

#include "engine/core/log.h"
#include "engine/net/url.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>  // environ

namespace Engine {

namespace {

std::string g_program = "xdg-open";
std::vector<pid_t> g_children;

/// Collects the openers that have finished, so none is left as a zombie.
void Reap(bool wait) {
    std::erase_if(g_children, [wait](pid_t pid) {
        int status = 0;
        pid_t done;
        do done = ::waitpid(pid, &status, wait ? 0 : WNOHANG);
        while (done < 0 && errno == EINTR);
        // Zero means still running, which only WNOHANG can give. A collected child and a failed
        // wait both leave the list.
        return done != 0;
    });
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    if (scheme != "http" && scheme != "https") return false;
    // Unsigned, so the bytes of non-ASCII characters compare above the space and are not taken for
    // control characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F) return false;
    return !UrlHost(url).empty();
}

bool UrlOpener::Open(std::string_view url) {
    Reap(false);
    if (!IsAllowed(url)) {
        Log::Warning("refused to open \"{}\": only http and https addresses are opened", RedactUrl(url));
        return false;
    }
    // Copies, because argv needs writable, NUL-terminated text and a string_view promises neither.
    std::string program = g_program, argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error is the return value, not errno.
    const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("cannot open {}: {} could not be started ({})", RedactUrl(url), program, std::strerror(error));
        return false;
    }
    g_children.push_back(pid);
    return true;
}

void UrlOpener::SetProgram(std::string program) { g_program = std::move(program); }

void UrlOpener::WaitForOpeners() { Reap(true); }

}  // namespace Engine
