/*
 * Keeps a sorted set of the files under one root, as paths relative to it, and answers lookups
 * from that set without listing the disk again. Saving and deleting therefore change the disk
 * first and the set after, and files added or removed by other code are noticed only by Reload.
 * Scan fills the set, Candidates picks one name's copies from it, and FileVersionResolver chooses
 * among them.
 */
#include "kit/web/local_file_provider.h"

#include "engine/core/log.h"
#include "engine/platform/file_system.h"
#include "engine/platform/safe_path.h"
#include "kit/web/file_version_resolver.h"
#include "kit/web/path_util.h"

#include <stdexcept>

namespace CoreKit::Webloader2 {

using Engine::FileSystem;

LocalFileProvider::LocalFileProvider(std::string rootPath) : _root(std::move(rootPath)) { Reload(); }

void LocalFileProvider::Reload() {
    _cachedFiles.clear();
    // No folder yet means an empty cache, not an error; Save creates the folders it needs.
    if (!FileSystem::IsDirectory(_root)) return;
    Scan(_root, "");
}

void LocalFileProvider::Scan(const std::string& folder, const std::string& relative) {
    auto names = FileSystem::List(folder);
    if (!names) {
        Engine::Log::Warning("[WebRequest] " + names.Error());
        return;
    }
    // A download cut short by a crash leaves its temporary file; the entry it was for is simply not cached yet.
    if (const auto removed = FileSystem::RemoveStaleTemporaries(folder, *names); !removed)
        Engine::Log::Warning("[WebRequest] " + removed.Error());
    for (const std::string& name : *names) {
        std::string path = folder + '/';
        path += name;
        const std::string entry = PathUtil::CombinePrefix(relative, name);
        if (FileSystem::IsDirectory(path))
            Scan(path, entry);
        else
            _cachedFiles.insert(entry);
    }
}

// Accepts the bare name, or the name followed by "_" and at least one digit. For "Song", "Song"
// and "Song_12" pass, while "Song_", "Songs_12" and "Song_List_12" do not, which keeps the
// clean-up of one name away from files of a longer one.
bool LocalFileProvider::IsCopyOf(std::string_view entry, std::string_view prefix) {
    if (!entry.starts_with(prefix)) return false;
    const std::string_view rest = entry.substr(prefix.size());
    if (rest.empty()) return true;
    return rest.size() > 1 && rest[0] == '_' && rest.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

// Returns copies, so the callers can erase from the set while they walk the result.
std::vector<std::string> LocalFileProvider::Candidates(std::string_view prefix) const {
    std::vector<std::string> entries;
    for (auto it = _cachedFiles.lower_bound(std::string(prefix)); it != _cachedFiles.end() && it->starts_with(prefix);
         ++it)
        if (IsCopyOf(*it, prefix)) entries.push_back(*it);
    return entries;
}

void LocalFileProvider::Delete(const std::string& entry) {
    const auto status = FileSystem::Delete(PathUtil::CombinePrefix(_root, entry));
    // A failed deletion leaves the entry in the set, so the next lookup finds it again.
    if (!status) throw std::runtime_error(status.Error());
    Engine::Log::Info("Delete File: " + entry);
    _cachedFiles.erase(entry);
}

std::string LocalFileProvider::GetNewestFile(std::string_view fileName, std::string_view parent, std::int64_t& ticks) {
    ticks = 0;
    if (fileName.empty()) return {};  // an empty name has no copy, or every file of the folder would be one
    const std::string prefix = PathUtil::CombinePrefix(parent, fileName);
    const std::vector<std::string> entries = Candidates(prefix);
    std::vector<std::string> candidates;
    candidates.reserve(entries.size());
    for (const std::string& entry : entries) candidates.push_back(PathUtil::CombinePrefix(_root, entry));
    std::string newest = FileVersionResolver::GetNewestFile(candidates, ticks);
    if (newest.empty()) return {};
    // Both lists share one order, so index i pairs a full path with the entry Delete needs. Unlike
    // in Save, a failure here reaches the caller.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (candidates[i] != newest) Delete(entries[i]);
    return newest;
}

void LocalFileProvider::Save(std::string_view fileName, std::string_view folder, const std::vector<std::uint8_t>& data,
                             std::string_view baseName) {
    const std::string entry = PathUtil::CombinePrefix(folder, fileName);
    std::string reason;
    const auto path = Engine::SafeJoin(_root, entry, &reason);
    if (!path) throw std::runtime_error("refused to write " + entry + ": " + reason);
    if (auto made = FileSystem::CreateDirectories(path->parent_path()); !made) throw std::runtime_error(made.Error());
    if (auto written = FileSystem::WriteAtomic(*path, data); !written) throw std::runtime_error(written.Error());
    // Listed only after the write succeeded; when an existing copy was overwritten, the entry is
    // there already and the insert changes nothing.
    _cachedFiles.insert(entry);

    // The new copy supersedes the older ones of its name at once; a copy that fails to go is tried again at the
    // next lookup.
    const std::int64_t version = FileVersionResolver::ExtractTicks(entry);
    const std::string base = PathUtil::CombinePrefix(folder, baseName);
    // Without a version the new copy cannot be ranked against the others, so nothing is removed.
    if (baseName.empty() || version <= 0 || !IsCopyOf(entry, base)) return;
    for (const std::string& older : Candidates(base)) {
        // Saving "Song_200" removes "Song_100" and the unversioned "Song", but keeps "Song_300".
        if (older == entry || FileVersionResolver::ExtractTicks(older) >= version) continue;
        try {
            Delete(older);
        } catch (const std::runtime_error& error) {
            Engine::Log::Warning(std::string("[WebRequest] ") + error.what());
        }
    }
}

}  // namespace CoreKit::Webloader2
