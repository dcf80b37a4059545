#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CoreKit::Webloader2 {

/// Versions of cached copies: the server's Last-Modified time in ticks (100 ns since 0001-01-01 UTC), written
/// after the copy's file name and a "_".
class FileVersionResolver final {
public:
    /// The file with the highest version (the first of equal ones) and that version; a single file without a
    /// version is still returned, with 0. Empty and 0 when no file has a version.
    static std::string GetNewestFile(const std::vector<std::string>& files, std::int64_t& newestTicks);
    /// The number after the last "_" of the file name without folders and extension; 0 when there is none.
    static std::int64_t ExtractTicks(std::string_view path);
    /// The version of a path written as an HTTP date; empty when it has none.
    static std::string VersionToHttpDate(std::string_view path);
    /// Ticks of an HTTP date read as UTC; 0 for empty text or text that is not an HTTP date.
    static std::int64_t HttpDateToTicks(std::string_view date);
    /// The HTTP date of positive ticks (fractions of a second dropped); empty for 0 or less.
    static std::string TicksToHttpDate(std::int64_t ticks);
};

}  // namespace CoreKit::Webloader2
