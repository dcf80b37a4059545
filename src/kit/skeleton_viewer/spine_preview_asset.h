/*
 * Holds the data of one previewed character: shared skeleton data, a default look, and sequences
 * made of timed track entries. The asset keeps its own copy of the look and owns its sequences,
 * while the skeleton data is shared and read-only. Sequences are reached by name or by index, and
 * the two sequence records list their fields for the engine's mapping.
 */
#pragma once

#include "kit/skeleton_viewer/builder.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
// A declaration is enough here, since the asset only holds a shared pointer to the data.
class SkeletonData;
}

namespace Toolkit::SpinePreviewer {

// One animation to play on a track; a sequence lists several, on the same or different layers.
struct SpineAnimTrack {
    std::string animation;
    /// The track index.
    int layer = 0;
    bool loop = false;
    /// Seconds after the previous entry on the track.
    float delay = 0;

    // The quoted names are the keys of the stored form, so renaming one stops older data from
    // filling that member.
    static constexpr auto Fields() {
        using T = SpineAnimTrack;
        using Engine::Field;
        return Engine::Fields(Field("animation", &T::animation), Field("layer", &T::layer), Field("loop", &T::loop),
                              Field("delay", &T::delay));
    }
};

struct SpineAnimSequence {
    std::string name;
    std::vector<SpineAnimTrack> tracks;

    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::Fields(Field("name", &SpineAnimSequence::name), Field("tracks", &SpineAnimSequence::tracks));
    }
};

/// A character: its skeleton data, its default look and its named animation sequences.
class SpinePreviewAsset final {
public:
    // The look is copied under the name it came with; only SetDefaultBuilder renames it to
    // "default". The skeleton data may be null, as nothing here checks it.
    SpinePreviewAsset(std::string name, std::shared_ptr<const Engine::SkeletonData> skeletonDataAsset,
                      Builder defaultBuilder = Builder::Default())
        : _name(std::move(name)),
          _skeletonDataAsset(std::move(skeletonDataAsset)),
          _defaultBuilder(std::move(defaultBuilder)) {}

    const std::string& Name() const { return _name; }
    const std::shared_ptr<const Engine::SkeletonData>& SkeletonDataAsset() const { return _skeletonDataAsset; }
    const Builder& DefaultBuilder() const { return _defaultBuilder; }
    const std::vector<SpineAnimSequence>& AnimSequences() const { return _animSequences; }

    /// Stores a copy named "default".
    void SetDefaultBuilder(const Builder& builder) { _defaultBuilder = builder.Clone("default"); }
    /// The first sequence with exactly this name, or nullptr.
    const SpineAnimSequence* GetAnimSequence(const std::string& name) const;
    // Names are not checked: a second "idle" is stored, but GetAnimSequence keeps returning the
    // first. Adding may move the list's storage, so pointers from GetAnimSequence should not be
    // kept across this call.
    void AddAnimSequence(SpineAnimSequence sequence) { _animSequences.push_back(std::move(sequence)); }
    void DeleteAnimSequence(std::size_t index);

private:
    std::string _name;
    std::shared_ptr<const Engine::SkeletonData> _skeletonDataAsset;
    Builder _defaultBuilder;
    std::vector<SpineAnimSequence> _animSequences;
};

}  // namespace Toolkit::SpinePreviewer
