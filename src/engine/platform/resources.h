#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Files of the asset folders read by a relative, '/'-separated path such as "Banners/3" or "Tables/levels.json".
/// The override folder's files win over the shipped ones. A path that is absent gives nothing; a path that would
/// leave the resource root (see SafeJoin) gives nothing and a warning.
class Resources final {
public:
    using Extensions = std::vector<std::string_view>;

    /// The file for `path`: as written, else with each of `extensions` appended in turn; with no extensions given,
    /// any file of that folder whose name without its extension is the last part of `path` (the first by name).
    static std::optional<std::filesystem::path> Find(std::string_view path, const Extensions& extensions = {});
    /// Text of a resource; "RemoteConfigMock" finds RemoteConfigMock.json or RemoteConfigMock.txt.
    static std::optional<std::string> LoadText(std::string_view path, const Extensions& extensions = {".json", ".txt"});
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path, const Extensions& extensions = {});

    /// A file of the streaming folders, by its exact relative path.
    static std::optional<std::filesystem::path> FindStreaming(std::string_view path);

    /// The same searches over explicit roots, first root first.
    static std::optional<std::filesystem::path> FindIn(const std::vector<std::filesystem::path>& roots,
                                                       std::string_view path, const Extensions& extensions);
};

}  // namespace Engine
