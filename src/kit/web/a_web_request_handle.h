#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/task.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "kit/web/request_module.h"
#include "kit/web/web_media.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace CoreKit::Webloader2 {

/// Loads one remote file as text, a texture, a sprite or an audio clip. A load looks at the memory cache (values
/// still held elsewhere), then joins an identical load in flight, then finds the newest disk copy, asks the server
/// with a HEAD request whether it is still current and downloads when it is not. A download that decodes is kept
/// on disk under the server's Last-Modified time. Without internet only the disk copy is read.
///
/// A handle is a temporary: `ToWebRequestHandle(url).SetTimeout(10).LoadAsText()`. The load keeps its own state,
/// so it finishes, hands its result to every waiter and frees its gate slot however soon the handle and its first
/// caller are gone. Main thread only; results arrive in a later frame.
class AWebRequestHandle final {
public:
    explicit AWebRequestHandle(std::string url);

    /// No HEAD request: the disk copy, when there is one, is read first and the server second. Default false.
    AWebRequestHandle& SetUseLocalFirst(bool useLocalFirst);
    /// The format LoadAsAudioClip decodes. Default MPEG.
    AWebRequestHandle& SetAudioType(AudioType audioType);
    /// Whether a download is written to disk (default true); the second flag is recorded only (default false).
    AWebRequestHandle& SetLocalCache(bool cacheLocal, bool alsoEmbedEditor = false);
    /// Seconds for each GET of the load (not for the HEAD request, which has 5). Default 30.
    AWebRequestHandle& SetTimeout(int timeOut);
    /// Take one of four shared slots before touching disk or network. Default false.
    AWebRequestHandle& SetLimitConcurrentRequests(bool limitConcurrentRequests);
    /// For LoadAsText: a body that `accept` refuses counts as a failed source, like one that does not decode. It is
    /// neither kept in memory nor written to disk, and the next source (the disk or shipped copy) is tried.
    /// Default none: every non-empty UTF-8 body is taken.
    AWebRequestHandle& SetTextCheck(std::function<bool(std::string_view)> accept);

    /// Each yields the value, or nothing when every source failed. An exception from the disk lookup reaches the
    /// caller after the waiters have been answered; so does the cancellation of a request (the HTTP client stopping
    /// as the game quits), which ends the load without trying another source.
    Engine::Task<std::shared_ptr<const std::string>> LoadAsText();
    Engine::Task<std::shared_ptr<Engine::Texture>> LoadAsTexture();
    Engine::Task<std::shared_ptr<Engine::Sprite>> LoadAsSprite();
    Engine::Task<std::shared_ptr<Engine::AudioClip>> LoadAsAudioClip();

    /// The live value of `url` as a T in the memory cache, without loading anything.
    template <class T>
    static bool HasData(const std::string& url, std::shared_ptr<T>& data);

    /// The "file://" address of the newest disk copy, or empty; older downloads of the name are deleted.
    std::string GetLocalOrEmbedPath();
    /// The cache file name of the URL, computed once.
    const std::string& FileName();
    /// Drops the URL, the file name and the module; the handle is not loaded again.
    void Dispose();

    /// What the last load read from: the URL or the disk copy's address.
    const std::string& RequestUrl() const;
    /// The newest disk copy the last load found; empty when there was none.
    const std::string& LocalPath() const;

    struct State;

private:
    template <class T>
    Engine::Task<std::shared_ptr<T>> Start(std::shared_ptr<IRequestModule> module);

    std::shared_ptr<State> _state;
};

/// The start of every chain: `ToWebRequestHandle(url)`.
struct AWebRequestHandleExtension final {
    static AWebRequestHandle ToWebRequestHandle(std::string url) { return AWebRequestHandle(std::move(url)); }
};
inline AWebRequestHandle ToWebRequestHandle(std::string url) { return AWebRequestHandle(std::move(url)); }

}  // namespace CoreKit::Webloader2
