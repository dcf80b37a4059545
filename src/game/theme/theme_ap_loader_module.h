#pragma once

#include "engine/core/event.h"
#include "engine/graphics/texture.h"
#include "game/gameplay/game_mode.h"
#include "game/theme/player_skin_slot.h"
#include "game/theme/theme_ui_slot.h"
#include "rhythm/core/module_bases.h"
#include "rhythm/core/rhythm_core.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Cadenzo {

/// The ids a run is dressed by, fixed when its song session is made.
struct ThemeRunIds {
    std::string themeId = "Default";
    std::string skinId;
    GameMode gameMode = GameMode::Single;
};

/// Dresses a run before the song begins: finds its skin and theme, builds the figure's skin slot and a picture
/// slot per board slot and stage, loads them all, then announces the result. A shared module: the slot map, the
/// skin slot and the events outlive the gameplay scene and are replaced by the next run's load.
class ThemeAPLoaderModule final : public RhythmTile::Core::ModuleBeforeRhythmInitScriptableObject {
public:
    static constexpr const char* EmbeddedThemeId = "Default_Vell";
    static constexpr const char* NoThemeId = "Default";

    /// Raised at the end of every load, failed or not.
    static inline Engine::Event<> OnThemeUILoaded;
    static inline Engine::Event<PlayerSkinSlot*> OnPlayerSkinSlotLoaded;
    /// The last skin slot built, without the loaded test.
    static PlayerSkinSlot* CurrentPlayerSkinSlot() { return _playerSkinSlot.get(); }

    /// The run's ids (the current song session's meta data); plugged in by the app.
    std::function<ThemeRunIds()> runIds;
    /// The skin catalogue; plugged in by the app.
    std::shared_ptr<const IPlayerSkinCatalogue> skinCatalogue;

    const std::string& ModuleName() const override { return _name; }
    const std::vector<std::string>* ModuleRegisterList() const override { return &_registerList; }
    void ModuleRegister(std::string_view, const RhythmTile::Core::ModuleReference&) override {}
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    /// Lowers the loaded flag, so that nothing reads the last run's pictures as this run's until the next load.
    void Shutdown() override { _isThemeDataLoaded = false; }

    /// The picture of a slot for a stage count (element `index % count` of the slot's list), or nullptr before
    /// the load has finished, without theme, or without pictures for the slot.
    std::shared_ptr<Engine::Sprite> GetSpriteUIBySlot(ThemeSlotType slot, int index) const;
    PlayerSkinSlot* GetPlayerSkinSlot() const { return _isThemeDataLoaded ? _playerSkinSlot.get() : nullptr; }
    bool IsThemeDataLoaded() const { return _isThemeDataLoaded; }

    /// Calls `visit` with the slot and the texture of every picture of the last theme loaded, every stage's.
    static void ForEachLoadedTexture(const std::function<void(ThemeSlotType, const Engine::Texture&)>& visit);
    /// Forgets what the previous runs left (for a fresh start of the game, and tests).
    static void ResetShared();

private:
    Engine::Task<> LoadSkin();
    Engine::Task<> LoadTheme(ThemeRunIds ids);

    static inline std::optional<std::map<ThemeSlotType, std::vector<std::shared_ptr<ThemeUISlot>>>> _themeUISlotsDict;
    static inline std::shared_ptr<PlayerSkinSlot> _playerSkinSlot;
    static inline std::string _lastThemeID;

    std::string _name = "ThemeAPLoaderModule";
    std::vector<std::string> _registerList;
    bool _isThemeDataLoaded = false;
    std::string _skinId;
};

}  // namespace Cadenzo
