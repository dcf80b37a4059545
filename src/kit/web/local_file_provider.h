#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace CoreKit::Webloader2 {

/// The downloaded copies under one root. The root is scanned once; afterwards the list follows Save and the
/// deletions made here. A copy of a file name is the name itself or the name, "_" and a version: a longer name
/// that merely begins with it belongs to another file. Paths never leave the root.
class LocalFileProvider final {
public:
    explicit LocalFileProvider(std::string rootPath);

    /// Forgets the list and scans the root again, at any depth.
    void Reload();
    /// The newest copy's absolute path and its version (empty and 0 when there is none); the older copies of the
    /// name are deleted. A file-system error while deleting throws std::runtime_error.
    std::string GetNewestFile(std::string_view fileName, std::string_view parent, std::int64_t& ticks);
    /// Writes one copy (the full name, version included) atomically. When `baseName` names the file whose copy
    /// this is, the copies of it with a lower version are deleted at once. Throws std::runtime_error when the copy
    /// cannot be written.
    void Save(std::string_view fileName, std::string_view folder, const std::vector<std::uint8_t>& data,
              std::string_view baseName = {});

    const std::string& Root() const { return _root; }
    const std::set<std::string>& CachedFiles() const { return _cachedFiles; }

    /// Whether `entry` (a relative path) is a copy of `prefix` (folder and file name): equal, or followed by "_"
    /// and digits only.
    static bool IsCopyOf(std::string_view entry, std::string_view prefix);

private:
    void Scan(const std::string& folder, const std::string& relative);
    std::vector<std::string> Candidates(std::string_view prefix) const;
    void Delete(const std::string& entry);

    std::string _root;
    std::set<std::string> _cachedFiles;
};

}  // namespace CoreKit::Webloader2
