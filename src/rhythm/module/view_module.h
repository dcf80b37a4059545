#pragma once

#include "engine/core/event.h"
#include "kit/pools/single_pool.h"
#include "rhythm/core/module_bases.h"
#include "rhythm/module/game_state.h"
#include "rhythm/module/root_node.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace RhythmTile::Module {

class GameStateControlModule;

/// Gives every note inside the visible window a pooled, positioned root and moves the roots with the clock.
/// Listeners of OnViewShow hang the note's tile under the root; listeners of OnViewHide take it back.
class ViewModule final : public Core::ModuleBeforeRhythmInitScriptableObject,
                         public Core::ITickable,
                         public Core::IGetRootable {
public:
    using RootTemplate = Orvak::Kit::GamePool::SinglePool<RootNode>::Template;

    /// Roots made in advance at every Init.
    static constexpr int kWarmUp = 10;
    /// Views kept beyond the chart's peak of notes in view: a frame takes the notes coming into view before those
    /// leaving it, so for a moment it can show a few more.
    static constexpr int kFrameSlack = 2;

    /// `rootTemplate` builds one root under a parent; by default a bare object with a RootNode.
    explicit ViewModule(RootTemplate rootTemplate = {});
    ~ViewModule() override;

    /// A root was given to a note that entered the window.
    Engine::Event<RootNode*> OnViewShow;
    /// A note left the window; its root is already back in the pool (nullptr when it was destroyed meanwhile).
    Engine::Event<RootNode*> OnViewHide;
    /// The chart is placed for a run and the roots it needs at once are made; listeners make their own views ahead
    /// too, so that no note's arrival builds one in the middle of the song.
    Engine::Event<Core::RhythmCore&> OnViewsPrepared;

    const std::string& ModuleName() const override;
    const std::vector<std::string>* ModuleRegisterList() const override;
    void BindRoot(Engine::GameObject& root) override { _root = &root; }
    void ModuleRegister(std::string_view moduleName, const Core::ModuleReference& module) override;
    Engine::Task<> Init(Core::RhythmCore& rhythmCore) override;
    void Tick(float deltaTime) override { Reposition(); }
    void Shutdown() override;

    /// Sorts the notes into groups whose own peaks in view a listener needs (its pools of tiles, say): a note's group
    /// in [0, count), or -1 for none. The chart's peak and the groups' come from the same pass.
    void SetPeakGroups(std::function<int(const Core::RhythmNoteData&)> groupOf, std::size_t count) {
        _groupOf = std::move(groupOf);
        _groupCount = _groupOf ? count : 0;
    }
    /// From the chart last prepared: the most notes in view at once, and the same for each group.
    int PeakInView() const { return _peak; }
    std::span<const int> GroupPeaks() const { return _groupPeaks; }

    /// The notes that hold a root now.
    const std::vector<std::shared_ptr<ExternalModule::NoteData>>& ActiveNotes() const { return _notesActives; }

private:
    void OnInOutConerRect(Core::RhythmNoteData& note);
    void OnGameStateChanged(GameState state);
    void Reposition();
    glm::vec3 PositionOf(const ExternalModule::NoteData& note) const;

    RootTemplate _rootTemplate;
    std::unique_ptr<Orvak::Kit::GamePool::SinglePool<RootNode>> _tilePool;
    std::vector<std::shared_ptr<ExternalModule::NoteData>> _notesActives;
    Engine::Handle<Engine::GameObject> _root;
    Engine::Handle<Engine::GameObject> _poolRoot;
    Engine::Handle<Engine::GameObject> _activeTileRoot;
    std::weak_ptr<Core::RhythmCore> _rhythmCore;
    Engine::Event<Core::RhythmNoteData&>::Connection _windowConnection = 0;
    Core::InterfaceReference<GameStateControlModule> _gameStateControlModule;
    Engine::Event<GameState>::Connection _stateConnection = 0;
    std::function<int(const Core::RhythmNoteData&)> _groupOf;
    std::size_t _groupCount = 0;
    int _peak = 0;
    std::vector<int> _groupPeaks;
};

}  // namespace RhythmTile::Module
