// Apart from the rest of the profile's view: the level table's headers and the player data's cannot meet in one
// file.
#include "game/flow/profile_run.h"
#include "game/progression/level_data.h"

namespace Cadenzo {

int ProfileRun::UserLevel(int stars) { return LevelData::Instance().StarToLevel(stars); }

}  // namespace Cadenzo
