#pragma once

#include <cstdint>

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

}  // namespace Cadenzo::Bench
