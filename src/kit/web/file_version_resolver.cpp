/*
 * Ranks copies by the number at the end of their names and converts between such numbers and HTTP
 * dates. Zero stands for no version throughout, so missing digits and failed parsing need no
 * separate error path.
 */
#include "kit/web/file_version_resolver.h"

#include "engine/core/date_time.h"
#include "engine/core/text_format.h"

namespace CoreKit::Webloader2 {

std::string FileVersionResolver::GetNewestFile(const std::vector<std::string>& files, std::int64_t& newestTicks) {
    std::string newest;
    newestTicks = 0;
    for (const std::string& file : files) {
        const std::int64_t ticks = ExtractTicks(file);
        if (ticks > newestTicks) {
            newest = file;
            newestTicks = ticks;
        }
    }
    // Several files without a version cannot be ranked, so they give an empty result, and
    // LocalFileProvider then deletes none of them.
    if (newest.empty() && files.size() == 1) return files.front();
    return newest;
}

std::int64_t FileVersionResolver::ExtractTicks(std::string_view path) {
    // Folders go first, so their dots and underscores do not count, then the extension:
    // "x_1/a_12.tsv" becomes "a_12" and gives 12, while "a_tsv" gives 0.
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    const std::size_t underscore = name.rfind('_');
    if (underscore == std::string_view::npos) return 0;
    const std::string_view digits = name.substr(underscore + 1);
    // Only plain digits: the strict parser would also take surrounding blanks, which a file name never means.
    if (digits.empty() || digits.find_first_not_of("+-0123456789") != std::string_view::npos) return 0;
    return Engine::TryParseInt64(digits).value_or(0);
}

std::string FileVersionResolver::VersionToHttpDate(std::string_view path) {
    const std::size_t underscore = path.rfind('_');
    if (underscore == std::string_view::npos) return {};
    const std::string_view last = path.substr(underscore + 1);
    return TicksToHttpDate(Engine::TryParseInt64(last).value_or(0));
}

std::int64_t FileVersionResolver::HttpDateToTicks(std::string_view date) {
    if (date.empty()) return 0;
    const auto parsed = Engine::DateTime::ParseRfc1123(date);
    return parsed ? parsed->Ticks() : 0;
}

std::string FileVersionResolver::TicksToHttpDate(std::int64_t ticks) {
    if (ticks <= 0 || ticks > Engine::DateTime::MaxTicks) return {};
    // An HTTP date holds whole seconds: 25,000,000 ticks become 20,000,000, which is two seconds.
    const std::int64_t whole = ticks - ticks % Engine::TimeSpan::TicksPerSecond;
    return Engine::DateTime(whole, Engine::DateTimeKind::Utc).ToRfc1123();
}

}  // namespace CoreKit::Webloader2
