#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Joins `relative` to `root` only if the result stays inside `root`: the relative path must be non-empty,
/// '/'-separated, without a leading '/', a "." or ".." part, an empty part, a backslash or a NUL, and no symbolic
/// link on the way may lead outside `root`. Use it for every path built from data (resource names, downloaded file
/// names, settings). On refusal gives nothing and, when `reason` is given, says why.
std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& root, std::string_view relative,
                                              std::string* reason = nullptr);

}  // namespace Engine
