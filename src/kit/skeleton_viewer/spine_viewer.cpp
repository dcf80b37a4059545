/*
 * Drives a skeleton component through the accessors a subclass supplies. SetFormEntry takes an
 * asset and hands its skeleton data to ChangeSpineAsset; Build clones a look into `_builder`,
 * combines its skins and loops its animation on track 0. The data is held twice: `_shownData` is
 * read for skins, setup slots and animations, while `_privateData` receives the combined skin, so
 * a look doesn't alter the data that was passed in. An asset has to be set before Build can do
 * anything. Playback by name looks the animation up in the shown data first and logs a miss.
 */
#include "kit/skeleton_viewer/spine_viewer.h"

#include "engine/core/log.h"
#include "engine/graphics/renderable.h"
#include "engine/graphics/skeleton.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/scene/game_object.h"

#include <cmath>

namespace Toolkit::SpinePreviewer {

namespace {
// Combined skins live beside the data's own skins under a name no skin file can clash with.
std::string CombinedSkinKey(const std::string& lookName) { return "@look:" + lookName; }
}  // namespace

const Engine::SkeletonData* SpineViewer::ShownData() { return _shownData.get(); }

// Keeps the given data as the read-only source and makes a separate copy for ApplySkins to write
// to. Null data clears both, after which ApplySkins returns without doing anything.
std::shared_ptr<Engine::SkeletonData> SpineViewer::MakePrivateCopy(
    const std::shared_ptr<const Engine::SkeletonData>& data) {
    _shownData = data;
    _privateData = data ? std::make_shared<Engine::SkeletonData>(*data) : nullptr;
    return _privateData;
}

void SpineViewer::SetFormEntry(std::shared_ptr<SpinePreviewAsset> asset) {
    if (!asset) return;
    if (!asset->SkeletonDataAsset()) {
        // Nothing to show: the viewer keeps what it had.
        Engine::Log::Error("Spine Preview Asset has no skeleton data: " + asset->Name());
        return;
    }
    // The asset is stored before ChangeSpineAsset runs, so an override already sees the new one.
    // `asset` is empty after the move, hence the read through the member.
    _spinePreviewAsset = std::move(asset);
    ChangeSpineAsset(_spinePreviewAsset->SkeletonDataAsset());
}

void SpineViewer::BuildDefault() { Build(_spinePreviewAsset ? &_spinePreviewAsset->DefaultBuilder() : nullptr); }

void SpineViewer::Build(const Builder* builder) {
    if (!_spinePreviewAsset) {
        Engine::Log::Error("Spine Preview Asset is NULL");
        return;
    }
    if (!builder) {
        Engine::Log::Error("Builder is NULL");
        return;
    }
    ApplyBuilder(*builder);
}

// UpdateSkin reads `_builder`, so the clone has to be in place first. Working on a clone keeps
// later AddSkin and RemoveSkin calls away from the asset's look. For a look named `hero` the clone
// is given the name `hero_clone`, which leads to the skin key `@look:hero_clone`.
void SpineViewer::ApplyBuilder(const Builder& setup) {
    _builder = setup.Clone(setup.builderName + "_clone");
    UpdateSkin();
    // With forcePlay false, changing to a look that uses the same animation leaves the one running
    // on track 0 uninterrupted.
    PlayAnimSpine(0, _builder->animation, true, false);
}

void SpineViewer::UpdateSkin() {
    if (!_builder) {
        Engine::Log::Error("Builder is NULL");
        return;
    }
    static const std::vector<std::string> none;
    // A look without a skin list counts as an empty one: the combined skin holds nothing and the
    // slots go back to their setup state.
    ApplySkins(_builder->builderName, _builder->Skins ? *_builder->Skins : none);
}

void SpineViewer::ApplySkins(const std::string& lookName, const std::vector<std::string>& skins) {
    const Engine::SkeletonData* data = ShownData();
    Engine::SkeletonPlayer* component = skeletonComponent();
    Engine::Skeleton* skeleton = component ? component->GetSkeleton() : nullptr;
    if (!data || !_privateData || !skeleton) return;
    std::map<int, std::map<std::string, Engine::Attachment>> combined;
    for (const std::string& name : skins) {
        if (name.empty()) {
            Engine::Log::Warning("skinName cannot be null.");
            continue;
        }
        auto found = data->skins.find(name);
        if (found == data->skins.end()) {
            Engine::Log::Warning("Could not found skin : " + name);
            continue;
        }
        // Later skins win, so the order of the list matters. If `body` and then `armor` both
        // define `torso` for slot 3, the one from `armor` is kept, while attachments that only
        // `body` has remain.
        for (const auto& [slot, attachments] : found->second)
            for (const auto& [attachmentName, attachment] : attachments)
                combined[slot].insert_or_assign(attachmentName, attachment);
    }
    const std::string key = CombinedSkinKey(lookName);
    // Applying the same look name again replaces its earlier entry, so editing one look doesn't
    // pile up skins. The entry has to exist before SetSkin asks for it by name.
    _privateData->skins.insert_or_assign(key, std::move(combined));
    skeleton->SetSkin(key);
    auto& slots = skeleton->Slots();
    // Slots can still carry an attachment or colour from the previous look or animation, so both
    // are reset from the setup data. The double bound keeps the loop inside the shorter list.
    for (std::size_t i = 0; i < slots.size() && i < data->slots.size(); ++i) {
        slots[i].attachment = data->slots[i].attachment;
        slots[i].color = data->slots[i].color;
    }
}

bool SpineViewer::AddSkin(const std::string& name) {
    // A viewer without a look starts from its own copy of the default, which stays as it is.
    if (!_builder) _builder = Builder::Default();
    if (!_builder->AddSkin(name)) return false;
    UpdateSkin();
    return true;
}

bool SpineViewer::RemoveSkin(const std::string& name) {
    if (!_builder || !_builder->RemoveSkin(name)) return false;
    UpdateSkin();
    return true;
}

std::pair<std::optional<SpineTrackEntry>, float> SpineViewer::PlayAnimSpine(int layer, const std::string& anm,
                                                                            bool loop, bool forcePlay) {
    if (anm.empty()) {
        Engine::Log::Warning("animationName cannot be null.");
        return {std::nullopt, 0};
    }
    Engine::AnimationState* state = currentAnimationState();
    if (!state) return {std::nullopt, 0};
    // An animation already current on this layer isn't restarted unless forced, even when `loop`
    // differs. The caller then gets none and 0, the same result as for a failure.
    if (!forcePlay && IsPlayingAnimationWithName(layer, anm)) return {std::nullopt, 0};
    const Engine::SkeletonData* data = ShownData();
    const Engine::SkeletonData::Animation* animation = data ? data->FindAnimation(anm) : nullptr;
    if (!animation || !state->SetAnimation(layer, anm, loop)) {
        Engine::Log::Warning("Could not found Animation by name : " + anm);
        return {std::nullopt, 0};
    }
    return {SpineTrackEntry{layer, anm, loop, 0, animation->duration}, animation->duration};
}

std::optional<SpineTrackEntry> SpineViewer::AddSequenceAnim(int layer, const std::string& anm, bool loop, float delay) {
    Engine::AnimationState* state = currentAnimationState();
    if (!state) return std::nullopt;
    const Engine::SkeletonData* data = ShownData();
    const Engine::SkeletonData::Animation* animation = data ? data->FindAnimation(anm) : nullptr;
    if (animation && state->AddAnimation(layer, anm, loop, delay))
        return SpineTrackEntry{layer, anm, loop, delay, animation->duration};
    Engine::Log::Error("Could not found Animation by name : " + anm);
    // An unknown name still queues an empty entry with the same delay and no fade. The caller can
    // recognise it by the empty `animation` and the duration of 0.
    return AddEmptySequenceAnim(layer, 0, delay);
}

std::optional<SpineTrackEntry> SpineViewer::AddEmptySequenceAnim(int layer, float mixDuration, float delay) {
    Engine::AnimationState* state = currentAnimationState();
    if (!state || !state->AddEmptyAnimation(layer, mixDuration, delay)) return std::nullopt;
    return SpineTrackEntry{layer, "", false, delay, 0};
}

std::optional<SpineTrackEntry> SpineViewer::SetEmptyAnimation(int layer, float mixDuration) {
    Engine::AnimationState* state = currentAnimationState();
    if (!state || !state->SetEmptyAnimation(layer, mixDuration)) return std::nullopt;
    return SpineTrackEntry{layer, "", false, 0, 0};
}

void SpineViewer::PlaySequence(const std::string& name) {
    const SpineAnimSequence* sequence = _spinePreviewAsset ? _spinePreviewAsset->GetAnimSequence(name) : nullptr;
    if (!sequence) {
        Engine::Log::Error("Sequence not found: " + name);
        return;
    }
    if (sequence->tracks.empty()) {
        Engine::Log::Warning("Sequence has no tracks: " + name);
        return;
    }
    const SpineAnimTrack& first = sequence->tracks.front();
    // The first track is played at once, unless it is already current, and the others are queued
    // on their own layers. With idle, walk and run on layer 0, idle plays now and walk and run
    // line up behind it.
    PlayAnimSpine(first.layer, first.animation, first.loop, false);
    for (std::size_t i = 1; i < sequence->tracks.size(); ++i) {
        const SpineAnimTrack& t = sequence->tracks[i];
        AddSequenceAnim(t.layer, t.animation, t.loop, t.delay);
    }
}

void SpineViewer::SetTimeScaleAnimation(float timeScale) {
    if (Engine::AnimationState* state = currentAnimationState()) state->timeScale = timeScale;
}

float SpineViewer::GetAnimationDuration(const std::string& name) {
    if (!currentAnimationState()) return 0;
    const Engine::SkeletonData* data = ShownData();
    const Engine::SkeletonData::Animation* animation = data ? data->FindAnimation(name) : nullptr;
    if (!animation) {
        Engine::Log::Error("Animation not found: " + name);
        return 0;
    }
    return animation->duration;
}

bool SpineViewer::IsPlayingAnimation(int track) {
    Engine::AnimationState* state = currentAnimationState();
    return state && state->Current(track);
}

bool SpineViewer::IsPlayingAnimationWithName(int track, const std::string& name) {
    Engine::AnimationState* state = currentAnimationState();
    const Engine::SkeletonData::Animation* current = state ? state->Current(track) : nullptr;
    return current && current->name == name;
}

std::string SpineViewer::GetCurrentAnimationName(int track) {
    Engine::AnimationState* state = currentAnimationState();
    const Engine::SkeletonData::Animation* current = state ? state->Current(track) : nullptr;
    return current ? current->name : std::string();
}

// Unlike GetAnimationDuration, this doesn't log a miss, so it suits probing for optional names.
bool SpineViewer::IsAnimationExist(const std::string& name) {
    const Engine::SkeletonData* data = ShownData();
    return currentAnimationState() && data && data->FindAnimation(name);
}

void SpineViewer::Flip(bool flipX, bool flipY) {
    Engine::SkeletonPlayer* component = skeletonComponent();
    Engine::Skeleton* skeleton = component ? component->GetSkeleton() : nullptr;
    if (!skeleton) return;
    // The scale is overwritten, not multiplied: Flip(true, false) gives -1 and 1 however often it
    // is called, and any other scale is lost. The world transforms are recomputed here because
    // they depend on it.
    skeleton->scaleX = flipX ? -1.0f : 1.0f;
    skeleton->scaleY = flipY ? -1.0f : 1.0f;
    skeleton->UpdateWorldTransforms();
}

namespace {
// Logs the missing renderer for the sorting methods, so they only test for nullptr and fall back
// to empty text, 0 or no change.
Engine::Renderable* RendererOf(Engine::GameObject& object) {
    Engine::Renderable* renderer = object.GetComponent<Engine::Renderable>();
    if (!renderer) Engine::Log::Error("Renderer is not found");
    return renderer;
}
}  // namespace

std::string SpineViewer::GetSortingLayer() {
    Engine::Renderable* r = RendererOf(GetGameObject());
    return r ? Engine::SortingLayers::NameOf(r->SortingLayer()) : std::string();
}
int SpineViewer::GetSortingOrder() {
    Engine::Renderable* r = RendererOf(GetGameObject());
    return r ? r->SortingOrder() : 0;
}
void SpineViewer::SetSortingLayer(const std::string& name) {
    Engine::Renderable* r = RendererOf(GetGameObject());
    if (!r) return;
    if (const std::optional<int> layer = Engine::SortingLayers::IdOf(name))
        r->SetSortingLayer(*layer);
    else
        Engine::Log::Error("Sorting layer is not found: " + name);
}
void SpineViewer::SetSortingOrder(int order) {
    if (Engine::Renderable* r = RendererOf(GetGameObject())) r->SetSortingOrder(order);
}

}  // namespace Toolkit::SpinePreviewer
