#pragma once

#include <functional>
#include <string>

namespace Cadenzo {

/// How a revive was paid for.
enum class ReviveResultType { None = 0, Coin = 1, Ad = 2, SkipIt = 3 };

/// The answer of the revive offer: whether the player revived, how it was paid, and the revive type reported
/// with it ("Coin" or "Ad"; a skip-it item also gives "Ad").
struct ReviveResult final {
    bool isSuccess = false;
    ReviveResultType type = ReviveResultType::None;
    std::string reason;
};

/// Element 0 of the revive offer's data; element 1 is the coin price as an int.
using ReviveAnswer = std::function<void(const ReviveResult&)>;

}  // namespace Cadenzo
