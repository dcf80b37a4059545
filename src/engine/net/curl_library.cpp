/*
 * Binds libcurl at run time through dlopen and dlsym and hands out one shared table of its
 * functions. The first call to Load does the work; later calls only read the stored outcome. A
 * failure is stored too, so it is never retried within the process.
 */
#include "engine/net/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace Engine {

namespace {
// F is deduced from the field passed in, so the cast takes the type the header declares. Only the
// first missing name is kept in `error`.
template <class F>
bool Find(void* library, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(dlsym(library, name));
    if (!function && error.empty()) error = std::string("the network library has no ") + name;
    return function != nullptr;
}
}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string& error) {
    static CurlLibrary library;
    static std::string failure;
    static bool loaded = false;
    static std::once_flag once;
    // Threads that arrive during the first load block here until it ends, so the reads after it
    // need no lock.
    std::call_once(once, [] {
        // RTLD_NOW makes unresolved symbols fail here and not at a later call.
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // dlerror clears its message when read, hence the single call.
            const char* why = dlerror();
            failure = std::string("the network library cannot be loaded: ") + (why ? why : "libcurl.so.4 is missing");
            return;
        }
        CurlLibrary& l = library;
        bool ok = Find(handle, "curl_global_init", l.global_init, failure);
        // Find stands left of && so that it runs even after a miss.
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
        // Reached only with every pointer set and curl initialised.
        loaded = true;
    });
    // Overwrites the caller's text, with an empty one after success.
    error = failure;
    return loaded ? &library : nullptr;
}

}  // namespace Engine
