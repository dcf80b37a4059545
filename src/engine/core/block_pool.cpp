/*
 * Serves small allocations from free lists held per thread, one list for each size class, and
 * everything else from the global heap. The links of a list live inside the free blocks
 * themselves, so a list needs no memory beyond its head and its count. Allocate pops a block or
 * asks the heap for one; Free pushes it back until the class is full. Reserve fills a list ahead
 * of time.
 */
#include "engine/core/block_pool.h"

#include <array>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_POISON 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_POISON 1
#endif
#ifdef ENGINE_POOL_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace Engine::BlockPool {

namespace {

constexpr std::size_t CLASSES = LARGEST / GRAIN;

struct FreeBlock {
    FreeBlock* next;
};

/// A free block stays poisoned under the address sanitizer, so that a use after free is still caught; only its
/// link is opened while the list is walked.
void Hide(void* block, std::size_t bytes) {
#ifdef ENGINE_POOL_POISON
    ASAN_POISON_MEMORY_REGION(block, bytes);
#else
    (void)block;
    (void)bytes;
#endif
}
void Show(void* block, std::size_t bytes) {
#ifdef ENGINE_POOL_POISON
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#else
    (void)block;
    (void)bytes;
#endif
}

struct Lists {
    std::array<FreeBlock*, CLASSES> heads{};
    std::array<std::size_t, CLASSES> counts{};
    ~Lists();
};

thread_local Lists t_lists;
/// Set once this thread's lists are gone (at thread exit): blocks freed later go back to the heap.
thread_local bool t_closed = false;

// Rounds up to a class: 1 to 32 bytes give 0, 33 gives 1, 2048 gives 63. Size 0 would wrap around,
// so callers replace or reject it first.
std::size_t ClassOf(std::size_t size) { return (size + GRAIN - 1) / GRAIN - 1; }
std::size_t ClassBytes(std::size_t index) { return (index + 1) * GRAIN; }

void* Pop(std::size_t index) {
    FreeBlock* block = t_lists.heads[index];
    if (!block) return nullptr;
    Show(block, sizeof(FreeBlock));
    t_lists.heads[index] = block->next;
    --t_lists.counts[index];
    Show(block, ClassBytes(index));
    return block;
}

void Push(void* memory, std::size_t index) {
    auto* block = static_cast<FreeBlock*>(memory);
    // The link is written before Hide, since the block may not be touched once poisoned.
    block->next = t_lists.heads[index];
    t_lists.heads[index] = block;
    ++t_lists.counts[index];
    Hide(block, ClassBytes(index));
}

Lists::~Lists() {
    // Raised before the drain and readable afterwards, as a plain bool has no destructor.
    t_closed = true;
    for (std::size_t i = 0; i < CLASSES; ++i)
        while (void* block = Pop(i)) ::operator delete(block);
}

}  // namespace

void* Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > LARGEST || t_closed) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    if (void* block = Pop(index)) return block;
    // The whole class size is requested, not `size`: a 40-byte request gets 64 bytes and can later
    // serve any size from 33 to 64.
    return ::operator new(ClassBytes(index));
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (size > LARGEST || t_closed) {
        ::operator delete(block);
        return;
    }
    const std::size_t index = ClassOf(size);
    if (t_lists.counts[index] >= KEPT_PER_CLASS) {
        ::operator delete(block);
        return;
    }
    Push(block, index);
}

void Reserve(std::size_t size, std::size_t count) {
    if (size == 0 || size > LARGEST || t_closed) return;
    const std::size_t index = ClassOf(size);
    if (count > KEPT_PER_CLASS) count = KEPT_PER_CLASS;
    while (t_lists.counts[index] < count) Push(::operator new(ClassBytes(index)), index);
}

std::size_t FreeBlocks(std::size_t size) {
    if (size == 0 || size > LARGEST || t_closed) return 0;
    return t_lists.counts[ClassOf(size)];
}

}  // namespace Engine::BlockPool
