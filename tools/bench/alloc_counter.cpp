#include "alloc_counter.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace {
thread_local bool t_counting = false;
thread_local std::uint64_t t_allocations = 0;

// Stack recording: a fixed buffer made once, filled by the allocation hook without allocating.
thread_local Cadenzo::Bench::AllocationStack* t_stacks = nullptr;
thread_local int t_stackCapacity = 0;
thread_local int t_stackCount = 0;
thread_local bool t_inHook = false;

// Kept out of line, and operator new below makes real calls, so that a recorded stack always starts with these
// three frames and the report can drop exactly them.
[[gnu::noinline]] void Note(std::size_t size) {
    if (!t_counting) return;
    ++t_allocations;
    if (t_stackCount >= t_stackCapacity || t_inHook) return;
    t_inHook = true;
    Cadenzo::Bench::AllocationStack& s = t_stacks[t_stackCount++];
    s.depth = backtrace(s.frames, Cadenzo::Bench::AllocationStack::DEPTH);
    s.size = size;
    t_inHook = false;
}

// This is the program's allocator itself: the memory malloc gives goes to operator new's caller, and comes back
// through operator delete, so there is no owner to name here.
// NOLINTBEGIN(cppcoreguidelines-owning-memory)
[[gnu::noinline]] void* Allocate(std::size_t size) {
    Note(size);
    if (size == 0) size = 1;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Note(size);
    const auto a = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
    throw std::bad_alloc();
}
}  // namespace

[[clang::disable_tail_calls]] void* operator new(std::size_t size) { return Allocate(size); }
[[clang::disable_tail_calls]] void* operator new[](std::size_t size) { return Allocate(size); }
[[clang::disable_tail_calls]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
[[clang::disable_tail_calls]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
[[clang::disable_tail_calls]] void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
[[clang::disable_tail_calls]] void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
// NOLINTEND(cppcoreguidelines-owning-memory)

namespace Cadenzo::Bench {

AllocationScope::AllocationScope() : _start(t_allocations), _wasCounting(t_counting) {
    t_counting = true;
    t_stackCount = 0;
}

AllocationScope::~AllocationScope() { t_counting = _wasCounting; }

std::uint64_t AllocationScope::Count() const { return t_allocations - _start; }

namespace AllocationStacks {

void Record(int perScope) {
    static thread_local std::unique_ptr<AllocationStack[]> storage;
    const bool was = t_counting;
    t_counting = false;
    storage.reset(perScope > 0 ? new AllocationStack[static_cast<std::size_t>(perScope)] : nullptr);
    t_stacks = storage.get();
    t_stackCapacity = perScope > 0 ? perScope : 0;
    t_stackCount = 0;
    if (perScope > 0) {
        // The unwinder loads itself on its first use, which allocates: do that outside any scope.
        void* warm[4];
        backtrace(warm, 4);
    }
    t_counting = was;
}

std::span<const AllocationStack> Kept() { return {t_stacks, static_cast<std::size_t>(t_stackCount)}; }

void Clear() { t_stackCount = 0; }

}  // namespace AllocationStacks

}  // namespace Cadenzo::Bench
