#include "game/board/theme_view_module.h"

#include "engine/core/block_pool.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "rhythm/core/rhythm_core.h"

#include <algorithm>

namespace Cadenzo {

using Orvak::Kit::GamePool::SinglePool;
using RhythmTile::Module::RootNode;

ThemeViewModule::ThemeViewModule(std::vector<TileTypeDefinition> typeDefinitions, VfxTemplate swipeVFX,
                                 VfxTemplate swipeSmoothVFX)
    : _typeDefinitions(std::move(typeDefinitions)),
      _swipeVFX(std::move(swipeVFX)),
      _swipeSmoothVFX(std::move(swipeSmoothVFX)) {}

ThemeViewModule::~ThemeViewModule() { Shutdown(); }

const std::string& ThemeViewModule::ModuleName() const {
    static const std::string name = "ThemeViewModule";
    return name;
}

const std::vector<std::string>* ThemeViewModule::ModuleRegisterList() const {
    static const std::vector<std::string> names{"PlayerInputModule", "ViewModule", "AlignResolutionModule",
                                                "GameCoreLogic"};
    return &names;
}

void ThemeViewModule::ModuleRegister(std::string_view moduleName, const RhythmTile::Core::ModuleReference& module) {
    if (moduleName == "ViewModule")
        _viewModule = module.As<RhythmTile::Module::ViewModule>();
    else if (moduleName == "AlignResolutionModule")
        _alignmentResolutionModule = module.As<IResolutionScale>();
    else if (moduleName == "GameCoreLogic")
        _gameCoreLogic = module.As<IBoardGameLogic>();
}

void ThemeViewModule::BindRoot(Engine::GameObject& root) {
    Engine::Log::Info("Bind");
    // Idle items wait inactive under it; effects handed out play under it, so it stays active itself.
    _poolRoot = &root.CreateChild("ThemePools");
}

Engine::Task<> ThemeViewModule::Init(RhythmTile::Core::RhythmCore& rhythmCore) {
    _rhythmCore = rhythmCore.weak_from_this();
    if (auto* view = _viewModule.Value()) {
        view->OnViewShow.Remove(_showConnection);
        view->OnViewHide.Remove(_hideConnection);
        _showConnection = view->OnViewShow.Add([this](RootNode* r) { OnViewShow(r); });
        _hideConnection = view->OnViewHide.Add([this](RootNode* r) { OnViewHide(r); });
        view->OnViewsPrepared.Remove(_preparedConnection);
        _preparedConnection =
            view->OnViewsPrepared.Add([this](RhythmTile::Core::RhythmCore& core) { PrepareForChart(core); });
    }
    _orderLayer = 0;
    _tilesActiveds.clear();
    co_await CreatePools(ShutdownCancellationToken());
    SetInited(true);
}

void ThemeViewModule::InstallTile(TileBase& tile) {
    tile.Install(_rhythmCore, weak_from_this(), _alignmentResolutionModule.WeakCopy(), _gameCoreLogic.WeakCopy());
}

Engine::Task<> ThemeViewModule::CreatePools(Engine::CancellationToken token) {
    while (!_poolRoot) co_await Engine::NextFrame(token);
    ClearPools();
    _chartNeeds = {};
    _retiredTilePools.clear();
    _retiredVfxPools.clear();
    Engine::GameObject* root = _poolRoot.Get();
    for (const TileTypeDefinition& definition : _typeDefinitions) {
        if (!definition.prefab) continue;
        // The template builds the tile; every instance is installed before it joins the pool.
        auto prefab = [this, build = definition.prefab](Engine::GameObject& parent) -> TileBase& {
            TileBase& tile = build(parent);
            InstallTile(tile);
            tile.PrepareForUse(_makingFor ? *_makingFor : _chartNeeds);
            return tile;
        };
        auto pool = std::make_unique<SinglePool<TileBase>>(prefab, root);
        pool->Wramup(definition.capacityPool);
        _poolTiles[definition.noteType] = std::move(pool);
    }
    for (const TileTypeDefinition& definition : _typeDefinitions) {
        if (!definition.vfxPrefab) continue;
        auto pool = std::make_unique<SinglePool<TileVFX>>(definition.vfxPrefab, root);
        pool->Wramup(definition.vfxCapacityPool);
        _poolVFX[definition.noteType] = std::move(pool);
    }
    for (const auto& [type, pool] : _poolTiles) _poolIndex.emplace(type, static_cast<int>(_poolIndex.size()));
    if (auto* view = _viewModule.Value())
        view->SetPeakGroups(
            [this](const RhythmTile::Core::RhythmNoteData& data) {
                const auto* note = dynamic_cast<const NoteData*>(&data);
                return note ? PoolIndexOf(*note) : -1;
            },
            _poolIndex.size());
    if (_swipeVFX) {
        _poolSwipeVFX = std::make_unique<SinglePool<TileVFX>>(_swipeVFX, root);
        _poolSwipeVFX->Wramup(2);
    }
    if (_swipeSmoothVFX) {
        _poolSwipeSmoothVFX = std::make_unique<SinglePool<TileVFX>>(_swipeSmoothVFX, root);
        _poolSwipeSmoothVFX->Wramup(2);
    }
}

int ThemeViewModule::PoolIndexOf(const NoteData& note) const {
    // As OnViewShow picks them: the pool of the note's type, else that of its fallback type.
    auto it = _poolIndex.find(note.GetNoteType());
    if (it == _poolIndex.end()) it = _poolIndex.find(note.FallbackType());
    return it == _poolIndex.end() ? -1 : it->second;
}

void ThemeViewModule::PrepareForChart(const RhythmTile::Core::RhythmCore& core) {
    std::vector<SinglePool<TileBase>*> pools;
    pools.reserve(_poolTiles.size());
    for (auto& [type, pool] : _poolTiles) pools.push_back(pool.get());
    // What the notes ask of a tile, for each pool and for the whole chart (tiles a pool makes later get the latter).
    auto gather = [](TileBase::ChartNeeds& needs, NoteData& note) {
        needs.pathPoints = std::max(needs.pathPoints, note.ChildNotes().size() + 1);
        needs.bonusTimes = std::max(needs.bonusTimes, note.BonusTime().size());
        if (!note.ChildNotes().empty() &&
            (!needs.longestPath || note.ChildNotes().size() > needs.longestPath->ChildNotes().size()))
            needs.longestPath = std::static_pointer_cast<NoteData>(note.shared_from_this());
    };
    std::vector<TileBase::ChartNeeds> poolNeeds(pools.size());
    std::vector<std::vector<NoteData*>> poolPaths(pools.size());
    _chartNeeds = {};
    for (int i = 0; i < core.Notes().Count(); ++i)
        if (auto* note = dynamic_cast<NoteData*>(core.GetNoteAt(i))) {
            gather(_chartNeeds, *note);
            if (const int pool = PoolIndexOf(*note); pool >= 0) {
                const auto at = static_cast<std::size_t>(pool);
                gather(poolNeeds[at], *note);
                if (!note->ChildNotes().empty()) poolPaths[at].push_back(note);
            }
        }
    // The view module worked the peaks out, the whole chart's and each pool's, as it placed the chart.
    const RhythmTile::Module::ViewModule* view = _viewModule.Value();
    const std::span<const int> peaks = view ? view->GroupPeaks() : std::span<const int>();
    for (std::size_t i = 0; i < pools.size(); ++i) {
        SinglePool<TileBase>& pool = *pools[i];
        TileBase::ChartNeeds& needs = poolNeeds[i];
        const int poolPeak = i < peaks.size() ? peaks[i] : 0;
        auto warmUp = [&](int count) {
            _makingFor = &needs;
            pool.Wramup(count);
            _makingFor = nullptr;
        };
        auto firstTile = [&pool] {
            TileBase* first = nullptr;
            pool.ForEachItem([&first](TileBase& tile) {
                if (!first) first = &tile;
            });
            return first;
        };
        // A pool with no tile yet makes one for its notes as far as they are known, to measure with.
        const bool fresh = !firstTile() && poolPeak > 0;
        if (fresh) warmUp(1);
        // Corners and long runs take room too, so one tile of the pool lays each path and the largest is kept.
        std::size_t largest = 0;
        if (TileBase* measurer = firstTile())
            for (NoteData* note : poolPaths[i])
                if (const std::size_t size = measurer->PathSize(*note); size > largest) {
                    largest = size;
                    needs.longestPath = std::static_pointer_cast<NoteData>(note->shared_from_this());
                }
        // Tiles made before the chart was known are prepared for the pool's notes, and the warm-up makes the rest
        // for them: once each. A fresh pool's measurer was made for them and has laid every path since.
        if (!fresh) pool.ForEachItem([&needs](TileBase& tile) { tile.PrepareForUse(needs); });
        if (poolPeak > 0) warmUp(poolPeak);
    }
    const int peak = view ? view->PeakInView() : 0;
    _tilesActiveds.reserve(static_cast<std::size_t>(peak) + RhythmTile::Module::ViewModule::kFrameSlack);
    // The effects, waits and tweens a song starts take small blocks from the pool; a stock of each small size made
    // now keeps the first of them off the heap in the middle of the song.
    for (std::size_t size = Engine::BlockPool::GRAIN; size <= kStockedBlockBytes; size += Engine::BlockPool::GRAIN)
        Engine::BlockPool::Reserve(size, kStockedBlocks);
    // Every pooled tile may be shown at once, and the scene's list of running parts has room for it.
    if (Engine::GameObject* root = _poolRoot.Get()) root->GetScene().ReserveRunning();
}

TileVFX* ThemeViewModule::GetVFX(const NoteData& note) {
    auto it = _poolVFX.find(note.GetNoteType());
    if (it == _poolVFX.end()) it = _poolVFX.find(note.FallbackType());
    return it == _poolVFX.end() ? nullptr : it->second->Get();
}

TileVFX* ThemeViewModule::GetVFXSwipe() { return _poolSwipeVFX ? _poolSwipeVFX->Get() : nullptr; }

TileVFX* ThemeViewModule::GetSwipeSmoothVFX() { return _poolSwipeSmoothVFX ? _poolSwipeSmoothVFX->Get() : nullptr; }

bool ThemeViewModule::IsSameLaneZoneByMode(int currentLane, int nextLane, GameMode mode) {
    if (mode != GameMode::Duet) return true;
    return (currentLane <= 2) == (nextLane <= 2);
}

std::shared_ptr<ThemeViewModule::NoteData> ThemeViewModule::GetNextTileAtMode(const NoteData& note,
                                                                              GameMode mode) const {
    auto core = _rhythmCore.lock();
    if (!core) return nullptr;
    // A note's 1-based index addresses the next note of the collection; the last note has none after it, which is
    // no error.
    for (int i = note.Index(); i < core->Notes().Count(); ++i) {
        auto* next = dynamic_cast<NoteData*>(core->GetNoteAt(i));
        if (!next) return nullptr;
        if (IsSameLaneZoneByMode(note.LaneIndex(), next->LaneIndex(), mode))
            return std::static_pointer_cast<NoteData>(next->shared_from_this());
    }
    return nullptr;
}

void ThemeViewModule::ActivateAllTiles(bool activate) {
    for (const auto& tile : _tilesActiveds)
        if (TileBase* t = tile.Get()) t->GetGameObject().SetActive(activate);
}

void ThemeViewModule::OnViewShow(RootNode* root) {
    if (!root) return;
    const std::shared_ptr<NoteData>& note = root->GetNoteData();
    if (!note || note->IsNoteCompleted()) return;
    auto it = _poolTiles.find(note->GetNoteType());
    if (it == _poolTiles.end()) {
        const std::string missing = "Can't find pool for note type " + Engine::EnumToString(note->GetNoteType());
        Engine::Log::Error(missing);
        it = _poolTiles.find(note->FallbackType());
        if (it == _poolTiles.end()) {
            Engine::Log::Error(missing);
            return;
        }
    }
    TileBase* tile = it->second->Get();
    if (!tile) return;
    InstallTile(*tile);
    root->LinkTileViewBase(*tile);
    tile->GetGameObject().SetActive(true);
    tile->Init(note);
    _tilesActiveds.emplace_back(tile);
}

void ThemeViewModule::OnViewHide(RootNode* root) {
    if (!root) return;
    auto* tile = dynamic_cast<TileBase*>(root->UnlinkTileViewBase());
    if (!tile) return;
    std::erase_if(_tilesActiveds, [&](const Engine::Handle<TileBase>& h) { return !h || h.Get() == tile; });
    tile->ReleaseMe();
}

void ThemeViewModule::ClearPools() {
    for (auto& [type, pool] : _poolTiles) {
        pool->Clear();
        _retiredTilePools.push_back(std::move(pool));
    }
    for (auto& [type, pool] : _poolVFX) {
        pool->Clear();
        _retiredVfxPools.push_back(std::move(pool));
    }
    _poolTiles.clear();
    _poolIndex.clear();
    if (auto* view = _viewModule.Value()) view->SetPeakGroups({}, 0);
    _poolVFX.clear();
    for (auto* pool : {&_poolSwipeVFX, &_poolSwipeSmoothVFX})
        if (*pool) {
            (*pool)->Clear();
            _retiredVfxPools.push_back(std::move(*pool));
        }
}

void ThemeViewModule::Shutdown() {
    // May run twice, and without Init.
    if (auto* view = _viewModule.Value()) {
        view->OnViewShow.Remove(_showConnection);
        view->OnViewHide.Remove(_hideConnection);
        view->OnViewsPrepared.Remove(_preparedConnection);
    }
    _showConnection = _hideConnection = _preparedConnection = 0;
    ClearPools();
    _chartNeeds = {};
    _tilesActiveds.clear();
}

}  // namespace Cadenzo
