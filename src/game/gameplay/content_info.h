#pragma once

namespace Cadenzo {

/// A few facts about the song being played.
struct ContentInfo final {
    bool HasZigZag = false;
    bool HasSwipe = false;
    /// The chart's beats a minute.
    float tempo = 0;
};

}  // namespace Cadenzo
