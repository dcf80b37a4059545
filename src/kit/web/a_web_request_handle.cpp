/*
 * Loads a text, texture, sprite or audio clip from a URL, looking first for a value still alive in
 * memory, then for a load of the same key in progress, then to the local copy or the network. A
 * handle collects settings in a State that the running load shares; Start stores the decoding
 * module and Load drives the rest. Two process-wide tables, keyed by URL and result type, hold
 * weak references to loaded values and the loads in progress. Set options before a LoadAs call and
 * run one load at a time per handle, because State also carries the source being tried.
 */
#include "kit/web/a_web_request_handle.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/net/url.h"
#include "engine/platform/device.h"
#include "kit/web/async_gate.h"
#include "kit/web/file_api.h"
#include "kit/web/file_version_resolver.h"
#include "kit/web/request_modules.h"
#include "kit/web/request_operation_delegate.h"

#include <map>
#include <type_traits>
#include <typeindex>

namespace CoreKit::Webloader2 {

// Held by shared_ptr from the handle and from each running load, so it outlives the handle while a
// load still needs it.
struct AWebRequestHandle::State {
    std::string _originUrl;
    std::string _fileName;
    std::string _folder = "default";
    AudioType _audioType = AudioType::MPEG;
    bool _localCache = true;
    bool _embedCache = false;
    int _timeout = 30;
    bool _useLocal = false;
    // The source now being tried, either _originUrl or _localPath. SaveFileData compares it with
    // _originUrl to tell a download from a disk read.
    std::string _requestUrl;
    std::string _localPath;
    std::shared_ptr<IRequestModule> _requestModule;
    bool _limitConcurrentRequests = false;
    std::function<bool(std::string_view)> _acceptText;
    bool _disposed = false;

    const std::string& FileName() {
        if (_fileName.empty()) _fileName = FileAPI::FileNameFromURL(_originUrl);
        return _fileName;
    }
};

namespace {

using State = AWebRequestHandle::State;
using StatePtr = std::shared_ptr<State>;

template <class T>
struct ResultName;
template <>
struct ResultName<const std::string> {
    static constexpr const char* value = "String";
};
template <>
struct ResultName<Engine::Texture> {
    static constexpr const char* value = "Texture";
};
template <>
struct ResultName<Engine::Sprite> {
    static constexpr const char* value = "Sprite";
};
template <>
struct ResultName<Engine::AudioClip> {
    static constexpr const char* value = "AudioClip";
};

template <class T>
bool IsDestroyedValue(const void* value) {
    if constexpr (requires(const T& t) { t.IsDestroyed(); })
        return static_cast<const T*>(value)->IsDestroyed();
    else
        return false;
}

// Holds no ownership: the value lives only as long as someone keeps its shared_ptr. The type and
// the function pointer remember what the untyped pointer refers to.
struct WeakEntry {
    std::weak_ptr<const void> ref;
    std::type_index type;
    bool (*destroyed)(const void*);
};

/// The state every handle shares, made on first use and kept for the process.
struct Shared {
    std::map<std::string, WeakEntry> _refCacheDic;
    std::map<std::string, std::shared_ptr<RequestOperationDelegate>> _webRequestDic;
    std::shared_ptr<IRequestModule> _textureModule = std::make_shared<RequestTextureModule>();
    std::shared_ptr<IRequestModule> _spriteModule = std::make_shared<RequestSpriteModule>();
    std::shared_ptr<IRequestModule> _textModule = std::make_shared<RequestTextModule>();
    std::shared_ptr<IRequestModule> _binaryModule = std::make_shared<RequestBinaryModule>();
    AsyncGate _throttledRequestGate{4};
};

Shared& Global() {
    static Shared shared;
    return shared;
}

std::string ForLog(std::string_view url) { return Engine::RedactUrl(url); }

void Log(std::string_view message) { Engine::Log::Info(message); }

// The type is part of the key: a.png gives a.png:Texture and a.png:Sprite, which are cached and
// loaded separately.
std::string URLAsKey(const std::string& url, const char* typeName) { return url + ":" + typeName; }

// Returns a strong reference, or nullptr on a miss. An entry found expired or destroyed is removed
// on the way, so a new load can store under the key.
template <class T>
std::shared_ptr<T> GetDataFromWeakReference(const std::string& key) {
    auto& table = Global()._refCacheDic;
    const auto it = table.find(key);
    if (it == table.end()) return nullptr;
    std::shared_ptr<const void> value = it->second.ref.lock();
    if (!value) {
        table.erase(it);
        return nullptr;
    }
    // The static cast below is valid only because the stored type matches exactly; a mismatch is a
    // miss and leaves the entry in place.
    if (it->second.type != std::type_index(typeid(T))) return nullptr;
    if (it->second.destroyed(value.get())) {
        Engine::Log::Warning("[WebRequest] The cached value of " + ForLog(key) +
                             " was destroyed; the entry is removed");
        table.erase(it);
        return nullptr;
    }
    return std::static_pointer_cast<T>(std::const_pointer_cast<void>(value));
}

template <class T>
void AddDataToWeakReference(const std::string& key, const std::shared_ptr<T>& value) {
    auto& table = Global()._refCacheDic;
    if (table.contains(key)) {
        Log("Existed Key WeakReference: " + ForLog(key));
        return;
    }
    table.emplace(key, WeakEntry{std::weak_ptr<const void>(value), std::type_index(typeid(T)), &IsDestroyedValue<T>});
}

bool IsOperationExists(const std::string& key) { return Global()._webRequestDic.contains(key); }

template <class T>
std::shared_ptr<RequestOperationDelegateT<T>> CreateOperationCache(const std::string& key) {
    auto& table = Global()._webRequestDic;
    if (table.contains(key)) {
        Engine::Log::Error("OperationCache is Existed ---> Cant Add : " + ForLog(key));
        return nullptr;
    }
    auto entry = std::make_shared<RequestOperationDelegateT<T>>();
    table.emplace(key, entry);
    return entry;
}

// Finishes a load for everyone who joined it. The result may be nullptr, which is also what
// waiters get when the load threw; the exception itself goes only to the caller that started it.
template <class T>
void OperationInvoke(const std::string& key, const std::shared_ptr<RequestOperationDelegateT<T>>& entry,
                     const std::shared_ptr<T>& result) {
    if (!entry) return;
    // The key leaves the table before anyone is woken: a waiter that asks again at once starts a fresh load
    // instead of joining this finished one, which would never answer it.
    auto& table = Global()._webRequestDic;
    if (auto it = table.find(key); it != table.end() && it->second == entry) table.erase(it);
    const auto callbacks = std::move(entry->OnOperationCompleted);
    for (const auto& callback : callbacks) callback(result);
}

// A joined request takes the result as it comes: its own timeout, text check and cache settings
// are not applied.
template <class T>
Engine::Task<std::shared_ptr<T>> WaitForExistingOperation(std::string key) {
    const auto it = Global()._webRequestDic.find(key);
    if (it == Global()._webRequestDic.end()) co_return nullptr;
    auto entry = std::dynamic_pointer_cast<RequestOperationDelegateT<T>>(it->second);
    if (!entry) {
        Log("Have a RequestOperation but not same type");
        co_return nullptr;
    }
    Log("Wait For RequestOperation Completed");
    Engine::TaskSource<std::shared_ptr<T>> done;
    entry->RegisterCallback([done](const std::shared_ptr<T>& value) mutable { done.TrySetResult(value); });
    co_return co_await done.GetTask();
}

void SaveFileData(State& state, const Engine::HttpResponse& response) {
    if (state._requestUrl != state._originUrl) return;  // a disk copy was read: nothing new to write
    const std::string& fileName = state.FileName();
    if (fileName.empty()) return;  // a URL ending in "/" has no name to keep a copy under
    std::string name = fileName;
    const std::string lastModified = response.headers.Get("Last-Modified").value_or("");
    // The date goes into the file name, and CheckFileIsModify later gets it back from the path of
    // the copy.
    if (!lastModified.empty())
        name = fmt::format("{0}_{1}", fileName, FileVersionResolver::HttpDateToTicks(lastModified));
    if (state._localCache) FileAPI::SaveData2Storage(name, state._folder, response.body, fileName);
}

// Tries the one source in _requestUrl. A failed request, an undecodable or refused body and an
// ordinary exception all give nullptr, which tells TryLoadFromSource to go on to the next source.
template <class T>
Engine::Task<std::shared_ptr<T>> LoadData(StatePtr state, std::string key) {
    if (state->_requestUrl.empty()) {
        Engine::Log::Error("Request Url is Empty");
        co_return nullptr;
    }
    auto module = std::dynamic_pointer_cast<IRequestModuleT<T>>(state->_requestModule);
    if (!module) {
        Engine::Log::Error("Request Module is not IRequestModuleT<T>");
        co_return nullptr;
    }
    const std::string source = state->_requestUrl;
    try {
        Engine::HttpRequest request = module->GetWebRequest(source);
        request.timeoutSeconds = state->_timeout;
        const Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request));
        if (!response.ok) co_return nullptr;
        std::shared_ptr<T> value = co_await module->GetData(response);
        if constexpr (std::is_same_v<T, const std::string>) {
            if (value && state->_acceptText && !state->_acceptText(*value)) {
                Engine::Log::Error("[WebRequest] Refused the text from " + ForLog(source));
                value = nullptr;
            }
        }
        // Only what decoded is cached and stored: a bad body must not displace a good copy.
        if (!value) co_return nullptr;
        AddDataToWeakReference(key, value);
        SaveFileData(*state, response);
        co_return value;
    } catch (const Engine::OperationCanceled&) {
        // Cancelled (the game is quitting): the whole load ends here, without trying another source.
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Error("Error LoadData from " + ForLog(source) + " : " + error.what());
        co_return nullptr;
    }
}

// Decides which source goes first: true means the network. With no local copy there is nothing to
// compare, so no request is sent.
Engine::Task<bool> CheckFileIsModify(StatePtr state) {
    if (state->_localPath.empty()) co_return true;
    const std::string version = FileVersionResolver::VersionToHttpDate(state->_localPath);
    const auto modified = version.empty() ? std::nullopt : Engine::DateTime::ParseRfc1123(version);
    // A copy whose date cannot be read counts as changed, as one with no date does.
    if (!modified) co_return true;
    Engine::HttpRequest head;
    head.url = state->_originUrl;
    head.method = Engine::HttpRequest::Method::Head;
    // Fixed and separate from _timeout, which covers the real request. At the default 30, a load
    // that tries both sources can spend 5 + 30 + 30 = 65 seconds on requests.
    head.timeoutSeconds = 5;
    head.ifModifiedSince = modified->ToUnixSeconds();
    // A cancellation (the game is quitting) ends the whole load, as in LoadData.
    const Engine::HttpResponse response = co_await Engine::Http::Send(std::move(head));
    // The server compares the date sent: a 304 answer gives false, so the local copy goes first,
    // and a plain 200 gives true, so the file is downloaded.
    if (response.ok) co_return !response.NotModified();
    if (response.error.empty())
        Engine::Log::Warning("[WebRequest] HEAD failed, using local: " + ForLog(state->_originUrl));
    else
        Engine::Log::Error("Error CheckFileIsModify from " + ForLog(state->_originUrl) + " : " + response.error);
    co_return false;
}

template <class T>
Engine::Task<std::shared_ptr<T>> TryLoadFromSource(StatePtr state, std::string key, bool isModified) {
    // With isModified false the order is local copy, then URL, and a copy that loads ends the loop
    // with no download. With isModified true and no copy the second source is empty and is
    // skipped.
    const std::string sources[2] = {isModified ? state->_originUrl : state->_localPath,
                                    isModified ? state->_localPath : state->_originUrl};
    for (const std::string& source : sources) {
        if (source.empty()) continue;
        state->_requestUrl = source;
        if (auto value = co_await LoadData<T>(state, key)) {
            Log(fmt::format("[WebRequest] Success from: {0} with modify: {1}", ForLog(source),
                            Engine::FormatBool(isModified)));
            co_return value;
        }
    }
    Engine::Log::Error("[WebRequest] Failed to load from :" + ForLog(state->_originUrl));
    co_return nullptr;
}

// Tries memory, then joining, then a load of its own. Every way out of the try block leads through
// OperationInvoke and Release, so waiters are answered and the gate slot is returned even when the
// load throws.
template <class T>
Engine::Task<std::shared_ptr<T>> Load(StatePtr state) {
    const std::string key = URLAsKey(state->_originUrl, ResultName<T>::value);
    if (auto cached = GetDataFromWeakReference<T>(key)) {
        Log("[WebRequest] Load From Memory Cache : " + ForLog(state->_originUrl));
        co_return cached;
    }
    if (IsOperationExists(key)) co_return co_await WaitForExistingOperation<T>(key);

    // No wait lies between the check above and this line, so a second request cannot slip in and
    // register too. Registering before the gate lets later requests join one that is still queued.
    const auto entry = CreateOperationCache<T>(key);
    const bool gated = state->_limitConcurrentRequests;
    if (gated) co_await Global()._throttledRequestGate.WaitAsync();

    std::shared_ptr<T> result;
    std::exception_ptr failure;
    try {
        state->_localPath = FileAPI::GetLocalFilePathNewest(state->FileName(), state->_folder);
        if (!Engine::Device::HasInternet()) {
            state->_requestUrl = state->_localPath;
            result = co_await LoadData<T>(state, key);
        } else {
            // Local first skips the HEAD request as well, so an outdated copy is used as long as
            // it loads.
            const bool isModified = state->_useLocal ? false : co_await CheckFileIsModify(state);
            result = co_await TryLoadFromSource<T>(state, key, isModified);
        }
    } catch (...) {
        // Kept for later because the waiters must be answered and the slot released before the
        // caller sees the exception.
        failure = std::current_exception();
    }
    OperationInvoke<T>(key, entry, result);
    if (gated) Global()._throttledRequestGate.Release();
    if (failure) std::rethrow_exception(failure);
    co_return result;
}

}  // namespace

// HasData resolves its URL the same way; the two must agree or their keys would differ.
AWebRequestHandle::AWebRequestHandle(std::string url) : _state(std::make_shared<State>()) {
    _state->_originUrl = FileAPI::ResolveUrl(std::move(url));
    _state->_requestUrl = _state->_originUrl;
}

AWebRequestHandle& AWebRequestHandle::SetUseLocalFirst(bool useLocalFirst) {
    _state->_useLocal = useLocalFirst;
    return *this;
}
AWebRequestHandle& AWebRequestHandle::SetAudioType(AudioType audioType) {
    _state->_audioType = audioType;
    return *this;
}
// With cacheLocal false nothing new is written to disk, but a copy already there is still looked
// up and used.
AWebRequestHandle& AWebRequestHandle::SetLocalCache(bool cacheLocal, bool alsoEmbedEditor) {
    _state->_localCache = cacheLocal;
    _state->_embedCache = alsoEmbedEditor;
    return *this;
}
AWebRequestHandle& AWebRequestHandle::SetTimeout(int timeOut) {
    _state->_timeout = timeOut;
    return *this;
}
AWebRequestHandle& AWebRequestHandle::SetLimitConcurrentRequests(bool limitConcurrentRequests) {
    _state->_limitConcurrentRequests = limitConcurrentRequests;
    return *this;
}
// Asked only about text that this handle loads itself, after decoding. A refusal counts as a
// failed source, so the next one is tried.
AWebRequestHandle& AWebRequestHandle::SetTextCheck(std::function<bool(std::string_view)> accept) {
    _state->_acceptText = std::move(accept);
    return *this;
}

// Not a coroutine: the disposed check and the module are settled during the call, and the returned
// task keeps State alive without the handle.
template <class T>
Engine::Task<std::shared_ptr<T>> AWebRequestHandle::Start(std::shared_ptr<IRequestModule> module) {
    if (_state->_disposed) {
        Engine::Log::Error("[WebRequest] A disposed handle cannot load");
        return [](StatePtr) -> Engine::Task<std::shared_ptr<T>> { co_return nullptr; }(_state);
    }
    _state->_requestModule = std::move(module);
    return Load<T>(_state);
}

Engine::Task<std::shared_ptr<const std::string>> AWebRequestHandle::LoadAsText() {
    return Start<const std::string>(Global()._textModule);
}
Engine::Task<std::shared_ptr<Engine::Texture>> AWebRequestHandle::LoadAsTexture() {
    return Start<Engine::Texture>(Global()._textureModule);
}
Engine::Task<std::shared_ptr<Engine::Sprite>> AWebRequestHandle::LoadAsSprite() {
    return Start<Engine::Sprite>(Global()._spriteModule);
}
Engine::Task<std::shared_ptr<Engine::AudioClip>> AWebRequestHandle::LoadAsAudioClip() {
    // Built for each call because it carries the audio type chosen on this handle; the other
    // modules are shared.
    return Start<Engine::AudioClip>(std::make_shared<RequestAudioClipModule>(_state->_audioType));
}

// Looks in memory only and starts no request; data becomes nullptr on a miss.
template <class T>
bool AWebRequestHandle::HasData(const std::string& url, std::shared_ptr<T>& data) {
    data = GetDataFromWeakReference<T>(URLAsKey(FileAPI::ResolveUrl(url), ResultName<T>::value));
    return data != nullptr;
}
// The template body is in this file, so each type a caller may use must be instantiated here and
// have a ResultName.
template bool AWebRequestHandle::HasData(const std::string&, std::shared_ptr<const std::string>&);
template bool AWebRequestHandle::HasData(const std::string&, std::shared_ptr<Engine::Texture>&);
template bool AWebRequestHandle::HasData(const std::string&, std::shared_ptr<Engine::Sprite>&);
template bool AWebRequestHandle::HasData(const std::string&, std::shared_ptr<Engine::AudioClip>&);

std::string AWebRequestHandle::GetLocalOrEmbedPath() {
    return FileAPI::GetLocalFilePathNewest(FileName(), _state->_folder);
}

const std::string& AWebRequestHandle::FileName() { return _state->FileName(); }

// A load still waiting for its response holds its own module and source and can deliver, but
// SaveFileData no longer finds _requestUrl equal to _originUrl and stores nothing. RequestUrl and
// LocalPath keep their values.
void AWebRequestHandle::Dispose() {
    _state->_requestModule.reset();
    _state->_originUrl.clear();
    _state->_fileName.clear();
    _state->_folder.clear();
    _state->_timeout = 30;
    _state->_disposed = true;
}

const std::string& AWebRequestHandle::RequestUrl() const { return _state->_requestUrl; }
const std::string& AWebRequestHandle::LocalPath() const { return _state->_localPath; }

}  // namespace CoreKit::Webloader2
