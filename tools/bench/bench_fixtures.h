#pragma once

#include <filesystem>
#include <string>

namespace Cadenzo::Bench {

/// The built content: the folder beside bin/ that holds share/cadenzo and the content report.
std::filesystem::path BuildFolder();
/// The song whose duet chart has the most notes a second, from the content report.
std::string DensestDuetSong();

/// Downloads the game finds already cached in its data folder, one version newer than the shipped copies, so that
/// they replace them as a newer table or chart from the file server would.
class Fixtures final {
public:
    explicit Fixtures(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {}

    /// The song's duet chart with `notes` play notes: its first 200 (or `notes`, if fewer) as they are, the rest
    /// plain single tiles spread evenly from there to the end of the song. A chart of 200 and one of 20,000 then
    /// play the same first stretch.
    void WriteChart(const std::string& songId, int notes);
    /// A song table of `rows` songs: the built rows again and again under new ids and names.
    void WriteCatalogue(int rows);
    /// Seconds into the song up to which a chart written by WriteChart plays as the built one; 0 before.
    double SameStretchEnd() const { return _sameStretchEnd; }

private:
    /// Where a download of that www file name is cached.
    std::filesystem::path Cached(const std::string& segment) const;
    std::filesystem::path _dataDir;
    double _sameStretchEnd = 0;
};

}  // namespace Cadenzo::Bench
