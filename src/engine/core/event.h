#pragma once

#include "engine/core/block_pool.h"
#include "engine/core/life.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

/// A multicast callback. Handlers are called in subscription order over a snapshot: a handler added while the
/// event is raised is first called by the next raise, and one removed meanwhile still hears the raise in progress.
/// Handlers are removed by identity (object and method, or function), or by the connection that Add returned.
/// A handler whose object has died is dropped instead of called. An object's method is called through the key that
/// identifies it, and the list's blocks come from the block pool: once the pool is stocked, subscribing a method
/// takes nothing from the heap.
template <class... Args>
class Event {
public:
    using Connection = std::uint64_t;

    /// Subscribes `object->method`. When the object is a Lifetime, the handler dies with it.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Connection Add(T* object, M method) {
        Key key = MakeKey(object, method);
        return Push(key, LifeOf(object), nullptr, &CallMethod<T, M>);
    }
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    void Remove(T* object, M method) {
        RemoveKey(MakeKey(object, method));
    }
    /// Removes, then adds: the handler is subscribed exactly once.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Connection AddOnce(T* object, M method) {
        Remove(object, method);
        return Add(object, method);
    }

    Connection Add(void (*function)(Args...)) {
        Key key{};
        key.object = reinterpret_cast<const void*>(function);
        return Push(key, nullptr, function);
    }
    void Remove(void (*function)(Args...)) {
        Key key{};
        key.object = reinterpret_cast<const void*>(function);
        RemoveKey(key);
    }

    /// Subscribes any callable; `owner`, when given, silences it once the owner is destroyed.
    Connection Add(std::function<void(Args...)> handler, const Lifetime* owner = nullptr) {
        Key key{};
        key.connection = _nextId;
        return Push(key, owner ? owner->Life() : nullptr, std::move(handler));
    }
    void Remove(Connection connection) {
        for (auto& e : _entries)
            if (e.id == connection && !e.removed) {
                MarkRemoved(e);
                break;
            }
        Compact();
    }

    void Invoke(const Args&... args) {
        const std::uint64_t raise = ++_raise;
        const std::size_t count = _entries.size();
        ++_depth;
        struct Guard {
            Event* e;
            ~Guard() {
                if (--e->_depth == 0) e->Compact();
            }
        } guard{this};
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = _entries[i];  // a deque keeps its elements in place as handlers are added
            if (e.addedAt >= raise || (e.removed && e.removedAt < raise)) continue;
            if (e.life && !e.life->alive) {
                if (!e.removed) MarkRemoved(e);
                continue;
            }
            if (e.call)
                e.call(e.key, args...);
            else
                e.handler(args...);
        }
    }
    void operator()(const Args&... args) { Invoke(args...); }

    bool IsEmpty() const {
        for (auto& e : _entries)
            if (!e.removed && (!e.life || e.life->alive)) return false;
        return true;
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& e : _entries)
            if (!e.removed && (!e.life || e.life->alive)) ++n;
        return n;
    }
    void Clear() {
        for (auto& e : _entries)
            if (!e.removed) MarkRemoved(e);
        Compact();
    }

private:
    struct Key {
        const void* object = nullptr;
        unsigned char method[sizeof(void(Key::*)())] = {};
        std::uint64_t connection = 0;
        bool operator==(const Key& o) const {
            return object == o.object && connection == o.connection &&
                   std::memcmp(method, o.method, sizeof method) == 0;
        }
    };
    /// Calls the method that `key` holds on the object it names.
    using MethodCall = void (*)(const Key& key, const Args&... args);
    struct Entry {
        std::uint64_t id;
        Key key;
        std::shared_ptr<LifeState> life;
        std::function<void(Args...)> handler;
        /// Set for an object's method, in place of `handler`.
        MethodCall call;
        std::uint64_t addedAt;
        std::uint64_t removedAt = 0;
        bool removed = false;
    };

    template <class T, class M>
    static Key MakeKey(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method));
        Key key{};
        key.object = static_cast<const void*>(object);
        std::memcpy(key.method, &method, sizeof(M));
        return key;
    }
    template <class T, class M>
    static void CallMethod(const Key& key, const Args&... args) {
        M method;
        std::memcpy(&method, key.method, sizeof(M));
        // The key keeps the object as the T* it was given, turned into a void pointer.
        (static_cast<T*>(const_cast<void*>(key.object))->*method)(args...);  // NOLINT(bugprone-casting-through-void)
    }
    template <class T>
    static std::shared_ptr<LifeState> LifeOf(T* object) {
        if constexpr (std::is_base_of_v<Lifetime, T>)
            return object ? object->Life() : nullptr;
        else
            return nullptr;
    }
    Connection Push(Key key, std::shared_ptr<LifeState> life, std::function<void(Args...)> handler,
                    MethodCall call = nullptr) {
        const std::uint64_t id = _nextId++;
        if (key.connection) key.connection = id;
        _entries.push_back(Entry{id, key, std::move(life), std::move(handler), call, _raise});
        return id;
    }
    void RemoveKey(const Key& key) {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
            if (!it->removed && it->key == key) {
                MarkRemoved(*it);
                break;
            }
        Compact();
    }
    void MarkRemoved(Entry& e) {
        e.removed = true;
        e.removedAt = _raise;
    }
    void Compact() {
        if (_depth != 0) return;
        std::erase_if(_entries, [](const Entry& e) { return e.removed; });
    }

    std::deque<Entry, PoolAllocator<Entry>> _entries;
    std::uint64_t _raise = 0;
    std::uint64_t _nextId = 1;
    int _depth = 0;
};

}  // namespace Engine
