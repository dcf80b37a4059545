/*
 * Answers lookups of shipped copies from a sorted set of relative paths, filled from the index
 * when the object is built. Load checks each line against the root once, so a lookup only has to
 * join root and path, and it does not test that the file exists.
 */
#include "kit/web/embed_file_provider.h"

#include "engine/core/log.h"
#include "engine/core/string_util.h"
#include "engine/platform/resources.h"
#include "engine/platform/safe_path.h"
#include "kit/web/file_version_resolver.h"
#include "kit/web/local_file_provider.h"
#include "kit/web/path_util.h"

#include <vector>

namespace CoreKit::Webloader2 {

EmbedFileProvider::EmbedFileProvider(std::string streamingRoot) : _streamingRoot(std::move(streamingRoot)) { Load(); }

void EmbedFileProvider::Load() {
    _files.clear();
    const auto index = Engine::Resources::LoadText(PathUtil::CombinePrefix("RResource2", "EmbedInfor"));
    if (!index) return;
    for (const std::string& raw : Engine::Split(*index, '\n')) {
        const std::string_view line = Engine::Trim(raw);
        if (line.empty()) continue;
        if (std::string reason; !Engine::SafeJoin(_streamingRoot, line, &reason)) {
            Engine::Log::Warning(fmt::format("[WebRequest] shipped copy {} ignored: {}", line, reason));
            continue;
        }
        _files.emplace(line);
    }
}

std::string EmbedFileProvider::GetNewestFile(std::string_view fileName, std::string_view parent,
                                             std::int64_t& ticks) const {
    ticks = 0;
    if (fileName.empty()) return {};
    const std::string prefix = PathUtil::CombinePrefix(parent, fileName);
    std::vector<std::string> candidates;
    // Paths sharing a prefix lie side by side in the sorted set, so the walk ends at the first one
    // without it. Longer names lie among them too: for "Song", "Song_12" is kept and
    // "Song_List_12" refused.
    for (auto it = _files.lower_bound(prefix); it != _files.end() && it->starts_with(prefix); ++it)
        if (LocalFileProvider::IsCopyOf(*it, prefix)) candidates.push_back(_streamingRoot + "/" + *it);
    return FileVersionResolver::GetNewestFile(candidates, ticks);
}

}  // namespace CoreKit::Webloader2
