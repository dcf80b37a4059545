#pragma once

namespace Cadenzo {

/// The answer of a song unlock: the song may be played, and a rewarded video (not a skip-it item) paid for it.
struct UnlockSongResult {
    bool isSuccess = false;
    bool isRW = false;
};

}  // namespace Cadenzo
