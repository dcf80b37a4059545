#pragma once

#include "engine/core/log.h"
#include "kit/saves/save_json.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace GameKit {

namespace Detail {
/// The class name without its namespaces: "GameKit::GameData" -> "GameData".
std::string ShortTypeName(const std::type_info& type);
/// The text of the data asset at `path` under the resource folder (`<path>.json`), or nothing.
std::optional<std::string> LoadDataAssetText(std::string_view path);
}  // namespace Detail

/// A data asset names its place in the resource folder, without extension:
///     static constexpr std::string_view AssetPath = "GameData";
template <class T>
concept HasAssetPath = requires {
    { T::AssetPath } -> std::convertible_to<std::string_view>;
};

/// A game-wide data asset. The first Instance() reads `<resources>/<AssetPath>.json` into a new T through its
/// field list and keeps that copy for the life of the process; the shipped file is never written. A missing
/// AssetPath, a missing file or a malformed one is logged as an error and gives an instance with the constructor's
/// defaults. Main thread only.
///     class GameData final : public GameKit::ScriptableSingleton<GameData> { ... static constexpr auto Fields() ... };
template <class T>
class ScriptableSingleton {
public:
    virtual ~ScriptableSingleton() = default;

    /// The shared copy, loaded on first use. The reference stays valid until DestroyInstance.
    static T& Instance() {
        if (!Slot()) CreateOrLoadInstance();
        return *Slot();
    }
    /// True while there is no shared copy; never loads.
    static bool IsInstanceNull() { return !Slot(); }
    /// Drops the shared copy; the next Instance() loads the asset again and run-time changes are lost.
    static void DestroyInstance() { Slot().reset(); }

    /// The shared copy, for a caller that holds some other instance of the asset.
    T& GetInstance() const { return Instance(); }

protected:
    /// Runs once on the shared copy after it is filled, before Instance() returns it.
    virtual void OnInstanceCreated() {}

private:
    // Only the asset type itself derives from its singleton base.
    friend T;
    ScriptableSingleton() = default;
    ScriptableSingleton(const ScriptableSingleton&) = default;
    ScriptableSingleton& operator=(const ScriptableSingleton&) = default;

    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }

    static std::string GetResourcePath() {
        if constexpr (HasAssetPath<T>) {
            return std::string(std::string_view(T::AssetPath));
        } else {
            Engine::Log::Error("{} does not have {}.", Detail::ShortTypeName(typeid(T)), "AssetPathAttribute");
            return {};
        }
    }

    static void CreateOrLoadInstance() {
        const std::string path = GetResourcePath();
        auto instance = std::make_unique<T>();
        if (path.empty()) {
            Engine::Log::Error("{} does not have {}.", Detail::ShortTypeName(typeid(T)), "AssetPathAttribute");
        } else if (const auto text = Detail::LoadDataAssetText(path); !text) {
            Engine::Log::Error("Failed to load instance of {} from {}.", Detail::ShortTypeName(typeid(T)), path);
        } else {
            Engine::JsonParseError parseError;
            std::string problem;
            if (const auto json = Engine::Json::TryParse(*text, &parseError); !json)
                problem = parseError.ToString();
            else if (const auto result = SaveJson::Read(*json, *instance, Engine::JsonReadPolicy::Fresh()); !result)
                problem = result.ToString();
            if (!problem.empty()) {
                Engine::Log::Error("Data asset {} at {} is malformed, using defaults: {}",
                                   Detail::ShortTypeName(typeid(T)), path, problem);
                instance = std::make_unique<T>();
            }
        }
        Slot() = std::move(instance);
        static_cast<ScriptableSingleton&>(*Slot()).OnInstanceCreated();
    }
};

}  // namespace GameKit
