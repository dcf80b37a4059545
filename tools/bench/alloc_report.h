#pragma once

#include "alloc_counter.h"

#include <cstdio>
#include <map>
#include <span>
#include <vector>

namespace Cadenzo::Bench {

/// Gathers the allocation stacks of many frames, counts each distinct stack and prints the commonest with their
/// source lines, so that a frame that should not allocate shows where it does.
class AllocationReport final {
public:
    void Add(std::span<const AllocationStack> stacks);
    bool Empty() const { return _counts.empty(); }
    /// The `top` commonest stacks, each as its count, the frames it was seen in, the sizes seen and one source line
    /// a call.
    void Print(std::FILE* out, int top) const;

private:
    struct Seen {
        std::uint64_t count = 0;
        std::uint64_t frames = 0;  ///< scopes (frames) the stack was seen in
        std::uint64_t lastScope = 0;
        std::size_t smallest = 0, largest = 0;
    };
    std::map<std::vector<void*>, Seen> _counts;
    std::uint64_t _scopes = 0;
};

}  // namespace Cadenzo::Bench
