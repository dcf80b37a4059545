/*
 * Checks a relative path in two stages before joining it to a root. The text is checked first,
 * part by part, without touching the disk; then root and result are resolved through their links
 * and compared. Every refusal goes through Refuse, which records the reason if the caller wants
 * one.
 */
#include "engine/platform/safe_path.h"

#include <system_error>

namespace Engine {

namespace {

std::optional<std::filesystem::path> Refuse(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
    return std::nullopt;
}

// Compares whole parts, not characters, so /data/res2 is not inside /data/res. Both paths must
// already be resolved.
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& candidate) {
    auto r = root.begin(), c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (r->empty() && std::next(r) == root.end()) break;  // a trailing separator
        if (c == candidate.end() || *r != *c) return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& root, std::string_view relative,
                                              std::string* reason) {
    if (relative.empty()) return Refuse(reason, "the path is empty");
    if (relative.find('\0') != std::string_view::npos) return Refuse(reason, "the path holds a NUL character");
    if (relative.find('\\') != std::string_view::npos) return Refuse(reason, "the path holds a backslash");
    if (relative.front() == '/') return Refuse(reason, "the path is absolute");
    std::size_t start = 0;
    // The bound includes the size so that a trailing slash is caught: for "a/" the second round
    // starts at 2 and finds an empty part.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view part = relative.substr(start, end - start);
        if (part.empty()) return Refuse(reason, "the path has an empty part");
        if (part == "." || part == "..") return Refuse(reason, "the path has a '.' or '..' part");
        start = end + 1;
    }

    std::error_code error;
    // The root is resolved too; if it were itself reached through a link, the resolved result
    // would not begin with it.
    const std::filesystem::path base = std::filesystem::weakly_canonical(root, error);
    if (error) return Refuse(reason, "the root folder cannot be resolved");
    std::filesystem::path joined = root / std::filesystem::path(relative);
    // Resolves every link that exists on the way; the parts that do not exist yet are taken as written.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(joined, error);
    if (error) return Refuse(reason, "the path cannot be resolved");
    if (!IsInside(base, resolved)) return Refuse(reason, "the path leads outside its root");
    // The caller gets the path as joined, with its links unresolved; the resolved form serves only
    // the comparison.
    return joined;
}

}  // namespace Engine
