#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace CoreKit::Webloader2 {

/// A load in flight as the web loader's table holds it, whatever its result type.
class RequestOperationDelegate {
public:
    virtual ~RequestOperationDelegate() = default;
};

/// A load in flight whose result is a T: the callbacks of the requests that wait for it.
template <class T>
class RequestOperationDelegateT final : public RequestOperationDelegate {
public:
    using Callback = std::function<void(const std::shared_ptr<T>&)>;

    /// Called in the order of registration, each once, when the load ends.
    std::vector<Callback> OnOperationCompleted;

    void RegisterCallback(Callback callback) { OnOperationCompleted.push_back(std::move(callback)); }
};

}  // namespace CoreKit::Webloader2
