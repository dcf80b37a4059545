#pragma once

#include "engine/core/life.h"
#include "engine/graphics/skeleton.h"
#include "engine/scene/game_object.h"
#include "kit/skeleton_viewer/spine_viewer.h"

namespace Toolkit::SpinePreviewer {

/// A viewer that drives the skeleton component `C` on its own object (the world renderer or the interface
/// graphic); the two differ only in the component and in how they are set up.
template <class C>
class SpineComponentViewer : public SpineViewer {
public:
    using SkeletonComponentType = C;

    /// The object's component; looked up when the field is empty.
    C* skeletonComponent() override {
        Engine::Handle<C>& field = ComponentField();
        if (!field) field = Engine::Handle<C>(GetGameObject().template GetComponent<C>());
        return field.Get();
    }
    Engine::AnimationState* currentAnimationState() override {
        C* component = skeletonComponent();
        return component ? component->GetState() : nullptr;
    }
    void UpdateSpineView() override {
        C* component = skeletonComponent();
        if (!component || !component->GetSkeleton() || !component->GetState()) return;
        component->GetState()->Apply(*component->GetSkeleton());
        component->GetSkeleton()->UpdateWorldTransforms();
    }
    /// Re-initialises the component with the viewer's own copy of `asset`, replacing what it showed.
    void ChangeSpineAsset(std::shared_ptr<const Engine::SkeletonData> asset) override {
        C* component = skeletonComponent();
        if (!component) return;
        component->SetData(MakePrivateCopy(asset));
        if (!_initialSkin.empty() && component->GetSkeleton()) {
            component->GetSkeleton()->SetSkin(_initialSkin);
            component->GetSkeleton()->SetToSetupPose();
        }
    }
    void SetInitalSkin(const std::string& skin) override { _initialSkin = skin; }

protected:
    /// The viewer's field that names the component.
    virtual Engine::Handle<C>& ComponentField() = 0;

private:
    std::string _initialSkin;
};

}  // namespace Toolkit::SpinePreviewer
