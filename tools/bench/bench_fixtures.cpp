#include "bench_fixtures.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Cadenzo::Bench {

namespace {
constexpr std::size_t kSameNotes = 200;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened throws here, so
// callers get either the whole text or an exception.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // An output stream does not create missing folders, so the cache path is made first.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The file is read and parsed again on each call; nothing is kept between calls.
nlohmann::json Report() { return nlohmann::json::parse(ReadFile(BuildFolder() / "content-report.json")); }

std::filesystem::path ShippedFolder() { return BuildFolder() / "share/cadenzo/streaming/RResource2/default"; }

/// The cache's name of a www file: its last segment with every character outside [0-9A-Za-z _-] made '_'.
std::string CacheName(const std::string& segment) {
    // A dot is replaced too, so "song_12_duet.json" becomes "song_12_duet_json". The cast to
    // unsigned char is needed because isalnum is undefined for negative char values.
    std::string name;
    for (char c : segment) name += std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' ? c : '_';
    return name;
}

long long ContentTicks() { return Report()["ticks"].get<long long>(); }

/// The shipped copy of a www file: its cache name with the content date in ticks.
std::string ShippedName(const std::string& segment) {
    return CacheName(segment) + "_" + std::to_string(ContentTicks());
}

std::vector<std::string> Split(const std::string& line, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, by)) parts.push_back(part);
    // getline gives no field after a final separator, so a row whose last cell is empty would come
    // out one column short. "a, b, nothing" between tabs thus yields three parts, and column
    // numbers taken from the header stay valid.
    if (!line.empty() && line.back() == by) parts.emplace_back();
    return parts;
}
}  // namespace

std::filesystem::path BuildFolder() {
    std::error_code error;
    // The link names the running executable, so the result does not depend on the working
    // directory. An executable at build/bin/bench gives build after two steps up.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw std::runtime_error("cannot find the bench's own path");
    return exe.parent_path().parent_path();
}

std::string DensestDuetSong() {
    std::string best;
    // Starting below zero lets a chart with a density of 0 still be chosen. The strict comparison
    // below keeps the first song when two are equally dense.
    double most = -1;
    // Held in a named variable because the loop refers into it; looping over a member of the
    // temporary could leave that reference dangling.
    const nlohmann::json report = Report();
    for (const auto& song : report["songs"]) {
        // The report is const, and operator[] on a const object must not be given a missing key,
        // so the key is tested first.
        if (!song["charts"].contains("duet")) continue;
        const double nps = song["charts"]["duet"]["nps"].get<double>();
        if (nps > most) {
            most = nps;
            best = std::to_string(song["id"].get<long long>());
        }
    }
    if (best.empty()) throw std::runtime_error("the content report names no duet chart");
    return best;
}

std::filesystem::path Fixtures::Cached(const std::string& segment) const {
    if (_dataDir.empty()) throw std::runtime_error("a synthetic chart or catalogue needs --data-dir");
    // A second after the content date (ticks are 100 ns).
    return _dataDir / "RResource2/default" / (CacheName(segment) + "_" + std::to_string(ContentTicks() + 10000000));
}

// Builds the chart in three steps: copy the opening stretch, fill up with plain tiles, then place
// the stage tiles. Notes whose block is above 5 are copied along with the opening but do not count
// towards `notes`.
void Fixtures::WriteChart(const std::string& songId, int notes) {
    const std::string segment = "song_" + songId + "_duet.json";
    const nlohmann::json built = nlohmann::json::parse(ReadFile(ShippedFolder() / ShippedName(segment)));
    double length = 0;
    const nlohmann::json report = Report();
    for (const auto& song : report["songs"])
        if (std::to_string(song["id"].get<long long>()) == songId) length = song["length"].get<double>();

    std::vector<nlohmann::json> play;
    for (const auto& n : built["notes"])
        if (n["block"].get<int>() <= 5) play.push_back(n);
    // The unchanged stretch is limited by the constant, by the play notes the built chart has and
    // by the number asked for. With 1,000 asked and 150 built, 150 are copied and 850 generated.
    const std::size_t same = std::min({kSameNotes, play.size(), static_cast<std::size_t>(notes)});
    nlohmann::json out = nlohmann::json::array();
    double sameEnd = 0;
    std::vector<int> lanes;
    for (const auto& n : built["notes"]) {
        if (n["block"].get<int>() <= 5) {
            // The loop stops at the next play note rather than right after the last wanted one, so
            // notes of other blocks lying between the two are still copied.
            if (lanes.size() == same) break;
            lanes.push_back(n["block"].get<int>());
        }
        nlohmann::json copy = n;
        // Three stage tiles in every chart; they are placed below.
        if (copy.contains("param") && (copy["param"] == "s" || copy["param"] == "sb")) copy.erase("param");
        out.push_back(copy);
        sameEnd = copy["timeAppear"].get<double>();
    }
    const std::size_t rest = static_cast<std::size_t>(notes) - same;
    // The generated tiles start half a second after the copied stretch and aim to end a second
    // before the song does. The lower limit keeps the span at least one second long even if the
    // copied stretch runs close to the end.
    const double from = sameEnd + 0.5, to = std::max(from + 1, length - 1.0);
    for (std::size_t i = 0; i < rest; ++i)
        out.push_back({{"timeAppear", from + (to - from) * static_cast<double>(i) / static_cast<double>(rest)},
                       {"block", lanes[i % lanes.size()]}});
    // Stage tiles at a third and two thirds of the same stretch, and the chart's last tile.
    std::vector<std::size_t> playIndex;
    // Positions in `out` are collected again because notes of other blocks sit among the play
    // notes. With 200 copied play notes, the stage tiles go to play notes 66 and 133, counted from
    // 0.
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out[i]["block"].get<int>() <= 5) playIndex.push_back(i);
    for (std::size_t at : {playIndex[same / 3], playIndex[2 * same / 3], playIndex.back()}) {
        out[at].erase("notes");
        out[at]["param"] = "s";
    }
    WriteFile(Cached(segment), nlohmann::json{{"BPM", built["BPM"]}, {"notes", out}}.dump());
    // Set only once the file is written; if writing throws, the earlier value stays.
    _sameStretchEnd = sameEnd;
}

void Fixtures::WriteCatalogue(int rows) {
    const std::string segment = "CZ_SongList.tsv";
    std::istringstream in(ReadFile(ShippedFolder() / ShippedName(segment)));
    std::string header;
    std::getline(in, header);
    const auto columns = Split(header, '\t');
    // Columns are found by their headings, so their order in the table may change.
    std::size_t idColumn = 0, nameColumn = 0, difficultyColumn = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c] == "songId") idColumn = c;
        if (columns[c] == "songName") nameColumn = c;
        if (columns[c] == "difficulty") difficultyColumn = c;
    }
    std::vector<std::vector<std::string>> built;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) built.push_back(Split(line, '\t'));
    std::string out = header + "\n";
    int written = 0;
    // The built rows first, as they are (the tutorial among them), then copies of the others.
    for (const auto& row : built) {
        // Fewer rows than the built table holds simply cuts it short, and the copying loop below
        // then does nothing.
        if (written == rows) break;
        for (std::size_t c = 0; c < row.size(); ++c) out += (c ? "\t" : "") + row[c];
        out += "\n";
        ++written;
    }
    for (int copy = 1; written < rows; ++copy)
        for (const auto& row : built) {
            if (written == rows) break;
            if (row[difficultyColumn] == "tutorial") continue;
            auto r = row;
            // The prefix is joined as text, not added: id "12" becomes "10000012" in the first
            // copy and "20000012" in the second. The name gets the copy number as well.
            r[idColumn] = std::to_string(100000 * copy) + row[idColumn];
            r[nameColumn] = row[nameColumn] + " " + std::to_string(copy);
            for (std::size_t c = 0; c < r.size(); ++c) out += (c ? "\t" : "") + r[c];
            out += "\n";
            ++written;
        }
    WriteFile(Cached(segment), out);
}

}  // namespace Cadenzo::Bench
