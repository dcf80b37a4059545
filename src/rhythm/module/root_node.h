#pragma once

#include "engine/scene/component.h"
#include "kit/pools/pool_interfaces.h"
#include "rhythm/core/interface_reference.h"
#include "rhythm/external/note_data.h"

#include <memory>

namespace RhythmTile::Module {

/// A view that can hang under a note root (the tiles implement it).
class IChildNode {
public:
    virtual ~IChildNode() = default;
    virtual Engine::Component& ViewComponent() = 0;
};

/// The pooled root of a visible note: the tile view of the note hangs under it.
class RootNode final : public Engine::Component,
                       public Orvak::Kit::GamePool::IPoolCallbackReceiver,
                       public ExternalModule::IViewElement {
public:
    /// The note, or nullptr while pooled.
    const std::shared_ptr<ExternalModule::NoteData>& GetNoteData() const { return _noteData; }
    void Init(std::shared_ptr<ExternalModule::NoteData> noteData) { _noteData = std::move(noteData); }

    /// The linked view, or nullptr (also once it was destroyed).
    IChildNode* ChildNodeView() const { return _childNodeView.Value(); }
    /// Parents the view's object under this root at local position zero.
    void LinkTileViewBase(IChildNode& tileViewBase);
    /// Answers the linked view and forgets it; the view is not moved.
    IChildNode* UnlinkTileViewBase();

    void UpdatePosition(const glm::vec3& position) override;
    void OnItemProvied() override {}
    void OnItemReturned() override { _noteData.reset(); }

protected:
    void OnDestroy() override { _childNodeView.Reset(); }

private:
    Core::InterfaceReference<IChildNode> _childNodeView;
    std::shared_ptr<ExternalModule::NoteData> _noteData;
};

}  // namespace RhythmTile::Module
