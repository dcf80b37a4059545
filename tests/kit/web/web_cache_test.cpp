/*
 * Checks the file cache behind web loads without a network: how an address becomes a file name,
 * how a version is read from that name, which copy is chosen and how a new one is saved. A copy's
 * name is the file name, an underscore and its version in ticks. Lookup compares downloaded copies
 * with shipped ones by that number and deletes downloads that are out of date, so the tests check
 * what is left on disk as well as the path returned.
 */
#include "engine/platform/file_system.h"
#include "kit/support/log_capture.h"
#include "kit/support/web_folders.h"
#include "kit/web/file_api.h"
#include "kit/web/file_version_resolver.h"

#include <gtest/gtest.h>

namespace CoreKit::Webloader2 {
namespace {

using GameKit::Testing::LogCapture;
using GameKit::Testing::WebFolders;

// What follows the last slash is kept, with dots, percent signs and query marks turned into
// underscores while spaces and hyphens stay. An address that ends in a slash therefore has an
// empty name.
TEST(WebCacheNames, FileNameIsTheLastSegmentNormalized) {
    struct Case {
        const char* url;
        const char* name;
    };
    for (const Case& c : {Case{"https://files.example/tables/CZ_SongList.tsv", "CZ_SongList_tsv"},
                          Case{"https://files.example/covers/cover 01.png?alt=media", "cover 01_png_alt_media"},
                          Case{"https://files.example/a/b%C3%A9-x", "b_C3_A9-x"},
                          Case{"https://files.example/dir/", ""}, Case{"plain.txt", "plain_txt"}})
        EXPECT_EQ(c.name, FileAPI::FileNameFromURL(c.url)) << c.url;
}

TEST(WebCacheNames, SpreadsheetExportsAreNamedByTheirLastFifteenCharacters) {
    const std::string url = "https://sheets.example/d/KEY/export?format=tsv&gid=7";
    EXPECT_EQ("export_format_tsv_gid_7", FileAPI::FileNameFromURL(url)) << "no host set: nothing matches";
    FileAPI::SetSpreadsheetHost("sheets.example");
    // The name is made from the last 15 characters, here ormat=tsv&gid=7. Fifteen bytes fill 20
    // Base64 characters exactly, so no padding is needed.
    EXPECT_EQ("b3JtYXQ9dHN2JmdpZD03", FileAPI::FileNameFromURL(url));
    // The backslash keeps the two question marks and the bracket from being read as a trigraph.
    // The resulting name contains a slash, so it will be stored in a sub-folder.
    EXPECT_EQ("P2Y9dHN2JmdpZD0/Pz4x", FileAPI::FileNameFromURL("https://sheets.example/d/KEY/export?f=tsv&gid=?\?>1"));
    EXPECT_EQ("CZ_SongList_tsv", FileAPI::FileNameFromURL("https://files.example/CZ_SongList.tsv"));
    // The host is shared by the whole process; left set, it would change names in later tests.
    FileAPI::SetSpreadsheetHost("");
}

TEST(WebCacheVersions, TicksAndHttpDates) {
    EXPECT_EQ(635810092800000000, FileVersionResolver::HttpDateToTicks("Wed, 21 Oct 2015 07:28:00 GMT"));
    EXPECT_EQ("Wed, 21 Oct 2015 07:28:00 GMT", FileVersionResolver::TicksToHttpDate(635810092800000000));
    // A second has ten million ticks, so the extra 4567 are lost: an HTTP date holds whole
    // seconds.
    EXPECT_EQ("Wed, 21 Oct 2015 07:28:00 GMT", FileVersionResolver::TicksToHttpDate(635810092800000000 + 4567));
    // The third date is well formed but gives the wrong weekday, and is refused like the others.
    for (const char* bad : {"", "yesterday", "Thu, 21 Oct 2015 07:28:00 GMT", "21 Oct 2015"})
        EXPECT_EQ(0, FileVersionResolver::HttpDateToTicks(bad)) << bad;
    EXPECT_EQ("", FileVersionResolver::TicksToHttpDate(0));
    EXPECT_EQ("", FileVersionResolver::TicksToHttpDate(-5));

    EXPECT_EQ(635810092800000000, FileVersionResolver::ExtractTicks("/d/default/CZ_SongList_tsv_635810092800000000"));
    EXPECT_EQ(0, FileVersionResolver::ExtractTicks("/d/default/CZ_SongList_tsv"));
    // Everything after the last underscore must be digits. A trailing letter or a leading space
    // makes the version 0 instead of a partly read number.
    EXPECT_EQ(0, FileVersionResolver::ExtractTicks("/d/default/name_12x"));
    EXPECT_EQ(0, FileVersionResolver::ExtractTicks("/d/default/name_ 12"));
    EXPECT_EQ(2, FileVersionResolver::ExtractTicks("/d/default/page_v_2")) << "a query's digits read as a version";
    EXPECT_EQ("", FileVersionResolver::VersionToHttpDate("file:///d/default/name_0"));
}

TEST(WebCacheLookup, NewestCopyWinsAndOlderDownloadsGo) {
    WebFolders folders;
    folders.Download("name_100", "a");
    folders.Download("name_200", "b");
    folders.Ship("name_150", "c");
    LogCapture log;
    // 200 beats the shipped 150, and the lookup itself removes the download numbered 100.
    EXPECT_EQ("file://" + FileAPI::DataPath() + "/default/name_200",
              FileAPI::GetLocalFilePathNewest("name", "default"));
    EXPECT_FALSE(folders.Has("name_100"));
    EXPECT_EQ(1, log.Count(Engine::LogLevel::Info, "Delete File: default/name_100"));
    EXPECT_EQ(std::vector<std::string>{"name_200"}, folders.Downloads());
}

TEST(WebCacheLookup, ShippedCopyWinsTiesAndAnUnversionedDownloadIsNeverChosen) {
    WebFolders folders;
    folders.Download("tie_100", "downloaded");
    folders.Ship("tie_100", "shipped");
    folders.Download("bare", "no version");
    // Both have version 100, so a download must be strictly newer to replace the shipped copy.
    EXPECT_EQ("file://" + FileAPI::StreamingPath() + "/default/tie_100",
              FileAPI::GetLocalFilePathNewest("tie", "default"));

    // Starts at -1 so that the 0 below is known to be written by the call.
    std::int64_t ticks = -1;
    EXPECT_EQ(FileAPI::DataPath() + "/default/bare", FileAPI::Local().GetNewestFile("bare", "default", ticks));
    EXPECT_EQ(0, ticks);
    EXPECT_EQ("", FileAPI::GetLocalFilePathNewest("bare", "default"));
    EXPECT_TRUE(folders.Has("bare"));
}

TEST(WebCacheLookup, OnlyCopiesOfTheSameNameMatch) {
    WebFolders folders;
    folders.Download("a_png_x_1_5", "another file's copy");
    folders.Download("a_png_3", "mine");
    folders.Download("a_pngs_9", "another file");
    folders.Download("a_png_old_1", "another file");
    // After the name and an underscore only digits may follow. By its last number alone
    // a_png_x_1_5 would beat version 3, and a looser match would also delete it as an old copy.
    EXPECT_EQ("file://" + FileAPI::DataPath() + "/default/a_png_3",
              FileAPI::GetLocalFilePathNewest("a_png", "default"));
    EXPECT_EQ((std::vector<std::string>{"a_png_3", "a_png_old_1", "a_png_x_1_5", "a_pngs_9"}), folders.Downloads());

    // An empty name has no copy: it would otherwise match, and delete, the whole folder.
    EXPECT_EQ("", FileAPI::GetLocalFilePathNewest("", "default"));
    EXPECT_EQ(4u, folders.Downloads().size());
}

TEST(WebCacheLookup, TheShippedIndexIsReadCleanlyAndCannotLeaveItsFolder) {
    WebFolders folders;
    folders.Ship("song_mp3_5", "x");
    // Adds a blank line, a path that climbs out of the folder and a padded line. The first is
    // skipped silently, the second refused with the one warning, the third trimmed and accepted.
    folders.index += "   \n../../outside_9\n  default/song_mp3_7  \r\n";
    folders.folder.Write("assets/resources/RResource2/EmbedInfor.txt", folders.index);
    LogCapture log;
    folders.Rescan();
    EXPECT_EQ((std::set<std::string>{"default/song_mp3_5", "default/song_mp3_7"}), FileAPI::Embed().Files());
    EXPECT_EQ(1, log.Warnings());
    EXPECT_EQ("file://" + FileAPI::StreamingPath() + "/default/song_mp3_7",
              FileAPI::GetLocalFilePathNewest("song_mp3", "default"));
}

TEST(WebCacheSave, ANewVersionReplacesTheOlderDownloadsAtOnce) {
    WebFolders folders;
    folders.Download("t_100", "old");
    folders.Download("t_200", "older than the new");
    folders.Download("t_x_1", "someone else");
    // The last argument is the name without its version; it tells which older copies go, and t_x_1
    // is not one of them.
    FileAPI::SaveData2Storage("t_300", "default", {'n', 'e', 'w'}, "t");
    EXPECT_EQ((std::vector<std::string>{"t_300", "t_x_1"}), folders.Downloads());
    EXPECT_EQ("new", folders.Read("t_300"));

    // A name that becomes a sub-folder is stored and found like any other.
    FileAPI::SaveData2Storage("P2Y9dHN2JmdpZD0/Pz4x_5", "default", {'s'}, "P2Y9dHN2JmdpZD0/Pz4x");
    folders.Rescan();
    EXPECT_EQ("file://" + FileAPI::DataPath() + "/default/P2Y9dHN2JmdpZD0/Pz4x_5",
              FileAPI::GetLocalFilePathNewest("P2Y9dHN2JmdpZD0/Pz4x", "default"));
    EXPECT_THROW(FileAPI::SaveData2Storage("../escape", "default", {'x'}), std::runtime_error);
}

TEST(WebCacheSave, AFailedWriteLeavesTheOldCopyWhole) {
    WebFolders folders;
    folders.Download("same_100", "old content");
    const std::vector<std::uint8_t> fresh(5000, 'n');
    // Fails the first file operation, then the second and so on, until a save gets through with no
    // failure. By then each operation of the save has failed once.
    for (int n = 1;; ++n) {
        Engine::FileSystem::FailNthOperation(n);
        bool failed = false;
        try {
            FileAPI::SaveData2Storage("same_100", "default", fresh);
        } catch (const std::runtime_error&) {
            failed = true;
        }
        // Switched off before the read below, which could otherwise hit the injected failure
        // itself.
        Engine::FileSystem::FailNthOperation(0);
        // A failure after the rename (flushing the folder) leaves the new copy: old or new, never a mix.
        const std::string now = folders.Read("same_100");
        const bool whole = now == "old content" || now == std::string(fresh.begin(), fresh.end());
        EXPECT_TRUE(whole) << "failing operation " << n << " left " << now.size() << " bytes";
        if (!failed) {
            EXPECT_EQ(fresh.size(), now.size());
            break;
        }
        ASSERT_LT(n, 50);
    }
}

}  // namespace
}  // namespace CoreKit::Webloader2
