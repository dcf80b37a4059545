#pragma once

#include <memory>

namespace Engine {

namespace Detail {
struct TaskNode;
}

/// Shared between an object and everything that refers to it weakly: handles, event subscriptions and the tasks
/// bound to it. It outlives the object while anyone holds it, and says whether the object is still there.
struct LifeState {
    bool alive = true;
    Detail::TaskNode* tasks = nullptr;  ///< suspended and running tasks bound to the object (intrusive list)
};

/// Anything whose death must end its tasks and silence its handlers: scene objects, components, views.
/// The owner calls Kill() when it is destroyed (the destructor does so at the latest).
class Lifetime {
public:
    Lifetime() : _life(std::make_shared<LifeState>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { Kill(); }

    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<LifeState>& Life() const { return _life; }

protected:
    /// Marks the object dead and ends every task bound to it that is waiting. Idempotent.
    void Kill();

private:
    std::shared_ptr<LifeState> _life;
};

/// A weak reference to an object that knows when the object is gone. Cheap to copy; never keeps the object alive.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object) {
            _object = object;
            _life = object->Life();
        }
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _object(other.Raw()), _life(other.LifeToken()) {}

    /// The object, or nullptr once it has been destroyed.
    T* Get() const { return _life && _life->alive ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return _object == other._object && _life == other._life; }
    bool operator==(const T* other) const { return Get() == other; }

    T* Raw() const { return _object; }
    const std::shared_ptr<LifeState>& LifeToken() const { return _life; }
    void Reset() {
        _object = nullptr;
        _life.reset();
    }

private:
    T* _object = nullptr;
    std::shared_ptr<LifeState> _life;
};

}  // namespace Engine
