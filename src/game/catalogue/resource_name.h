#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Cadenzo {

/// One name inside a folder, which comes from a remote table or a save: not empty, not "." or "..", and without
/// "/", "\" or ":", so it can neither name a subfolder nor climb out.
bool IsPlainResourceName(std::string_view name);

/// `folder` + "/" + `name` when the name stays inside the folder: relative, and every "/"-divided segment of it a
/// plain name (see above). Anything else gives nothing.
std::optional<std::string> ResourceInFolder(std::string_view folder, std::string_view name);

}  // namespace Cadenzo
