#pragma once

#include "engine/core/event.h"
#include "game/board/board_game_logic.h"
#include "game/board/tile_base.h"
#include "game/board/tile_vfx.h"
#include "game/gameplay/game_mode.h"
#include "kit/pools/single_pool.h"
#include "rhythm/core/module_bases.h"
#include "rhythm/module/view_module.h"

#include <map>
#include <memory>
#include <vector>

namespace Cadenzo {

/// One entry of the tile template list: the exact note type it serves, the tile template, the hit effect and
/// how many of each are made before the song.
struct TileTypeDefinition {
    RhythmTile::ExternalModule::NoteType noteType = RhythmTile::ExternalModule::NoteType::Single;
    Orvak::Kit::GamePool::SinglePool<TileBase>::Template prefab;
    Orvak::Kit::GamePool::SinglePool<TileVFX>::Template vfxPrefab;
    int vfxCapacityPool = 0;
    int capacityPool = 0;
};

/// Dresses the rhythm engine's note roots with pooled tiles of the note's type, hands out the sorting orders that
/// keep later tiles behind earlier ones, and owns the hit-effect pools.
class ThemeViewModule final : public RhythmTile::Core::ModuleBeforeRhythmInitScriptableObject,
                              public RhythmTile::Core::IGetRootable,
                              public std::enable_shared_from_this<ThemeViewModule> {
public:
    using NoteType = RhythmTile::ExternalModule::NoteType;
    using NoteData = RhythmTile::ExternalModule::NoteData;
    using VfxTemplate = Orvak::Kit::GamePool::SinglePool<TileVFX>::Template;

    ThemeViewModule(std::vector<TileTypeDefinition> typeDefinitions, VfxTemplate swipeVFX, VfxTemplate swipeSmoothVFX);
    ~ThemeViewModule() override;

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override;
    void ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) override;
    void BindRoot(Engine::GameObject& root) override;
    Engine::Task<> Init(RhythmTile::Core::RhythmCore& rhythmCore) override;
    void Shutdown() override;

    /// One lower each call; the first of a run is -1.
    int GetNextOrderLayer() { return --_orderLayer; }
    /// An effect of the note's type, else of its fallback type, else null.
    TileVFX* GetVFX(const NoteData& note);
    TileVFX* GetVFXSwipe();
    TileVFX* GetSwipeSmoothVFX();
    /// The next note after `note` in chart order; in Duet only within the same lane zone (0-2, 3 and above).
    std::shared_ptr<NoteData> GetNextTileAtMode(const NoteData& note, GameMode mode) const;
    static bool IsSameLaneZoneByMode(int currentLane, int nextLane, GameMode mode);
    void ActivateAllTiles(bool activate);
    /// The tiles now on the board, in the order they were shown (live ones only).
    const std::vector<Engine::Handle<TileBase>>& TilesActiveds() const { return _tilesActiveds; }

    void OnViewShow(RhythmTile::Module::RootNode* root);
    void OnViewHide(RhythmTile::Module::RootNode* root);

private:
    /// Pool blocks of each size up to kStockedBlockBytes stocked when a chart is loaded.
    static constexpr std::size_t kStockedBlocks = 64;
    static constexpr std::size_t kStockedBlockBytes = 512;

    void InstallTile(TileBase& tile);
    void ClearPools();
    Engine::Task<> CreatePools(Engine::CancellationToken token);
    /// The place in `_poolTiles` of the pool that shows `note`: that of its type, else of its fallback type, else -1.
    int PoolIndexOf(const NoteData& note) const;
    /// Tops each tile pool up to the most tiles of its kind that the chart shows at once.
    void PrepareForChart(const RhythmTile::Core::RhythmCore& core);

    std::vector<TileTypeDefinition> _typeDefinitions;
    TileBase::ChartNeeds _chartNeeds;
    /// While a chart's warm-up fills a pool, what its new tiles are prepared for instead of `_chartNeeds`.
    const TileBase::ChartNeeds* _makingFor = nullptr;
    VfxTemplate _swipeVFX, _swipeSmoothVFX;
    RhythmTile::Core::InterfaceReference<RhythmTile::Module::ViewModule> _viewModule;
    RhythmTile::Core::InterfaceReference<IResolutionScale> _alignmentResolutionModule;
    RhythmTile::Core::InterfaceReference<IBoardGameLogic> _gameCoreLogic;
    std::weak_ptr<RhythmTile::Core::RhythmCore> _rhythmCore;
    Engine::Handle<Engine::GameObject> _poolRoot;
    int _orderLayer = 0;
    std::map<NoteType, std::unique_ptr<Orvak::Kit::GamePool::SinglePool<TileBase>>> _poolTiles;
    /// Each tile pool's place in `_poolTiles`, by its note type.
    std::map<NoteType, int> _poolIndex;
    std::map<NoteType, std::unique_ptr<Orvak::Kit::GamePool::SinglePool<TileVFX>>> _poolVFX;
    std::unique_ptr<Orvak::Kit::GamePool::SinglePool<TileVFX>> _poolSwipeVFX, _poolSwipeSmoothVFX;
    std::vector<Engine::Handle<TileBase>> _tilesActiveds;
    // Cleared pools stay until the next run's pools are made: their items are destroyed only at the end of the
    // step, and one that gives itself back meanwhile must still find its holder.
    std::vector<std::unique_ptr<Orvak::Kit::GamePool::SinglePool<TileBase>>> _retiredTilePools;
    std::vector<std::unique_ptr<Orvak::Kit::GamePool::SinglePool<TileVFX>>> _retiredVfxPools;
    Engine::Event<RhythmTile::Module::RootNode*>::Connection _showConnection = 0, _hideConnection = 0;
    Engine::Event<RhythmTile::Core::RhythmCore&>::Connection _preparedConnection = 0;
};

}  // namespace Cadenzo
