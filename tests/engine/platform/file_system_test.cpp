#include "engine/platform/file_system.h"

#include "engine/platform/test_folder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

using Testing::TestFolder;

struct FaultReset {
    ~FaultReset() { FileSystem::FailNthOperation(0); }
};

std::string Pattern(char seed, std::size_t size) {
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (seed + i * 7) % 26);
    return text;
}

// Whatever operation fails, the file holds the old content or the new one, the caller hears of the failure, and no
// temporary file is left behind.
TEST(FileSystem, AFailedWriteLeavesTheOldOrTheNewContentForEveryFailingOperation) {
    FaultReset reset;
    TestFolder folder;
    const auto file = folder / "save.json";
    // Large enough that the data goes in several slices, so a fault can tear the middle of the file.
    const std::string oldContent = Pattern('o', std::size_t{150} * 1024),
                      newContent = Pattern('n', std::size_t{170} * 1024);

    FileSystem::FailNthOperation(0);
    ASSERT_TRUE(FileSystem::WriteAtomic(file, oldContent));
    FileSystem::FailNthOperation(0);  // disarmed, still counting
    ASSERT_TRUE(FileSystem::WriteAtomic(file, newContent));
    const int operations = FileSystem::OperationCount();
    ASSERT_GE(operations, 7);  // open, three slices, fsync, rename, folder open, folder fsync

    bool sawOld = false, sawNew = false;
    for (int n = 1; n <= operations + 1; ++n) {
        SCOPED_TRACE(n);
        FileSystem::FailNthOperation(0);
        ASSERT_TRUE(FileSystem::WriteAtomic(file, oldContent));
        FileSystem::FailNthOperation(n);
        const IoStatus status = FileSystem::WriteAtomic(file, newContent);
        FileSystem::FailNthOperation(0);

        const std::string now = TestFolder::Read(file);
        EXPECT_TRUE(now == oldContent || now == newContent) << "torn file of " << now.size() << " bytes";
        sawOld |= now == oldContent;
        sawNew |= now == newContent;
        if (n <= operations) {
            EXPECT_FALSE(status) << "a failed operation was reported as success";
            EXPECT_NE(status.Error().find("save.json"), std::string::npos) << status.Error();
        } else {
            EXPECT_TRUE(status) << status.Error();
        }
        EXPECT_EQ(std::vector<std::string>{"save.json"}, FileSystem::List(folder.Path()).Value());
    }
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);  // a fault after the rename (flushing the folder) leaves the new content, reported failed
}

TEST(FileSystem, ReadsListsMovesAndDeletes) {
    TestFolder folder;
    ASSERT_TRUE(FileSystem::CreateDirectories(folder / "a/b"));
    ASSERT_TRUE(FileSystem::WriteAtomic(folder / "a/b/one.bin", std::vector<std::uint8_t>{0, 1, 255}));
    ASSERT_TRUE(FileSystem::WriteAtomic(folder / "a/two.txt", "two"));

    EXPECT_EQ((std::vector<std::uint8_t>{0, 1, 255}), FileSystem::ReadBytes(folder / "a/b/one.bin").Value());
    EXPECT_EQ((std::vector<std::string>{"b", "two.txt"}), FileSystem::List(folder / "a").Value());

    ASSERT_TRUE(FileSystem::Move(folder / "a/two.txt", folder / "a/b/three.txt"));
    EXPECT_FALSE(FileSystem::Exists(folder / "a/two.txt"));
    EXPECT_EQ("two", FileSystem::ReadText(folder / "a/b/three.txt").Value());

    ASSERT_TRUE(FileSystem::Delete(folder / "a/b/three.txt"));
    EXPECT_FALSE(FileSystem::Exists(folder / "a/b/three.txt"));
    EXPECT_TRUE(FileSystem::Delete(folder / "a/b/three.txt")) << "deleting what is gone is not an error";
}

TEST(FileSystem, FailuresNameTheFileAndThrowNothing) {
    TestFolder folder;
    auto missing = FileSystem::ReadText(folder / "missing.txt");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("missing.txt"), std::string::npos);

    EXPECT_FALSE(FileSystem::ReadText(folder.Path()));  // a folder is not a file
    EXPECT_FALSE(FileSystem::List(folder / "nowhere"));
    EXPECT_FALSE(FileSystem::WriteAtomic(folder / "no/such/folder/file.txt", "x"));
    EXPECT_FALSE(FileSystem::Move(folder / "missing.txt", folder / "other.txt"));
    folder.Write("plain", "x");
    EXPECT_FALSE(FileSystem::CreateDirectories(folder / "plain/sub"));
}

/// The id of a process that has run and ended.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// A write cut short by a kill leaves `.NAME.tmp-PID-N` beside the file. Only those whose writer is gone are cleared:
// not this process's own (a write may be under way on another thread), not a running process's, not other names.
TEST(FileSystem, RemovesOnlyTheTemporariesOfEndedWriters) {
    TestFolder folder;
    const pid_t gone = EndedProcess();
    ASSERT_TRUE(FileSystem::WriteAtomic(folder / "save.json", "{}"));
    const std::vector<std::string> stale = {fmt::format(".save.json.tmp-{}-0", gone),
                                            fmt::format(".prefs.json.tmp-{}-12", gone)};
    const std::vector<std::string> kept = {
        fmt::format(".save.json.tmp-{}-3", ::getpid()),   // this process
        fmt::format(".save.json.tmp-{}-3", ::getppid()),  // a running one
        fmt::format("save.json.tmp-{}-0", gone),          // no leading dot
        fmt::format("..tmp-{}-0", gone),                  // no name
        fmt::format(".save.json.tmp-{}-", gone),          // no serial
        fmt::format(".save.json.tmp-{}x-0", gone),
        ".save.json.tmp-0-0",   // not a process of its own: 0 would ask the whole group
        ".save.json.tmp--1-0",  // nor a negative id
        ".save.json.tmp-99999999999999999999-0",
        "save.json",
    };
    for (const auto& name : stale) folder.Write(name, "{\"gold\":");
    for (const auto& name : kept)
        if (name != "save.json") folder.Write(name, "x");
    // A folder of that form is not a file a write left.
    ASSERT_TRUE(FileSystem::CreateDirectories(folder / fmt::format(".cache.tmp-{}-1", gone)));

    const IoResult<int> removed = FileSystem::RemoveStaleTemporaries(folder.Path());
    ASSERT_TRUE(removed) << removed.Error();
    EXPECT_EQ(2, *removed);
    for (const auto& name : stale) EXPECT_FALSE(FileSystem::Exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(FileSystem::Exists(folder / name)) << name;
    EXPECT_EQ("{}", TestFolder::Read(folder / "save.json"));
    EXPECT_EQ(0, FileSystem::RemoveStaleTemporaries(folder.Path()).Value());
    EXPECT_FALSE(FileSystem::RemoveStaleTemporaries(folder / "nowhere"));

    // Over a listing already made, the deleted names leave it and the rest stay: it is the folder as it now is.
    for (const auto& name : stale) folder.Write(name, "{\"gold\":");
    std::vector<std::string> names = FileSystem::List(folder.Path()).Value();
    ASSERT_EQ(2, FileSystem::RemoveStaleTemporaries(folder.Path(), names).Value());
    EXPECT_EQ(FileSystem::List(folder.Path()).Value(), names);
    EXPECT_EQ(kept.size() + 1, names.size());  // and the folder
}

}  // namespace
}  // namespace Engine
