#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Cadenzo {

/// `folder` + "/" + `name` when the name, which comes from a remote table, stays inside the folder: not empty,
/// relative, without "..", "." or empty segments and without "\" or ":". Anything else gives nothing.
std::optional<std::string> ResourceInFolder(std::string_view folder, std::string_view name);

}  // namespace Cadenzo
