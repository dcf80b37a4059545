/*
 * Reads, lists, moves and deletes files, and replaces a file's content so that a reader finds
 * either the old content or the new. A write goes to a temporary file beside the target, which is
 * flushed, closed and renamed over it; the folder is flushed last. Opens, flushes, write slices
 * and renames made through the counted helpers can be made to fail one at a time, to exercise the
 * error paths. Temporaries left by a process that ended are known by the process id in their name
 * and removed on request.
 */
#include "engine/platform/file_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

// 0 means no fault is armed, since operations are numbered from 1.
std::atomic<int> g_failAt{0};
std::atomic<int> g_operations{0};

/// Counts one file operation; true when it is the one armed to fail.
bool InjectFault() {
    // fetch_add returns the old count, hence the + 1. Armed with 3, operations 1 and 2 run, 3
    // fails and 4 runs again.
    const int n = g_operations.fetch_add(1) + 1;
    return n == g_failAt.load();
}

// Takes the error as a number, so callers can save errno before clean-up calls overwrite it.
std::string Describe(const char* what, const FileSystem::Path& path, int error) {
    return fmt::format("cannot {} {}: {}", what, path.string(), std::strerror(error));
}

// Sole owner of a descriptor. A copy would close the same number twice, and by then it might
// belong to another file.
class Fd final {
public:
    explicit Fd(int fd) : _fd(fd) {}
    ~Fd() {
        if (_fd >= 0) ::close(_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return _fd; }
    // Leaves -1 behind so the destructor does nothing; for callers that close the descriptor
    // themselves.
    int Release() { return std::exchange(_fd, -1); }

private:
    int _fd;
};

int OpenCounted(const FileSystem::Path& path, int flags, mode_t mode = 0) {
    if (InjectFault()) {
        // Callers build their message from errno, so an injected fault sets it as a real one
        // would.
        errno = EIO;
        return -1;
    }
    int fd;
    // A signal can interrupt open, which is then simply retried. O_CLOEXEC keeps the descriptor
    // out of programs started by exec.
    do fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool FsyncCounted(int fd) {
    if (InjectFault()) {
        errno = EIO;
        return false;
    }
    return ::fsync(fd) == 0;
}

// Large writes go in slices, each counted, so a fault can strike in the middle of a file.
constexpr std::size_t kWriteSlice = std::size_t{64} * 1024;

// write may take less than it was given, so the loop moves on by what was written. 150 KiB goes
// out as 64, 64 and 22 KiB, three counted operations if each slice is taken whole; empty content
// counts none.
bool WriteAllCounted(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const std::size_t slice = std::min(size, kWriteSlice);
        if (InjectFault()) {
            // A full disk takes part of the data before it refuses the rest.
            (void)!::write(fd, data, slice / 2);
            errno = ENOSPC;
            return false;
        }
        const ssize_t written = ::write(fd, data, slice);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool RenameCounted(const FileSystem::Path& from, const FileSystem::Path& to) {
    if (InjectFault()) {
        errno = EIO;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

FileSystem::Path ParentOf(const FileSystem::Path& file) {
    FileSystem::Path parent = file.parent_path();
    // A bare file name has an empty parent path, which open would refuse.
    return parent.empty() ? FileSystem::Path(".") : parent;
}

/// Makes a rename inside `folder` durable.
IoStatus SyncFolder(const FileSystem::Path& folder) {
    Fd fd(OpenCounted(folder, O_RDONLY | O_DIRECTORY));
    if (fd.Get() < 0) return IoStatus::Fail(Describe("open folder", folder, errno));
    if (!FsyncCounted(fd.Get())) return IoStatus::Fail(Describe("flush folder", folder, errno));
    return IoStatus::Ok();
}

constexpr std::string_view kTemporaryMark = ".tmp-";

/// The writer's process id in the name of one of WriteAtomicRaw's temporary files, `.NAME.tmp-PID-N`; 0 when the
/// name has another form.
pid_t WriterOfTemporary(std::string_view name) {
    // Searching from the end copes with names that contain the mark themselves: .a.tmp-b.tmp-412-3
    // leaves the tail 412-3 and gives 412. A mark before position 2 would mean an empty file name.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos || mark < 2) return 0;
    const std::string_view tail = name.substr(mark + kTemporaryMark.size());
    const std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos) return 0;
    const std::string_view pidText = tail.substr(0, dash), serialText = tail.substr(dash + 1);
    auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(pidText) || !digits(serialText)) return 0;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    // A number too large for pid_t ends here as well and is treated as another form.
    if (error != std::errc() || end != pidText.data() + pidText.size()) return 0;
    return pid;
}

/// No process with this id runs: asking to signal it finds none. One that runs under another user still counts.
bool ProcessIsGone(pid_t pid) { return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

// The target takes over the temporary's permissions, mode less the umask, whatever it had before.
IoStatus WriteAtomicRaw(const FileSystem::Path& file, const char* data, std::size_t size, mode_t mode = 0666) {
    static std::atomic<unsigned> serial{0};
    const FileSystem::Path folder = ParentOf(file);
    // In the same folder because rename cannot cross file systems. The process id separates
    // programs and the serial separates writes within one; O_EXCL refuses a name that exists.
    const FileSystem::Path temporary =
        folder / fmt::format(".{}{}{}-{}", file.filename().string(), kTemporaryMark, ::getpid(), serial.fetch_add(1));

    Fd fd(OpenCounted(temporary, O_WRONLY | O_CREAT | O_EXCL, mode));
    if (fd.Get() < 0) return IoStatus::Fail(Describe("create", temporary, errno));
    auto abandon = [&](const char* what) {
        // Saved first, because close and unlink may change errno.
        const int error = errno;
        ::close(fd.Release());
        ::unlink(temporary.c_str());
        return IoStatus::Fail(Describe(what, file, error));
    };
    if (!WriteAllCounted(fd.Get(), data, size)) return abandon("write");
    // The data must be on disk before the rename; otherwise a power cut could leave the target's
    // name on incomplete content.
    if (!FsyncCounted(fd.Get())) return abandon("flush");
    // close can report a late write error, so its result is checked while the old file is still in
    // place. The descriptor is released first because it must not be closed again even on failure.
    if (::close(fd.Release()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return IoStatus::Fail(Describe("close", file, error));
    }
    if (!RenameCounted(temporary, file)) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return IoStatus::Fail(Describe("replace", file, error));
    }
    // The new content is in place; a failure here means it may not survive a power cut, which the caller hears of.
    if (IoStatus synced = SyncFolder(folder); !synced)
        return IoStatus::Fail(fmt::format("{} was written but may not be on disk: {}", file.string(), synced.Error()));
    return IoStatus::Ok();
}

template <class Container>
IoResult<Container> ReadAll(const FileSystem::Path& file) {
    Fd fd(OpenCounted(file, O_RDONLY));
    if (fd.Get() < 0) return IoResult<Container>::Fail(Describe("open", file, errno));
    struct stat info{};
    // A folder can be opened for reading, so it is turned away here with a clear message.
    if (::fstat(fd.Get(), &info) == 0 && S_ISDIR(info.st_mode))
        return IoResult<Container>::Fail(Describe("read", file, EISDIR));
    Container content;
    // The size is only a hint: files under /proc report 0, and a file may grow meanwhile. The loop
    // below reads until read returns 0.
    if (info.st_size > 0) content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return IoResult<Container>::Fail(Describe("read", file, errno));
        }
        if (got == 0) break;
        content.insert(content.end(), buffer, buffer + got);
    }
    return content;
}

}  // namespace

IoStatus FileSystem::WriteAtomic(const Path& file, std::string_view content) {
    return WriteAtomicRaw(file, content.data(), content.size());
}

IoStatus FileSystem::WriteAtomic(const Path& file, const std::vector<std::uint8_t>& content) {
    return WriteAtomicRaw(file, reinterpret_cast<const char*>(content.data()), content.size());
}

IoStatus FileSystem::WriteAtomicPrivate(const Path& file, std::string_view content) {
    // The temporary is created with 0600 too, so the content is at no point readable by other
    // ordinary users.
    return WriteAtomicRaw(file, content.data(), content.size(), 0600);
}

IoResult<std::string> FileSystem::ReadText(const Path& file) { return ReadAll<std::string>(file); }

IoResult<std::vector<std::uint8_t>> FileSystem::ReadBytes(const Path& file) {
    return ReadAll<std::vector<std::uint8_t>>(file);
}

IoResult<std::vector<std::string>> FileSystem::List(const Path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) return IoResult<std::vector<std::string>>::Fail(Describe("list", folder, error.value()));
    std::vector<std::string> names;
    for (const auto& entry : it) names.push_back(entry.path().filename().string());
    // The system lists entries in no particular order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

IoStatus FileSystem::Delete(const Path& path) {
    std::error_code error;
    // A path that does not exist is no error and gives Ok; a folder is removed only when empty.
    std::filesystem::remove(path, error);
    if (error) return IoStatus::Fail(Describe("delete", path, error.value()));
    return IoStatus::Ok();
}

IoStatus FileSystem::Move(const Path& from, const Path& to) {
    if (!RenameCounted(from, to))
        return IoStatus::Fail(
            fmt::format("cannot move {} to {}: {}", from.string(), to.string(), std::strerror(errno)));
    // The new name is made durable before the old folder is flushed. A failure from here on is
    // reported although the file has already moved.
    if (IoStatus status = SyncFolder(ParentOf(to)); !status) return status;
    if (ParentOf(from) != ParentOf(to)) return SyncFolder(ParentOf(from));
    return IoStatus::Ok();
}

bool FileSystem::Exists(const Path& path) {
    std::error_code error;
    // An error while looking also gives false, so false does not prove that the path is absent.
    return std::filesystem::exists(path, error);
}

bool FileSystem::IsDirectory(const Path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

IoStatus FileSystem::CreateDirectories(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return IoStatus::Fail(Describe("create folder", folder, error.value()));
    // Catches a path that exists but is not a folder, should create_directories report no error
    // for it.
    if (!std::filesystem::is_directory(folder, error))
        return IoStatus::Fail(Describe("create folder", folder, ENOTDIR));
    return IoStatus::Ok();
}

IoResult<int> FileSystem::RemoveStaleTemporaries(const Path& folder) {
    auto names = List(folder);
    if (!names) return IoResult<int>::Fail(names.Error());
    return RemoveStaleTemporaries(folder, *names);
}

IoResult<int> FileSystem::RemoveStaleTemporaries(const Path& folder, std::vector<std::string>& names) {
    int removed = 0;
    std::optional<std::string> failure;
    // Names are kept in place until the first failure; from there on the rest stay as they are.
    std::erase_if(names, [&](const std::string& name) {
        // .save.tmp-412-3 qualifies once no process 412 runs. Names of another form give 0, which
        // ProcessIsGone rejects, so ordinary files stay.
        if (failure || !ProcessIsGone(WriterOfTemporary(name))) return false;
        const Path path = folder / name;
        struct stat info{};
        // lstat does not follow links, so a symbolic link with such a name is left alone.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
        if (::unlink(path.c_str()) != 0) {
            if (errno == ENOENT) return true;  // another start cleared it first
            failure = Describe("delete", path, errno);
            return false;
        }
        // Counts only files deleted by this call, so names can shrink by more than the number
        // returned.
        ++removed;
        return true;
    });
    // Files deleted before the failure are gone and already out of names, though their count is
    // not reported.
    if (failure) return IoResult<int>::Fail(*failure);
    return removed;
}

void FileSystem::FailNthOperation(int n) {
    // Disarmed while the counter restarts, so an operation running meanwhile cannot meet the old
    // number. Passing 0 leaves it disarmed.
    g_failAt.store(0);
    g_operations.store(0);
    g_failAt.store(n);
}

// Counts since the last FailNthOperation; running an action once after passing 0 shows how many
// points in it can be made to fail.
int FileSystem::OperationCount() { return g_operations.load(); }

}  // namespace Engine
