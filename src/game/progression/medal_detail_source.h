#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Cadenzo {

/// What the medal popup shows of a song difficulty (0 normal, 1 hard, 2 extreme): the scores its medals need.
class IMedalDetailSource {
public:
    /// The scoring table's thresholds 3, 4 and 5; a threshold the table lacks reads 0.
    struct MedalScores {
        std::int64_t gold = 0;
        std::int64_t platinum = 0;
        std::int64_t diamond = 0;
    };

    virtual ~IMedalDetailSource() = default;
    /// None for a difficulty outside the scoring table.
    virtual std::optional<MedalScores> GetMedalScores(int difficulty) const = 0;

    static const std::shared_ptr<IMedalDetailSource>& Current() { return _current; }
    static void SetCurrent(std::shared_ptr<IMedalDetailSource> source) { _current = std::move(source); }

private:
    static inline std::shared_ptr<IMedalDetailSource> _current;
};

}  // namespace Cadenzo
