#pragma once

#include "engine/core/fields.h"
#include "engine/core/task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameKit {

/// A text resource.
struct TextAsset {
    std::string text;
};

/// A resource read as raw bytes.
struct BinaryAsset {
    std::vector<std::uint8_t> bytes;
};

/// How an asset kind is read from the resource folder. A new kind brings its own, beside it:
///     template <> struct GameKit::ResourceKind<Sprite> {
///         static constexpr std::string_view Name = "Sprite";
///         static std::optional<Sprite> Load(std::string_view path);
///     };
template <class T>
struct ResourceKind;

template <>
struct ResourceKind<TextAsset> {
    static constexpr std::string_view Name = "TextAsset";
    static std::optional<TextAsset> Load(std::string_view path);
};

template <>
struct ResourceKind<BinaryAsset> {
    static constexpr std::string_view Name = "BinaryAsset";
    static std::optional<BinaryAsset> Load(std::string_view path);
};

class IResourceAsset {
public:
    virtual ~IResourceAsset() = default;
    /// The kind of asset the reference expects.
    virtual std::string_view DerivedClassType() const = 0;
};

/// A reference by path to an asset in the resource folder, loaded on demand; it caches nothing.
class ResourceAsset : public IResourceAsset {
public:
    /// The asset's path in the resource folder ("Sounds/click"); set as data.
    std::string path;

    ResourceAsset() = default;
    explicit ResourceAsset(std::string assetPath) : path(std::move(assetPath)) {}

    std::string_view DerivedClassType() const override { return "Object"; }

    /// The asset as a T, or nothing when there is none.
    template <class T>
    std::optional<T> Load() const {
        return ResourceKind<T>::Load(path);
    }

    /// Yields to the main loop once, then loads. A token cancelled before the load finishes ends the task with
    /// Engine::OperationCanceled and no result.
    template <class T>
    Engine::Task<std::optional<T>> LoadAsync(Engine::CancellationToken cancellationToken = {}) const {
        // Copied: the reference may be gone by the time the frame comes.
        const std::string assetPath = path;
        cancellationToken.ThrowIfCancellationRequested();
        co_await Engine::NextFrame(cancellationToken);
        co_return ResourceKind<T>::Load(assetPath);
    }

    static constexpr auto Fields() { return Engine::Fields(Engine::Field("path", &ResourceAsset::path)); }
};

/// A reference that expects one kind of asset.
template <class T>
class ResourceAssetT : public ResourceAsset {
public:
    using ResourceAsset::ResourceAsset;
    std::string_view DerivedClassType() const override { return ResourceKind<T>::Name; }
    std::optional<T> Load() const { return ResourceAsset::Load<T>(); }
    Engine::Task<std::optional<T>> LoadAsync(Engine::CancellationToken cancellationToken = {}) const {
        co_return co_await ResourceAsset::LoadAsync<T>(std::move(cancellationToken));
    }
};

using ResourceTextAsset = ResourceAssetT<TextAsset>;
using ResourceBinaryAsset = ResourceAssetT<BinaryAsset>;

}  // namespace GameKit
