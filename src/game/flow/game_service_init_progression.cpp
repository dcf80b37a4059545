// Apart from the rest of the start-up: the progression's headers and the player data's cannot meet in one file.
#include "game/catalogue/song_data_config_asset.h"
#include "game/flow/game_service_init.h"
#include "game/progression/game_data.h"
#include "game/progression/level_data.h"

namespace Cadenzo {

GameMode GameServiceInit::InitProgression() {
    GameData& gameData = GameData::Instance();
    gameData.Initialize();
    auto* catalogue = SongDataConfigAsset::Instance();
    if (gameData.IsDuetDefault() && (!catalogue || !catalogue->GetTutorialSongConfig(GameMode::Duet)))
        gameData.FallbackDefaultGameToSingle();
    LevelData::Instance().Initialize();
    InitContextUIFlow();
    LevelData::Instance().ClaimLevelReward(0, true);
    return gameData.DefaultGameMode();
}

}  // namespace Cadenzo
