#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace Engine {

/// Small blocks of memory kept for reuse, so that objects made and dropped every few frames (coroutine frames, task
/// states, tweens) cost no heap allocation once the game has warmed up. Blocks are sorted into size classes; each
/// thread keeps its own free lists, so no lock is taken, and a block freed on another thread than the one that made
/// it simply joins that thread's lists. Blocks above `LARGEST` bytes go straight to the heap.
namespace BlockPool {

inline constexpr std::size_t GRAIN = 32;
inline constexpr std::size_t LARGEST = 2048;
/// Free blocks a thread keeps per size class; beyond that, freed blocks go back to the heap.
inline constexpr std::size_t KEPT_PER_CLASS = 512;

void* Allocate(std::size_t size);
/// `size` must be the one the block was allocated with.
void Free(void* block, std::size_t size) noexcept;

/// Makes sure `count` blocks of `size` bytes are free on this thread, so that the next `count` allocations of that
/// size take none from the heap.
void Reserve(std::size_t size, std::size_t count);
/// The free blocks of `size`'s class this thread holds.
std::size_t FreeBlocks(std::size_t size);

}  // namespace BlockPool

/// A standard allocator over the block pool, for containers and std::allocate_shared.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor): rebinding
    // T may itself be a pointer (a deque's map of blocks): its size is the one meant.
    T* allocate(std::size_t n) {
        return static_cast<T*>(BlockPool::Allocate(n * sizeof(T)));  // NOLINT(bugprone-sizeof-expression)
    }
    void deallocate(T* p, std::size_t n) noexcept {
        BlockPool::Free(static_cast<void*>(p), n * sizeof(T));  // NOLINT(bugprone-sizeof-expression)
    }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

/// std::make_shared with the object and its count in one pooled block.
template <class T, class... A>
std::shared_ptr<T> MakePooled(A&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<A>(args)...);
}

}  // namespace Engine
