#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Cadenzo::Bench {

/// Per-frame measurements (milliseconds or counts) and their percentiles.
class FrameSamples final {
public:
    void Reserve(std::size_t n) { _values.reserve(n); }
    void Add(double value) { _values.push_back(value); }
    std::size_t Size() const { return _values.size(); }
    bool Empty() const { return _values.empty(); }

    /// The value below which `fraction` of the samples lie (nearest rank); 0 when there are none.
    double Percentile(double fraction) const {
        if (_values.empty()) return 0;
        std::vector<double> sorted = _values;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(rank, sorted.size() - 1)];
    }
    double Max() const { return _values.empty() ? 0 : *std::max_element(_values.begin(), _values.end()); }

private:
    std::vector<double> _values;
};

}  // namespace Cadenzo::Bench
