#pragma once

#include "engine/core/life.h"
#include "engine/core/log.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Orvak::Kit::GamePool {

/// Keeps every item it made and the free ones. Get, release and membership are constant time and allocate
/// nothing once the pool has grown to its working size.
template <class T>
class PoolProviderT final {
public:
    using Create = std::function<T*()>;
    using Action = std::function<void(T&)>;

    PoolProviderT(Create createFunc, Action actionOnGet, Action actionOnRelease, Action actionOnDestroy)
        : m_CreateFunc(std::move(createFunc)),
          m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)),
          m_ActionOnDestroy(std::move(actionOnDestroy)) {}

    /// Items made or handed out by this provider (an item released into it from elsewhere joins when handed out).
    int Count() const { return _members; }

    /// Makes items until the pool holds `capacity` in all. Stops at the first creation that fails.
    void WarmUp(int capacity) {
        while (Count() < capacity) {
            T* item = m_CreateFunc ? m_CreateFunc() : nullptr;
            if (!item) {
                Engine::Log::Error("PoolProvider [WarmUp] || item GET is NULL");
                return;
            }
            Join(Track(*item));
            Release(item);
        }
    }

    T* Get() {
        T* item = nullptr;
        while (!_hashSetInactived.empty() && !item) {
            T* candidate = _hashSetInactived.back();
            _hashSetInactived.pop_back();
            auto it = _hashSetAll.find(candidate);
            if (it != _hashSetAll.end()) it->second.free = false;
            item = candidate;
        }
        if (!item && m_CreateFunc) item = m_CreateFunc();
        if (item && IsGone(item)) item = nullptr;
        if (item && m_ActionOnGet) m_ActionOnGet(*item);
        if (!item || IsGone(item)) {
            Engine::Log::Error("PoolProvider [Get] || item GET is NULL");
            return nullptr;
        }
        Slot& slot = Track(*item);
        slot.free = false;
        Join(slot);
        return item;
    }

    /// Calls `f` with every live item the provider made or handed out, free or not.
    template <class F>
    void ForEachItem(F&& f) {
        for (auto& [item, slot] : _hashSetAll)
            if (slot.member && slot.handle) f(*item);
    }
    bool Contains(T* item) const {
        auto it = item ? _hashSetAll.find(item) : _hashSetAll.end();
        return it != _hashSetAll.end() && it->second.member;
    }

    void Release(T* item) {
        if (!item || IsGone(item)) {
            Engine::Log::Warning("PoolProvider [Release] || item is NULL");
            return;
        }
        MarkFree(*item);
        if (m_ActionOnRelease) m_ActionOnRelease(*item);
    }

    void ReleaseAll() {
        for (auto& [item, slot] : _hashSetAll) {
            if (!slot.member) continue;
            if (!slot.handle) {
                Engine::Log::Warning("PoolProvider [ReleaseAll] || item is NULL");
                continue;
            }
            MarkFree(*item);
            if (m_ActionOnRelease) m_ActionOnRelease(*item);
        }
    }

    void Clear() {
        auto all = std::move(_hashSetAll);
        _hashSetAll.clear();
        _hashSetInactived.clear();
        _members = 0;
        for (auto& [item, slot] : all)
            if (m_ActionOnDestroy && slot.member && slot.handle) m_ActionOnDestroy(*item);
    }

private:
    struct Slot {
        Engine::Handle<T> handle;
        bool free = false;
        bool member = false;
    };
    void Join(Slot& slot) {
        if (slot.member) return;
        slot.member = true;
        ++_members;
    }
    bool IsGone(T* item) const {
        auto it = _hashSetAll.find(item);
        if (it != _hashSetAll.end()) return !it->second.handle;
        return !item->IsAlive();
    }
    Slot& Track(T& item) {
        auto [it, added] = _hashSetAll.try_emplace(&item);
        if (added) {
            it->second.handle = Engine::Handle<T>(item);
            // Every item tracked may come back free at once: room for all keeps giving back off the heap.
            if (_hashSetAll.size() > _hashSetInactived.capacity())
                _hashSetInactived.reserve(std::max(_hashSetAll.size(), 2 * _hashSetInactived.capacity()));
        }
        return it->second;
    }
    void MarkFree(T& item) {
        Slot& slot = Track(item);
        if (slot.free) return;
        slot.free = true;
        _hashSetInactived.push_back(&item);
    }

    std::unordered_map<T*, Slot> _hashSetAll;
    std::vector<T*> _hashSetInactived;
    int _members = 0;
    Create m_CreateFunc;
    Action m_ActionOnGet, m_ActionOnRelease, m_ActionOnDestroy;
};

}  // namespace Orvak::Kit::GamePool
