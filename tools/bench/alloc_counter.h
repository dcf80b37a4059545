#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Cadenzo::Bench {

/// Counts the heap allocations made on the calling thread while a scope is open. The bench binary replaces the
/// global operator new; other threads (decoding, the mixer, the web) are not counted.
class AllocationScope final {
public:
    AllocationScope();
    ~AllocationScope();
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;

    /// Allocations since the scope opened.
    std::uint64_t Count() const;

private:
    std::uint64_t _start;
    bool _wasCounting;
};

/// The call stack of one counted allocation.
struct AllocationStack final {
    static constexpr int DEPTH = 24;
    void* frames[DEPTH];
    int depth = 0;
    std::size_t size = 0;

    std::span<void* const> Frames() const { return {frames, static_cast<std::size_t>(depth)}; }
};

/// With recording on, every counted allocation of the calling thread also keeps its call stack, up to a fixed
/// number per scope; the stacks live in storage made when recording starts, so keeping them allocates nothing.
namespace AllocationStacks {
/// Starts keeping up to `perScope` stacks for each counting scope; 0 stops.
void Record(int perScope);
/// The stacks kept since the innermost scope opened (or since the last Clear), oldest first.
std::span<const AllocationStack> Kept();
void Clear();
}  // namespace AllocationStacks

}  // namespace Cadenzo::Bench
