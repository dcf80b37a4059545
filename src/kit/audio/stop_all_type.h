#pragma once

namespace GameKit::Audio {

/// What AudioChannel::StopAll and AudioMaster::StopAll do to each player.
enum class StopAllType {
    Stop = 0,              ///< stop every player
    StopAndClearClip = 1,  ///< stop and remove the clip
};

}  // namespace GameKit::Audio
