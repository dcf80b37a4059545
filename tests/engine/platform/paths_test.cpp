/*
 * Checks how the lookups in Paths turn one configuration into folders, and how missing assets are
 * reported. Configure replaces static state that the later lookups read, so a test sets it first
 * and ends with Configure({}) to leave the default for whoever runs next. The last test needs real
 * files in a temporary folder, because its checks depend on what is on disk.
 */
#include "engine/platform/paths.h"

#include "engine/platform/test_folder.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using Testing::TestFolder;

TEST(Paths, DefaultDataFolderFollowsTheXdgRules) {
    struct Case {
        std::string xdg, home, expected;
    };
    // An empty or relative xdg value gives way to .local/share under home; "/x/data" is absolute,
    // so home plays no part.
    for (const Case& c :
         {Case{"/x/data", "/home/p", "/x/data/cadenzo"}, Case{"", "/home/p", "/home/p/.local/share/cadenzo"},
          Case{"relative/data", "/home/p", "/home/p/.local/share/cadenzo"}})
        EXPECT_EQ(std::filesystem::path(c.expected), Paths::DefaultDataDir(c.xdg, c.home)) << c.xdg;
}

TEST(Paths, FoldersFollowTheConfiguration) {
    Paths::Configure({});
    EXPECT_EQ(Paths::ExecutableDir().parent_path() / "share" / "cadenzo", Paths::AssetRoot());
    EXPECT_TRUE(Paths::AssetOverride().empty());
    EXPECT_EQ(1u, Paths::ResourceRoots().size());

    // These folders need not exist: the lookups below only build paths from the configured roots.
    Paths::Configure({.assetRoot = "/a", .assetOverride = "/o", .dataDir = "/d"});
    EXPECT_EQ(std::filesystem::path("/a/resources"), Paths::ResourceDir());
    EXPECT_EQ(std::filesystem::path("/a/streaming"), Paths::StreamingDir());
    // The order is the search order, with the override before the shipped assets.
    EXPECT_EQ((std::vector<std::filesystem::path>{"/o/resources", "/a/resources"}), Paths::ResourceRoots());
    EXPECT_EQ(std::filesystem::path("/d/logs"), Paths::LogDir());
    EXPECT_EQ(std::filesystem::path("/d/analytics"), Paths::AnalyticsDir());
    Paths::Configure({});
}

TEST(Paths, MissingAssetsGiveOneClearLine) {
    TestFolder folder;
    Paths::Configure({.assetRoot = folder / "assets", .assetOverride = {}, .dataDir = folder / "data"});
    auto error = Paths::CheckAssets();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find((folder / "assets").string()), std::string::npos) << *error;
    EXPECT_EQ(std::string::npos, error->find('\n'));

    folder.Write("assets/resources/x.json", "{}");
    EXPECT_FALSE(Paths::CheckAssets());
    // The shipped resources exist by now, so an error can only be about the override.
    Paths::Configure({.assetRoot = folder / "assets", .assetOverride = folder / "nope", .dataDir = folder / "data"});
    EXPECT_TRUE(Paths::CheckAssets()) << "an override folder that does not exist";

    // An empty result means success; the folders checked next were made by this call.
    EXPECT_FALSE(Paths::PrepareDataDir());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data/logs"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data/analytics"));
    Paths::Configure({});
}

}  // namespace
}  // namespace Engine
