/*
 * Turns the core's window events into pooled roots on screen. A note entering the window takes a
 * root from the pool, is placed and joins the active list; a note leaving gives the root back.
 * Each tick places the active roots again from the core's lane and time mapping. When the state
 * becomes Inited, the pool and lists are grown to the chart's peak. ModuleRegister supplies the
 * state event, while Init connects the window event and builds the pool.
 */
#include "rhythm/module/view_module.h"

#include "engine/scene/game_object.h"
#include "rhythm/core/rhythm_core.h"
#include "rhythm/module/game_state_control_module.h"

#include <algorithm>

namespace RhythmTile::Module {

using ExternalModule::NoteData;

ViewModule::ViewModule(RootTemplate rootTemplate) : _rootTemplate(std::move(rootTemplate)) {
    if (!_rootTemplate)
        _rootTemplate = [](Engine::GameObject& parent) -> RootNode& {
            Engine::GameObject& object = parent.CreateChild("RootNode");
            object.ReserveChildren(1);  // the tile it will carry
            return object.AddComponent<RootNode>();
        };
}

ViewModule::~ViewModule() = default;

const std::string& ViewModule::ModuleName() const {
    static const std::string name = "ViewModule";
    return name;
}

const std::vector<std::string>* ViewModule::ModuleRegisterList() const {
    // Static because callers receive a pointer to it.
    static const std::vector<std::string> names{"GameStateControlModule"};
    return &names;
}

void ViewModule::ModuleRegister(std::string_view moduleName, const Core::ModuleReference& module) {
    if (moduleName != "GameStateControlModule") return;
    // A connection id belongs to the event that issued it, so the old module is unsubscribed
    // before its reference is replaced; otherwise one change could reach this object twice.
    if (auto* old = _gameStateControlModule.Value(); old && _stateConnection)
        old->OnGameStateChanged.Remove(_stateConnection);
    _stateConnection = 0;
    _gameStateControlModule = module.As<GameStateControlModule>();
    if (auto* state = _gameStateControlModule.Value())
        _stateConnection = state->OnGameStateChanged.Add([this](GameState s) { OnGameStateChanged(s); });
}

Engine::Task<> ViewModule::Init(Core::RhythmCore& rhythmCore) {
    _rhythmCore = rhythmCore.weak_from_this();
    _notesActives.clear();
    if (auto* root = _root.Get()) {
        Engine::GameObject& pools = root->CreateChild("Pools");
        pools.GetTransform().SetLocalPosition({0, 0, 0});
        Engine::GameObject& active = root->CreateChild("ActiveViews");
        active.GetTransform().SetLocalPosition({0, 0, 0});
        _poolRoot = &pools;
        _activeTileRoot = &active;
    }
    if (_tilePool) _tilePool->Clear();
    _tilePool = std::make_unique<Orvak::Kit::GamePool::SinglePool<RootNode>>(_rootTemplate, _poolRoot.Get());
    if (_poolRoot) _tilePool->Wramup(kWarmUp);
    // A repeated Init would otherwise leave two handlers, and each entering note would take two
    // roots.
    if (_windowConnection) rhythmCore.OnInOutConerRect.Remove(_windowConnection);
    _windowConnection = rhythmCore.OnInOutConerRect.Add([this](Core::RhythmNoteData& n) { OnInOutConerRect(n); });
    SetInited(true);
    return Engine::Task<>::Completed();
}

glm::vec3 ViewModule::PositionOf(const NoteData& note) const {
    glm::vec3 position{0};
    auto core = _rhythmCore.lock();
    if (!core) return position;
    const glm::vec3 offset = _root ? _root->GetTransform().Position() : glm::vec3(0);
    core->TryGetPositionByLaneATime(note.LaneIndex(), note.TimeAppears(), offset, position);
    return position;
}

void ViewModule::OnInOutConerRect(Core::RhythmNoteData& data) {
    auto note = std::dynamic_pointer_cast<NoteData>(data.shared_from_this());
    if (!note) return;
    if (data.IsInConerRect()) {
        RootNode* root = _tilePool ? _tilePool->Get() : nullptr;
        // Without a root the note stays out of the active list and no show event is raised.
        if (!root) return;
        root->Init(note);
        if (auto* active = _activeTileRoot.Get()) root->GetGameObject().SetParent(active, false);
        root->GetGameObject().SetActive(true);
        // Comes after the parenting, because UpdatePosition sets a world position and a later
        // change of parent could shift it.
        root->UpdatePosition(PositionOf(*note));
        note->AddView(Core::InterfaceReference<ExternalModule::IViewElement>::Of(*root));
        _notesActives.push_back(note);
        // Raised last: listeners find the root placed, holding its note, and the note already in
        // ActiveNotes.
        OnViewShow.Invoke(root);
    } else {
        auto view = note->RemoveView();
        // A view that is gone gives nullptr here; the release is then skipped, but the note still
        // leaves the list and listeners are still told.
        auto* root = dynamic_cast<RootNode*>(view.Value());
        if (root && _tilePool) _tilePool->Release(root);
        std::erase(_notesActives, note);
        OnViewHide.Invoke(root);
    }
}

void ViewModule::OnGameStateChanged(GameState state) {
    if (state != GameState::Inited) return;
    Reposition();
    if (auto core = _rhythmCore.lock()) {
        // Sized and zeroed before the pass, which gets one slot per group; empty when no grouping
        // is set.
        _groupPeaks.assign(_groupCount, 0);
        const int peak = _peak = core->PeakNotesInView(_groupOf, _groupPeaks);
        // A peak of 7 keeps the minimum of 10 roots, since 7 + 2 is less; a peak of 14 asks for
        // 16.
        if (_tilePool && _poolRoot) _tilePool->Wramup(std::max(kWarmUp, peak + kFrameSlack));
        const std::size_t shown = static_cast<std::size_t>(peak) + kFrameSlack;
        _notesActives.reserve(shown);
        if (auto* active = _activeTileRoot.Get()) active->ReserveChildren(shown);
        OnViewsPrepared.Invoke(*core);
    }
}

void ViewModule::Reposition() {
    for (const auto& note : _notesActives)
        if (auto* view = note->TileView().Value()) view->UpdatePosition(PositionOf(*note));
}

void ViewModule::Shutdown() {
    // The pool is cleared first, then both subscriptions are dropped, as their handlers capture
    // this object.
    if (_tilePool) _tilePool->Clear();
    _tilePool.reset();
    if (auto core = _rhythmCore.lock(); core && _windowConnection) core->OnInOutConerRect.Remove(_windowConnection);
    _windowConnection = 0;
    if (auto* state = _gameStateControlModule.Value(); state && _stateConnection)
        state->OnGameStateChanged.Remove(_stateConnection);
    _stateConnection = 0;
    _notesActives.clear();
}

}  // namespace RhythmTile::Module
