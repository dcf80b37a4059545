/*
 * Pure string work on cache names, relative paths and file addresses: nothing here touches the
 * disk or checks that a path exists.
 */
#include "kit/web/path_util.h"

#include <fmt/format.h>

namespace CoreKit::Webloader2 {

std::string PathUtil::CombinePrefix(std::string_view parent, std::string_view file) {
    if (parent.empty()) return std::string(file);
    return std::string(parent).append("/").append(file);
}

std::string PathUtil::GetAbsolutePath(std::string_view root, std::string_view fileName, std::string_view folder) {
    std::string path(root);
    if (!path.empty() && path.back() != '/') path += '/';
    if (!folder.empty()) path.append(folder).append("/");
    return path.append(fileName);
}

std::string PathUtil::ToRelativePath(std::string_view fullPath, std::string_view root) {
    // The root is cut off by length alone, without being compared, so the caller must pass a path
    // that starts with it; a shorter path gives an empty string. With the root "/data/web",
    // "/data/web\a\b.png" becomes "a/b.png".
    std::string relative(fullPath.substr(std::min(root.size(), fullPath.size())));
    for (char& c : relative)
        if (c == '\\') c = '/';
    const std::size_t start = relative.find_first_not_of('/');
    return start == std::string::npos ? std::string() : relative.substr(start);
}

std::string PathUtil::NormalizeString(std::string_view originString) {
    std::string name(originString);
    for (char& c : name) {
        const bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' ||
                          c == '_' || c == '-';
        // Works byte by byte, so a two-byte UTF-8 letter becomes "__" and different names can end
        // up equal.
        if (!keep) c = '_';
    }
    return name;
}

std::string PathUtil::ToFileUrl(std::string_view absolutePath) {
    std::string url = "file://";
    for (char c : absolutePath) {
        // "%" is encoded too, or a literal "%23" in a name would read back as "#"; "a#1.png"
        // becomes "a%231.png".
        if (c == '%' || c == '?' || c == '#')
            url += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            url += c;
    }
    return url;
}

}  // namespace CoreKit::Webloader2
