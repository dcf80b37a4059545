#pragma once

#include "engine/scene/component.h"
#include "kit/skeleton_viewer/builder.h"
#include "kit/skeleton_viewer/spine_preview_asset.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Engine {
class AnimationState;
class SkeletonData;
class SkeletonPlayer;
}  // namespace Engine

namespace Toolkit::SpinePreviewer {

/// What a viewer reports of an animation it started or queued.
struct SpineTrackEntry {
    int track = 0;
    /// Empty for an empty animation.
    std::string animation;
    bool loop = false;
    float delay = 0;
    /// Seconds.
    float duration = 0;
};

/// Shows a character of a preview asset: builds its look from skins, plays animations by name on numbered tracks,
/// queues sequences, flips it and reads or changes its draw order. Every missing piece is logged and the operation
/// does nothing or gives its empty result.
class SpineViewer : public Engine::Component {
public:
    /// A look kept as a set of skin names (defined with the samples; nothing in the game uses it).
    class SkinByForm;

    const std::shared_ptr<SpinePreviewAsset>& CurrentSpinePreviewAsset() const { return _spinePreviewAsset; }
    /// The current look (a private copy after any Build), or nullptr.
    const Builder* GetBuilder() const { return _builder ? &*_builder : nullptr; }
    /// Build the default look when the object is created (world viewers).
    bool _buildOnAwake = false;

    /// The skeleton component the viewer drives, or nullptr.
    virtual Engine::SkeletonPlayer* skeletonComponent() = 0;
    virtual Engine::AnimationState* currentAnimationState() = 0;
    /// Brings the pose up to date at once.
    virtual void UpdateSpineView() = 0;
    /// Shows another skeleton, replacing what the component showed.
    virtual void ChangeSpineAsset(std::shared_ptr<const Engine::SkeletonData> asset) = 0;
    /// The skin the component starts with when it is (re)initialised.
    virtual void SetInitalSkin(const std::string& skin) = 0;
    virtual void ApplyBuilder(const Builder& setup);
    virtual void UpdateSkin();

    /// An absent asset is ignored.
    void SetFormEntry(std::shared_ptr<SpinePreviewAsset> asset);
    void BuildDefault();
    void Build(const Builder* builder);
    void Rebuild() { UpdateSkin(); }
    /// Combines `skins`, in order, into one skin named after `lookName`, which the skeleton takes, and returns
    /// every slot to its setup pose. Empty and unknown names are logged and skipped.
    void ApplySkins(const std::string& lookName, const std::vector<std::string>& skins);
    /// Adds a skin to the look; a viewer without a look starts from its own copy of the default one.
    bool AddSkin(const std::string& name);
    bool RemoveSkin(const std::string& name);

    /// The entry and the animation's duration in seconds, or none and 0.
    std::pair<std::optional<SpineTrackEntry>, float> PlayAnimSpine(int layer, const std::string& anm, bool loop,
                                                                   bool forcePlay);
    std::optional<SpineTrackEntry> AddSequenceAnim(int layer, const std::string& anm, bool loop, float delay);
    /// Queues an empty entry that fades the track out over `mixDuration` seconds once it starts.
    std::optional<SpineTrackEntry> AddEmptySequenceAnim(int layer, float mixDuration, float delay);
    /// Fades the track out now over `mixDuration` seconds.
    std::optional<SpineTrackEntry> SetEmptyAnimation(int layer, float mixDuration);
    void PlaySequence(const std::string& name);
    void SetTimeScaleAnimation(float timeScale);
    float GetAnimationDuration(const std::string& name);
    bool IsPlayingAnimation(int track);
    bool IsPlayingAnimationWithName(int track, const std::string& name);
    std::string GetCurrentAnimationName(int track);
    bool IsAnimationExist(const std::string& name);
    /// Sets (not toggles) the mirroring on each axis.
    void Flip(bool flipX, bool flipY);
    /// The name of the renderer's draw layer (empty text for a layer without a name or without a renderer).
    std::string GetSortingLayer();
    int GetSortingOrder();
    /// Moves the renderer to the named draw layer; an unknown name is logged and leaves it where it is.
    void SetSortingLayer(const std::string& name);
    void SetSortingOrder(int order);

protected:
    /// The skeleton data shown, as given to ChangeSpineAsset.
    const Engine::SkeletonData* ShownData();
    /// The viewer's own copy of the shown data, which holds the combined skin of the look.
    std::shared_ptr<Engine::SkeletonData> MakePrivateCopy(const std::shared_ptr<const Engine::SkeletonData>& data);

    std::shared_ptr<SpinePreviewAsset> _spinePreviewAsset;
    std::optional<Builder> _builder;
    std::shared_ptr<const Engine::SkeletonData> _shownData;
    std::shared_ptr<Engine::SkeletonData> _privateData;
};

}  // namespace Toolkit::SpinePreviewer
