#pragma once

#include <cstdint>
#include <memory>

namespace Cadenzo {

/// What the analytics read of the player's saved state. The player data installs one when it has loaded; until
/// then the analytics that need it wait.
class IPlayerAnalyticsFacts {
public:
    virtual ~IPlayerAnalyticsFacts() = default;
    /// The first launch of the game.
    virtual bool IsNewUser() const = 0;
    /// Seconds since 1970 of the player's first start; 0 or less when not recorded yet.
    virtual std::int64_t JoinDate() const = 0;
};

class PlayerAnalyticsFacts final {
public:
    /// nullptr until the player data is loaded.
    static const IPlayerAnalyticsFacts* Current() { return _current.get(); }
    static void Set(std::shared_ptr<const IPlayerAnalyticsFacts> facts) { _current = std::move(facts); }

private:
    static inline std::shared_ptr<const IPlayerAnalyticsFacts> _current;
};

}  // namespace Cadenzo
