#pragma once

#include "engine/core/task.h"
#include "engine/net/http.h"

#include <memory>
#include <string>

namespace CoreKit::Webloader2 {

/// Makes the request for one kind of result. The URL is a server address or a local copy's "file://" address.
class IRequestModule {
public:
    virtual ~IRequestModule() = default;
    /// A new, unsent request; sending, its time-out and polling belong to the web loader.
    virtual Engine::HttpRequest GetWebRequest(const std::string& url) const = 0;
};

/// Turns a request that succeeded into its value; nothing when the body does not decode. Decoding may take frames
/// (sound is decoded off the main thread); the response stays alive until the task ends.
template <class T>
class IRequestModuleT : public IRequestModule {
public:
    virtual Engine::Task<std::shared_ptr<T>> GetData(const Engine::HttpResponse& webRequest) const = 0;
};

}  // namespace CoreKit::Webloader2
