/*
 * Ties a note's tile view to its pooled root through a reference and the scene hierarchy, so that
 * moving the root carries the tile along.
 */
#include "rhythm/module/root_node.h"

#include "engine/scene/game_object.h"

namespace RhythmTile::Module {

void RootNode::LinkTileViewBase(IChildNode& tileViewBase) {
    Engine::Component& view = tileViewBase.ViewComponent();
    _childNodeView = Core::InterfaceReference<IChildNode>::Of(view);
    view.GetGameObject().SetParent(&GetGameObject(), false);
    view.GetTransform().SetLocalPosition({0, 0, 0});
}

IChildNode* RootNode::UnlinkTileViewBase() {
    // Read before the reset, which would lose it; nullptr if nothing is linked.
    IChildNode* view = _childNodeView.Value();
    _childNodeView.Reset();
    return view;
}

void RootNode::UpdatePosition(const glm::vec3& position) { GetTransform().SetPosition(position); }

}  // namespace RhythmTile::Module
