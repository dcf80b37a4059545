/*
 * Checks how resource names become files, from the path check in SafeJoin up to the lookups in
 * Resources. A lookup tries the override root before the shipped one, and a name that would leave
 * its root is refused with a warning. The fixture points Paths at two roots inside a temporary
 * folder; the tests then write the files they need and compare the path or content that comes
 * back.
 */
#include "engine/platform/resources.h"

#include "engine/core/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/safe_path.h"
#include "engine/platform/test_folder.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::TestFolder;

TEST(SafeJoin, RefusesEveryPathThatCouldLeaveTheRoot) {
    TestFolder folder;
    folder.Write("root/inside.txt", "in");
    folder.Write("secret.txt", "secret");
    const auto root = folder / "root";
    // The names of these links look harmless, so SafeJoin has to resolve them: two lead out of the
    // root, and link-in stays within it.
    std::filesystem::create_symlink(folder / "secret.txt", root / "link-out");
    std::filesystem::create_directory_symlink(folder.Path(), root / "dir-out");
    std::filesystem::create_symlink(root / "inside.txt", root / "link-in");

    // The length is given because a plain C string would end at the NUL and leave just "a".
    const std::string withNul("a\0b", 3);
    // Some entries, such as "./inside.txt", "a//b" and "a/", would stay inside the root but are
    // refused rather than tidied up. The last one names a file that does not exist, so the folder
    // link before it must be resolved even then.
    for (const std::string& bad :
         {std::string(""), std::string("/etc/passwd"), std::string(".."), std::string("../secret.txt"),
          std::string("a/../../secret.txt"), std::string("a\\..\\secret.txt"), std::string("./inside.txt"),
          std::string("a//b"), std::string("a/"), withNul, std::string("link-out"), std::string("dir-out/secret.txt"),
          std::string("dir-out/not-there-yet")}) {
        std::string reason;
        EXPECT_FALSE(SafeJoin(root, bad, &reason)) << "accepted \"" << bad << "\"";
        EXPECT_FALSE(reason.empty());
    }
    EXPECT_EQ(root / "inside.txt", SafeJoin(root, "inside.txt"));
    // The result is the joined path itself, not the target of the link.
    EXPECT_EQ(root / "link-in", SafeJoin(root, "link-in"));
    EXPECT_EQ(root / "new/file.txt", SafeJoin(root, "new/file.txt")) << "a path not yet made is fine";
    // Two dots count as a step up only when they are the whole path component.
    EXPECT_EQ(root / "..hidden", SafeJoin(root, "..hidden"));
}

// Gives each test its own shipped and override roots. GoogleTest builds a new fixture object for
// every test, so no file carries over, and TearDown resets Paths before the member folder is
// removed.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::Configure({.assetRoot = folder / "assets", .assetOverride = folder / "override", .dataDir = {}});
    }
    void TearDown() override { Paths::Configure({}); }
    TestFolder folder;
};

TEST_F(ResourcesTest, FindsByPathWithOrWithoutExtensionAndTheOverrideWins) {
    folder.Write("assets/resources/RemoteConfigMock.txt", "shipped text");
    folder.Write("assets/resources/Tables/levels.json", "{\"shipped\":1}");
    folder.Write("assets/resources/Banners/3.png", "png");
    // Shares the prefix "3" with the wanted banner: the name must match up to the extension, not
    // just at its start.
    folder.Write("assets/resources/Banners/30.jpg", "not this one");
    folder.Write("override/resources/Tables/levels.json", "{\"override\":1}");

    EXPECT_EQ("shipped text", Resources::LoadText("RemoteConfigMock"));
    EXPECT_EQ("{\"override\":1}", Resources::LoadText("Tables/levels"));
    EXPECT_EQ("{\"override\":1}", Resources::LoadText("Tables/levels.json"));
    EXPECT_EQ(folder / "assets/resources/Banners/3.png", Resources::Find("Banners/3", {".png"}));
    EXPECT_EQ(folder / "assets/resources/Banners/3.png", Resources::Find("Banners/3"));
    EXPECT_EQ((std::vector<std::uint8_t>{'p', 'n', 'g'}), Resources::LoadBytes("Banners/3"));

    EXPECT_FALSE(Resources::LoadText("Missing"));
    // The file exists as .png, but a given list of extensions is the whole choice.
    EXPECT_FALSE(Resources::Find("Banners/3", {".webp"}));
    EXPECT_FALSE(Resources::Find("Banners")) << "a folder is not a resource";
}

TEST_F(ResourcesTest, APathOutOfTheRootIsRefusedWithAWarning) {
    // Both files really exist where the relative paths below lead, so an empty result comes from
    // the refusal and not from a missing file.
    folder.Write("assets/secret.json", "secret");
    folder.Write("assets/resources/ok.json", "ok");
    std::vector<std::string> warnings;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    EXPECT_FALSE(Resources::LoadText("../secret"));
    EXPECT_FALSE(Resources::LoadText("/etc/hostname"));
    EXPECT_FALSE(Resources::FindStreaming("../resources/ok.json"));
    Log::SetSink(previous);
    // One warning for each refused path, although two roots are configured.
    EXPECT_EQ(3u, warnings.size());
}

TEST_F(ResourcesTest, StreamingFilesComeFromTheOverrideFirst) {
    folder.Write("assets/streaming/songs/a.mp3", "shipped");
    folder.Write("assets/streaming/songs/b.mp3", "shipped");
    folder.Write("override/streaming/songs/a.mp3", "override");
    EXPECT_EQ(folder / "override/streaming/songs/a.mp3", Resources::FindStreaming("songs/a.mp3"));
    EXPECT_EQ(folder / "assets/streaming/songs/b.mp3", Resources::FindStreaming("songs/b.mp3"));
    // Streaming names must carry their extension; unlike resource names, they are not completed.
    EXPECT_FALSE(Resources::FindStreaming("songs/a"));
}

}  // namespace
}  // namespace Engine
