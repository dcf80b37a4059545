#pragma once

#include "engine/platform/io_result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Files on disk. Every write goes to a temporary file in the same folder, is flushed to the disk, renamed over the
/// target and the folder is flushed too, so a crash or a full disk leaves the old content or the new one, never a
/// mix. Failures come back as IoStatus / IoResult with a message naming the file; nothing here throws or logs.
class FileSystem final {
public:
    using Path = std::filesystem::path;

    static IoStatus WriteAtomic(const Path& file, std::string_view content);
    static IoStatus WriteAtomic(const Path& file, const std::vector<std::uint8_t>& content);
    /// As WriteAtomic, for a secret: the file is readable and writable by its owner only, also while it is written.
    static IoStatus WriteAtomicPrivate(const Path& file, std::string_view content);

    static IoResult<std::string> ReadText(const Path& file);
    static IoResult<std::vector<std::uint8_t>> ReadBytes(const Path& file);

    /// The names of a folder's entries (files and folders), sorted.
    static IoResult<std::vector<std::string>> List(const Path& folder);
    /// Removes a file or an empty folder; a missing one is not an error.
    static IoStatus Delete(const Path& path);
    /// Renames `from` to `to` (same file system), replacing `to`, and flushes both folders.
    static IoStatus Move(const Path& from, const Path& to);
    static bool Exists(const Path& path);
    static bool IsDirectory(const Path& path);
    static IoStatus CreateDirectories(const Path& folder);
    /// Deletes the temporary files that writes into `folder` left when their process ended before the rename (a
    /// crash or a kill): only names of the form the writes use, `.NAME.tmp-PID-N`, whose PID is neither this process
    /// nor any other running one, and only plain files. Such a file is never read; the write it belonged to left the
    /// old content in place. The number deleted, or the first failure to list or delete.
    static IoResult<int> RemoveStaleTemporaries(const Path& folder);
    /// As above, for a folder already listed: `names` is its listing as List gives it, and the names deleted leave
    /// it, so that a caller that goes on to read the folder lists it once.
    static IoResult<int> RemoveStaleTemporaries(const Path& folder, std::vector<std::string>& names);

    // --- fault injection, for tests ---

    /// Makes the n-th counted file operation from now fail (1 = the next one); 0 disarms. Every open, write, fsync
    /// and rename counts; a failing write first writes part of its data, as a full disk would.
    static void FailNthOperation(int n);
    /// Counted operations since the last FailNthOperation call.
    static int OperationCount();
};

}  // namespace Engine
