#pragma once

namespace Orvak::Kit::GamePool {

class IPoolElement;

/// Takes pooled elements back.
class IPoolHolder {
public:
    virtual ~IPoolHolder() = default;
    /// True when the holder took the element back.
    virtual bool ReleaseIPoolElement(IPoolElement& poolElement) = 0;
};

class IPoolElement {
public:
    virtual ~IPoolElement() = default;
    virtual void SetHolder(IPoolHolder* holder) = 0;
};

/// Told when a pooled item is handed out and when it is taken back.
class IPoolCallbackReceiver {
public:
    virtual ~IPoolCallbackReceiver() = default;
    virtual void OnItemProvied() = 0;
    virtual void OnItemReturned() = 0;
};

}  // namespace Orvak::Kit::GamePool
