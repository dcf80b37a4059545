#pragma once

#include <string>
#include <string_view>

namespace CoreKit::Webloader2 {

/// Names and paths of the web cache.
class PathUtil final {
public:
    /// `file` when `parent` is empty, else `parent` + "/" + `file`.
    static std::string CombinePrefix(std::string_view parent, std::string_view file);
    /// `root`/`fileName`, or `root`/`folder`/`fileName` when a folder is given.
    static std::string GetAbsolutePath(std::string_view root, std::string_view fileName, std::string_view folder);
    /// `fullPath` without its first root-length characters, "\" turned into "/", leading "/" removed.
    static std::string ToRelativePath(std::string_view fullPath, std::string_view root);
    /// Every character outside A-Z, a-z, 0-9, space, "_" and "-" replaced by "_", one for one.
    static std::string NormalizeString(std::string_view originString);
    /// The "file://" address of an absolute path, with the characters that end or escape a path encoded.
    static std::string ToFileUrl(std::string_view absolutePath);
};

}  // namespace CoreKit::Webloader2
