#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace CoreKit::Webloader2 {

/// The copies shipped with the game, known only from their index: the resource text "EmbedInfor" in the resource
/// folder "RResource2", one relative path per line. Read-only: nothing is ever deleted here.
class EmbedFileProvider final {
public:
    explicit EmbedFileProvider(std::string streamingRoot);

    /// Reads the index again; a missing index means nothing was shipped. Lines that would leave the root are
    /// dropped with a warning.
    void Load();
    /// The newest shipped copy's absolute path and version, matched as the downloaded ones are.
    std::string GetNewestFile(std::string_view fileName, std::string_view parent, std::int64_t& ticks) const;

    const std::set<std::string>& Files() const { return _files; }

private:
    std::string _streamingRoot;
    std::set<std::string> _files;
};

}  // namespace CoreKit::Webloader2
