#pragma once

#include "engine/core/block_pool.h"
#include "engine/core/event.h"
#include "engine/graphics/color.h"
#include "engine/graphics/renderable.h"

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture;

enum class CurveType { Linear, Stepped, Smooth };

struct BoneData {
    std::string name;
    int parent = -1;                                           ///< index of a bone listed earlier, or -1
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  ///< pixels and degrees, y up
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  ///< empty: nothing shown
    Color color;
};

struct Attachment {
    std::string image;
    std::shared_ptr<Texture> texture;
    float x = 0, y = 0, rotation = 0, width = 0, height = 0;  ///< in the bone's space; the quad is centred here
};

/// A skeleton file: bones, slots in draw order, skins of attachments and animations. Animation values are
/// relative to the setup pose: rotations and translations add to it, scales multiply it.
class SkeletonData final {
public:
    /// Reads the JSON at `path`; the images lie beside it. nullptr and `error` when the file is unreadable or wrong.
    static std::shared_ptr<SkeletonData> Load(const std::string& path, std::string& error);
    /// Parses JSON text; images are looked up in `imageDir` (nothing is loaded when it is empty).
    static std::shared_ptr<SkeletonData> Parse(const std::string& json, const std::string& imageDir,
                                               std::string& error);

    struct Key {
        float t = 0;
        glm::vec2 value{0};  ///< rotate uses x
        Color color;
        std::string name;
        CurveType curve = CurveType::Linear;
    };
    struct BoneTimelines {
        int bone = 0;
        std::vector<Key> rotate, translate, scale;
    };
    struct SlotTimelines {
        int slot = 0;
        std::vector<Key> attachment, color;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimelines> bones;
        std::vector<SlotTimelines> slots;
    };

    glm::vec2 size{0};
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    /// skin -> slot index -> attachment name -> attachment
    std::map<std::string, std::map<int, std::map<std::string, Attachment>>> skins;
    std::map<std::string, Animation> animations;
    /// The skin and animation names in the file's order (the maps above are sorted by name).
    std::vector<std::string> skinOrder, animationOrder;

    /// Every skin name: those of skinOrder first, in their order, then any others of the map by name.
    std::vector<std::string> SkinNames() const;
    /// Every animation name, ordered like SkinNames.
    std::vector<std::string> AnimationNames() const;
    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    const Animation* FindAnimation(const std::string& name) const;
};

/// A posed instance of skeleton data.
class Skeleton final {
public:
    struct Bone {
        float x, y, rotation, scaleX, scaleY;
        glm::mat3 world{1};  ///< bone space to skeleton space (pixels)
    };
    struct Slot {
        std::string attachment;
        Color color;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    /// The whole figure's scale about its origin, applied over the root bones; -1 mirrors it on that axis.
    float scaleX = 1, scaleY = 1;
    const SkeletonData& Data() const { return *_data; }
    void SetToSetupPose();
    void UpdateWorldTransforms();
    /// "default" unless set; attachments missing from a named skin come from the default one.
    void SetSkin(std::string skin) { _skin = std::move(skin); }
    const Attachment* FindAttachment(int slot, const std::string& name) const;

    std::vector<Bone>& Bones() { return _bones; }
    const std::vector<Bone>& Bones() const { return _bones; }
    std::vector<Slot>& Slots() { return _slots; }
    const std::vector<Slot>& Slots() const { return _slots; }

    /// Poses with `animation` at `time`, blending `alpha` of the way from the current pose.
    void Apply(const SkeletonData::Animation& animation, float time, bool loop, float alpha);

    /// The four corners of `attachment` shown in `slot`, in skeleton space (pixels) as the slot's bone is posed, in
    /// the order of `kAttachmentUvs`.
    std::array<glm::vec2, 4> AttachmentCorners(std::size_t slot, const Attachment& attachment) const;
    /// The texture coordinates of an attachment's corners: the whole picture, upright.
    static constexpr std::array<glm::vec2, 4> kAttachmentUvs = {glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0),
                                                                glm::vec2(0, 0)};

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::string _skin = "default";
};

/// Animations playing on tracks (higher tracks apply over lower ones), with queued entries and crossfades.
class AnimationState final {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

    /// Starts `name` now on `track`, crossfading from what played there. False when there is no such animation.
    bool SetAnimation(int track, const std::string& name, bool loop);
    /// Queues `name` after the current entry ends (looping entries: after their current cycle) plus `delay` seconds.
    bool AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    /// Starts an empty entry now on `track`: what played there fades back to the setup pose over `mixDuration`
    /// seconds (at once for 0), and the track then plays nothing.
    bool SetEmptyAnimation(int track, float mixDuration);
    /// Queues an empty entry like AddAnimation; when it starts, the track fades out over `mixDuration` seconds.
    bool AddEmptyAnimation(int track, float mixDuration, float delay = 0);
    void ClearTrack(int track);
    /// Seconds of crossfade from one animation to another; `defaultMix` for pairs not set.
    void SetMix(const std::string& from, const std::string& to, float seconds) { _mixes[{from, to}] = seconds; }
    float defaultMix = 0;
    float timeScale = 1;

    void Update(float seconds);
    void Apply(Skeleton& skeleton) const;
    /// The animation playing on a track, or nullptr (also while an empty entry plays).
    const SkeletonData::Animation* Current(int track) const;
    float TrackTime(int track) const;

    /// Raised with the track and the animation's name each time a play-through ends.
    Event<int, const std::string&> Complete;

private:
    struct Entry {
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        float time = 0, delay = 0;
        float mixDuration = 0, mixTime = 0;
        // Every animation started makes an entry: the pool hands back the one the last start let go.
        static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
        static void operator delete(void* entry, std::size_t size) noexcept { BlockPool::Free(entry, size); }
    };
    struct Track {
        std::unique_ptr<Entry> current, previous;
        /// From the block pool: the first entry queued on a track in the middle of a song takes nothing from the heap.
        std::vector<Entry, PoolAllocator<Entry>> queue;
    };
    float MixFor(const Entry* from, const SkeletonData::Animation& to) const;
    void Begin(Track& track, Entry entry);
    Track* TrackAt(int track);
    /// The animation of an empty entry: no timelines, no length. Entries point at this one object.
    static const SkeletonData::Animation& Empty();
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    std::map<std::pair<std::string, std::string>, float> _mixes;
};

/// A posed skeleton and the animations that move it: what the world and the interface skeleton components share.
class SkeletonPlayer {
public:
    virtual ~SkeletonPlayer() = default;
    /// Shows `data` in its setup pose, with nothing playing and the skeleton's scale kept; null shows nothing.
    virtual void SetData(std::shared_ptr<const SkeletonData> data);
    Skeleton* GetSkeleton() { return _skeleton.get(); }
    AnimationState* GetState() { return _state.get(); }

protected:
    SkeletonPlayer() = default;
    /// Advances the animations by `seconds` and poses the skeleton.
    void Advance(float seconds);

    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
};

/// Draws a skeleton at its object, each attachment a textured quad; pixels per unit as for sprites.
class SkeletonRenderer final : public Renderable, public SkeletonPlayer {
public:
    float pixelsPerUnit = 100;

    void Collect(DrawList& list, const Camera& camera) override;

protected:
    void Update() override;

private:
    std::vector<Vertex> _vertices;
};

}  // namespace Engine
