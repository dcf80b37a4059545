/*
 * Loads texts, pictures and sounds from a local test server and checks which source answered. A
 * load tries the memory cache, then asks with a HEAD whether its disk copy is still current, and
 * sends a GET if it is not or if there is no copy with a version; when the server fails, the disk
 * copy is used. The tests read the order of these sources from the server's counts, the files left
 * on disk and the log. The memory cache answers only while someone holds the value, so keeping or
 * dropping a result decides what the next load does.
 */
#include "kit/web/a_web_request_handle.h"

#include "engine/core/date_time.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "kit/support/fake_picture.h"
#include "kit/support/file_server.h"
#include "kit/support/log_capture.h"
#include "kit/support/web_folders.h"

#include <gtest/gtest.h>

namespace CoreKit::Webloader2 {
namespace {

using Engine::LogLevel;
using GameKit::Testing::FileServer;
using GameKit::Testing::LogCapture;
using GameKit::Testing::NetFrames;
using GameKit::Testing::WebFolders;

// Unix times in seconds, used as file versions: mostly the disk copy has the first and the server
// offers the second, which is newer.
constexpr std::time_t kOld = 1700000000;
constexpr std::time_t kNew = 1700000100;

std::string Ticks(std::time_t seconds) { return std::to_string(Engine::DateTime::FromUnixSeconds(seconds).Ticks()); }

class WebRequestHandleTest : public ::testing::Test {
protected:
    WebRequestHandleTest() {
        Engine::Device::SetInternetReachable(true);
        MediaDecoders::SetImageDecoder(GameKit::Testing::DecodeFakePicture);
    }
    ~WebRequestHandleTest() override {
        // This body runs before the members are destroyed, so requests still open are ended while
        // their server exists. Reachability and decoder are shared by the process and are put back
        // too.
        Engine::Http::Shutdown();
        Engine::Device::SetInternetReachable(false);
        MediaDecoders::SetImageDecoder(nullptr);
    }

    std::shared_ptr<const std::string> LoadText(const std::string& path) {
        return frames.Await(ToWebRequestHandle(server.Url(path)).LoadAsText());
    }

    WebFolders folders;
    FileServer server;
    NetFrames frames;
    LogCapture log;
};

TEST_F(WebRequestHandleTest, AnUnchangedFileCostsOneHeadAndNoGet) {
    server.Set("/t/Songs.tsv", {"v1", kOld});
    // The result is dropped at the end of the statement. If it were held, the next load would come
    // from memory and the HEAD could not be seen.
    EXPECT_EQ("v1", *LoadText("/t/Songs.tsv"));
    EXPECT_EQ(1, server.CountsOf("/t/Songs.tsv").gets);
    EXPECT_EQ(0, server.CountsOf("/t/Songs.tsv").heads) << "no copy yet: nothing to ask about";
    EXPECT_EQ(std::vector<std::string>{"Songs_tsv_" + Ticks(kOld)}, folders.Downloads());

    server.ResetCounts();
    auto again = LoadText("/t/Songs.tsv");
    ASSERT_TRUE(again);
    EXPECT_EQ("v1", *again);
    // The copy's version equals the server's date, so the HEAD settles it and the text is read
    // from disk.
    EXPECT_EQ(1, server.CountsOf("/t/Songs.tsv").heads);
    EXPECT_EQ(0, server.CountsOf("/t/Songs.tsv").gets);
    EXPECT_EQ(1, log.Count(LogLevel::Info, "[WebRequest] Success from: file://"));
    EXPECT_EQ(1, log.Count(LogLevel::Info, "with modify: False"));

    // While the value is held, a load is answered from memory, without disk or network.
    server.ResetCounts();
    // Compares pointers, not text: the load must return the very object that is held.
    EXPECT_EQ(again, LoadText("/t/Songs.tsv"));
    EXPECT_EQ(0, server.Total());
    EXPECT_EQ(1, log.Count(LogLevel::Info, "[WebRequest] Load From Memory Cache : "));
}

TEST_F(WebRequestHandleTest, ANewerFileIsStoredUnderItsTicksAndTheOlderCopyGoes) {
    server.Set("/t/Songs.tsv", {"v1", kOld});
    ASSERT_TRUE(LoadText("/t/Songs.tsv"));
    server.Set("/t/Songs.tsv", {"v2", kNew});
    server.ResetCounts();
    // The HEAD reports a date 100 seconds later than the stored version, so a GET follows and its
    // result replaces the copy.
    EXPECT_EQ("v2", *LoadText("/t/Songs.tsv"));
    EXPECT_EQ(1, server.CountsOf("/t/Songs.tsv").heads);
    EXPECT_EQ(1, server.CountsOf("/t/Songs.tsv").gets);
    EXPECT_EQ(std::vector<std::string>{"Songs_tsv_" + Ticks(kNew)}, folders.Downloads());
    EXPECT_EQ("v2", folders.Read("Songs_tsv_" + Ticks(kNew)));
}

TEST_F(WebRequestHandleTest, AServerThatFailsLeavesTheDiskCopyInUse) {
    struct Case {
        const char* name;
        FileServer::Mode head, get;
    };
    int index = 0;
    // In each case the server has the newer file, so the disk copy is wanted only because
    // something fails. The five cases cover an error answer, a cut body and silence, for the GET
    // or the HEAD.
    for (const Case& c : {Case{"GET answers 500", FileServer::Mode::Normal, FileServer::Mode::Fail},
                          Case{"GET cut short", FileServer::Mode::Normal, FileServer::Mode::Cut},
                          Case{"GET hangs", FileServer::Mode::Normal, FileServer::Mode::Hang},
                          Case{"HEAD answers 500", FileServer::Mode::Fail, FileServer::Mode::Normal},
                          Case{"HEAD hangs", FileServer::Mode::Hang, FileServer::Mode::Normal}}) {
        SCOPED_TRACE(c.name);
        // A path of its own for each case keeps the request counts and disk copies apart.
        const std::string path = "/f/case" + std::to_string(index++) + ".tsv";
        const std::string copy = FileAPI::FileNameFromURL(path) + "_" + Ticks(kOld);
        folders.Download(copy, "from disk");
        folders.Rescan();
        server.Set(path, {std::string(4000, 's'), kNew, c.head, c.get});

        auto text = frames.Await(ToWebRequestHandle(server.Url(path)).SetTimeout(1).LoadAsText());
        ASSERT_TRUE(text);
        EXPECT_EQ("from disk", *text);
        EXPECT_EQ("from disk", folders.Read(copy));
        EXPECT_EQ(1, server.CountsOf(path).heads);
        // A HEAD that fails ends the attempt: the GET is not tried, even though it would have
        // worked.
        EXPECT_EQ(c.head == FileServer::Mode::Normal ? 1 : 0, server.CountsOf(path).gets);
    }
    std::vector<std::string> names = folders.Downloads();
    EXPECT_EQ(5u, names.size()) << "nothing was added or removed";
}

TEST_F(WebRequestHandleTest, APathIsAskedOfTheFileServerAndAFullAddressIsLeftAlone) {
    server.Set("/cadenzo/Configs/a.tsv", {"from the server", kOld});
    FileAPI::SetServer(server.Url("/"));
    EXPECT_EQ("from the server", *frames.Await(ToWebRequestHandle("/cadenzo/Configs/a.tsv").LoadAsText()));
    EXPECT_EQ(server.Url("/x"), FileAPI::ResolveUrl(server.Url("/x")));
    // Two leading slashes name another host, so this is left as it is and not taken for a path on
    // the file server.
    EXPECT_EQ("//elsewhere/x", FileAPI::ResolveUrl("//elsewhere/x"));
    FileAPI::SetServer("");
    EXPECT_EQ("/cadenzo/Configs/a.tsv", FileAPI::ResolveUrl("/cadenzo/Configs/a.tsv"));
}

TEST_F(WebRequestHandleTest, AStopOfTheHttpClientEndsTheLoadWithoutAskingAgain) {
    folders.Download("slow_tsv_" + Ticks(kOld), "from disk");
    folders.Rescan();
    // The HEAD is answered and shows a newer file, then the GET hangs. Waiting for the GET count
    // below makes sure the stop comes in the middle of the download.
    server.Set("/t/slow.tsv", {"late", kNew, FileServer::Mode::Normal, FileServer::Mode::Hang});
    auto load = ToWebRequestHandle(server.Url("/t/slow.tsv")).LoadAsText();
    ASSERT_TRUE(frames.RunUntil([&] { return server.CountsOf("/t/slow.tsv").gets == 1; }));
    // As the game does when it quits: the open GET is cancelled, and no read of the disk copy starts after it.
    Engine::Http::Shutdown();
    ASSERT_TRUE(frames.RunUntil([&] { return load.IsCompleted(); }, 100));
    // A stop is not treated like a server failure: a disk copy exists, but the load ends as
    // cancelled and does not fall back to it.
    EXPECT_THROW(load.Result(), Engine::OperationCanceled);
    EXPECT_EQ(0, Engine::Http::OpenRequestCount());
}

TEST_F(WebRequestHandleTest, IdenticalRequestsShareOneDownload) {
    server.Set("/t/shared.tsv", {"one body", kOld, FileServer::Mode::Normal, FileServer::Mode::Normal, 50});
    auto first = ToWebRequestHandle(server.Url("/t/shared.tsv")).LoadAsText();
    // No frame has run since the first call, so that load is still open and this one joins it. The
    // different timeout does not make it a different request.
    auto second = ToWebRequestHandle(server.Url("/t/shared.tsv")).SetTimeout(7).LoadAsText();
    ASSERT_TRUE(frames.Await(second));
    EXPECT_EQ(frames.Await(first), frames.Await(second)) << "the very same value";
    EXPECT_EQ(1, server.CountsOf("/t/shared.tsv").gets);
    EXPECT_EQ(1, log.Count(LogLevel::Info, "Wait For RequestOperation Completed"));
}

// Asks for the same address again in the very moment the first answer arrives. That tests whether
// the finished load has already been taken off the list of open ones. Returns how many of the two
// gave a value.
Engine::Task<int> AskTwice(std::string url) {
    auto first = co_await ToWebRequestHandle(url).LoadAsText();
    auto second = co_await ToWebRequestHandle(url).LoadAsText();
    co_return int(first != nullptr) + int(second != nullptr);
}

TEST_F(WebRequestHandleTest, AWaiterThatAsksAgainAtOnceStartsAFreshLoad) {
    server.Set("/t/broken.tsv", {"", kOld, FileServer::Mode::Normal, FileServer::Mode::Fail, 30});
    auto first = ToWebRequestHandle(server.Url("/t/broken.tsv")).LoadAsText();
    auto waiter = AskTwice(server.Url("/t/broken.tsv"));
    EXPECT_EQ(0, frames.Await(waiter, 5000)) << "both loads fail, and both end";
    EXPECT_FALSE(frames.Await(first));
    // The waiter's first request shares the GET of the load above and its second starts a new one.
    // One GET would mean it joined a finished load, three that nothing was shared.
    EXPECT_EQ(2, server.CountsOf("/t/broken.tsv").gets);
}

class Owner final : public Engine::Lifetime {
public:
    // Lets a test end the lifetime while the object itself still exists.
    void Die() { Kill(); }
};

// The body does not use the owner: the parameter ties the coroutine to its lifetime. Once the
// owner is killed the line after the wait no longer runs, while the load it waited for goes on.
Engine::Task<> GatedCaller(Owner* owner, std::string url, int* done) {
    co_await ToWebRequestHandle(url).SetLimitConcurrentRequests(true).LoadAsText();
    ++*done;
}

// Six loads compete for four slots, so two have to wait. Killing the owner ends all six callers,
// yet all six GETs must arrive: if a slot were freed by the caller and not by the load, the last
// two would never start.
TEST_F(WebRequestHandleTest, AtMostFourGatedLoadsAreOpenAndSlotsOutliveTheirCallers) {
    for (int i = 0; i < 6; ++i)
        server.Set("/slow/" + std::to_string(i), {"x", kOld, FileServer::Mode::Normal, FileServer::Mode::Normal, 300});
    {
        Owner owner;
        int done = 0;
        for (int i = 0; i < 6; ++i) GatedCaller(&owner, server.Url("/slow/" + std::to_string(i)), &done).Forget();
        frames.Frame();
        owner.Die();  // the callers are gone; their loads must still finish and give their slots back
        int gets = 0;
        ASSERT_TRUE(frames.RunUntil([&] {
            gets = 0;
            for (int i = 0; i < 6; ++i) gets += server.CountsOf("/slow/" + std::to_string(i)).gets;
            return gets == 6 && Engine::Http::OpenRequestCount() == 0;
        }));
        EXPECT_EQ(0, done);
    }
    EXPECT_EQ(4, server.MaxActive());

    // Four more gated loads all get a slot: none leaked.
    server.ResetCounts();
    std::vector<Engine::Task<std::shared_ptr<const std::string>>> loads;
    loads.reserve(4);
    // The query makes these new addresses with new file names, 0_again instead of 0, so the copies
    // stored above can't answer them. The highest count reaches 4 again only if each slot came
    // back.
    for (int i = 0; i < 4; ++i)
        loads.push_back(ToWebRequestHandle(server.Url("/slow/" + std::to_string(i)) + "?again")
                            .SetLimitConcurrentRequests(true)
                            .LoadAsText());
    for (auto& load : loads) EXPECT_TRUE(frames.Await(load, 3000));
    EXPECT_EQ(4, server.MaxActive());
}

TEST_F(WebRequestHandleTest, WithoutInternetOnlyTheDiskCopyIsRead) {
    Engine::Device::SetInternetReachable(false);
    folders.Download("offline_tsv_" + Ticks(kOld), "kept");
    folders.Rescan();
    server.Set("/t/offline.tsv", {"server", kNew});
    EXPECT_EQ("kept", *LoadText("/t/offline.tsv"));
    EXPECT_FALSE(LoadText("/t/nothing.tsv"));
    EXPECT_EQ(0, server.Total());
    // From the load without a disk copy: offline there is no address left to try, so it ends at
    // once with no value.
    EXPECT_EQ(1, log.Count(LogLevel::Error, "Request Url is Empty"));
}

TEST_F(WebRequestHandleTest, AShippedCopyIsFoundByTheLastSegmentOnly) {
    folders.Ship("CZ_SongList_tsv_" + Ticks(kOld), "shipped table");
    folders.Rescan();
    server.Set("/any/where/CZ_SongList.tsv", {"server table", kOld});
    // Shipped copies are found by file name alone, so the folders in the address don't matter. The
    // versions are equal, so one HEAD is enough and nothing is written to the downloads.
    EXPECT_EQ("shipped table", *LoadText("/any/where/CZ_SongList.tsv"));
    EXPECT_EQ(1, server.CountsOf("/any/where/CZ_SongList.tsv").heads);
    EXPECT_EQ(0, server.CountsOf("/any/where/CZ_SongList.tsv").gets);
    EXPECT_TRUE(folders.Downloads().empty());
}

TEST_F(WebRequestHandleTest, AnUndecodableDownloadIsNeitherStoredNorCached) {
    const std::string good = "cover_png_" + Ticks(kOld);
    folders.Download(good, "IMG 256 128");
    folders.Rescan();
    // Newer than the disk copy, so it is fetched, but the body fails to decode. Decoding comes
    // before storing, otherwise this page would replace the good picture and be chosen again next
    // time.
    server.Set("/c/cover.png", {"<html>not a picture</html>", kNew});
    auto texture = frames.Await(ToWebRequestHandle(server.Url("/c/cover.png")).LoadAsTexture());
    ASSERT_TRUE(texture);
    EXPECT_EQ(256, texture->Width());
    EXPECT_EQ(std::vector<std::string>{good}, folders.Downloads()) << "the good copy stays, nothing else is stored";
    EXPECT_EQ(1, server.CountsOf("/c/cover.png").gets);

    // The same file as a sprite: its own load and cache entry, the same disk copy.
    auto sprite = frames.Await(ToWebRequestHandle(server.Url("/c/cover.png")).LoadAsSprite());
    ASSERT_TRUE(sprite);
    // One unit is 100 pixels, so 256 by 128 pixels become 2.56 by 1.28.
    EXPECT_FLOAT_EQ(2.56f, sprite->WorldSize().x);
    EXPECT_FLOAT_EQ(1.28f, sprite->WorldSize().y);
    EXPECT_EQ(glm::vec2(0.5f), sprite->pivot);
    std::shared_ptr<Engine::Texture> cached;
    EXPECT_TRUE(AWebRequestHandle::HasData(server.Url("/c/cover.png"), cached));
    EXPECT_EQ(texture, cached);

    // Once nobody holds it, the memory cache has nothing to give.
    texture.reset();
    cached.reset();
    sprite.reset();
    EXPECT_FALSE(AWebRequestHandle::HasData(server.Url("/c/cover.png"), cached));
}

TEST_F(WebRequestHandleTest, ABodyThatIsNoTextOrFailsItsCheckLeavesTheDiskCopyInUse) {
    // The caller's own rule for a good table; the first two cases below are refused without it.
    const auto onlyRows = [](std::string_view text) { return text.starts_with("id\t"); };
    struct Case {
        const char* name;
        std::string body;
        bool checked;
    };
    int index = 0;
    // The byte ff can't occur in UTF-8, and c3 would need a continuation byte where the bracket
    // stands. An empty body is refused as well, although it is valid text.
    for (const Case& c : {Case{"empty", "", false}, Case{"not UTF-8", "id\tname\n\xff\xfe\xc3(", false},
                          Case{"refused by the check", "<html>busy</html>", true}}) {
        SCOPED_TRACE(c.name);
        const std::string path = "/x/table" + std::to_string(index++) + ".tsv";
        const std::string copy = FileAPI::FileNameFromURL(path) + "_" + Ticks(kOld);
        folders.Download(copy, "id\tfrom disk\n");
        folders.Rescan();
        server.Set(path, {c.body, kNew});
        auto handle = ToWebRequestHandle(server.Url(path));
        if (c.checked) handle.SetTextCheck(onlyRows);
        auto text = frames.Await(handle.LoadAsText());
        ASSERT_TRUE(text);
        EXPECT_EQ("id\tfrom disk\n", *text);
        EXPECT_EQ(1, server.CountsOf(path).gets);
        EXPECT_EQ("id\tfrom disk\n", folders.Read(copy));
    }
    EXPECT_EQ(3u, folders.Downloads().size()) << "no bad body was stored";

    // A body the check takes replaces the copy as usual.
    server.Set("/x/table0.tsv", {"id\tnew\n", kNew});
    // This address was refused before because its body was empty; that has no lasting effect, and
    // the same date is fetched again.
    auto text = frames.Await(ToWebRequestHandle(server.Url("/x/table0.tsv")).SetTextCheck(onlyRows).LoadAsText());
    ASSERT_TRUE(text);
    EXPECT_EQ("id\tnew\n", *text);
}

TEST_F(WebRequestHandleTest, ADownloadWithoutAVersionIsStoredButNeverChosen) {
    server.Set("/t/bare.tsv", {"bare", 0});
    EXPECT_EQ("bare", *LoadText("/t/bare.tsv"));
    // Without a date the file is stored under its bare name, which counts as version 0. Such a
    // copy is not used, so the second load sends no HEAD and downloads the file again: two GETs in
    // all.
    EXPECT_EQ(std::vector<std::string>{"bare_tsv"}, folders.Downloads());
    EXPECT_EQ("bare", *LoadText("/t/bare.tsv"));
    EXPECT_EQ(0, server.CountsOf("/t/bare.tsv").heads);
    EXPECT_EQ(2, server.CountsOf("/t/bare.tsv").gets);
}

TEST_F(WebRequestHandleTest, AUseLocalFirstLoadAsksNothingWhileTheCopyReads) {
    folders.Download("local_tsv_" + Ticks(kOld), "local");
    folders.Rescan();
    server.Set("/t/local.tsv", {"server", kNew});
    auto handle = ToWebRequestHandle(server.Url("/t/local.tsv"));
    // The server's file is newer, but this option takes the disk copy without asking, so the total
    // below stays 0.
    EXPECT_EQ("local", *frames.Await(handle.SetUseLocalFirst(true).LoadAsText()));
    EXPECT_EQ(0, server.Total());
    EXPECT_EQ(handle.LocalPath(), handle.RequestUrl());
}

}  // namespace
}  // namespace CoreKit::Webloader2

namespace CoreKit::Webloader2 {
namespace {

/// A short stereo 16-bit WAV file of silence.
std::string Wav(int frames) {
    std::string out;
    // WAV numbers are little-endian; writing byte by byte from the lowest gives the same file on
    // any machine.
    const auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += char(v >> (8 * i) & 0xFF);
    };
    const auto put16 = [&](std::uint16_t v) {
        out += char(v & 0xFF);
        out += char(v >> 8);
    };
    // Two channels of two bytes make 4 bytes a frame: 4800 frames give 19200 bytes.
    const std::uint32_t data = std::uint32_t(frames) * 4;
    out += "RIFF";
    // This size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the format chunk and
    // 8 for the data header make 36, plus the samples.
    put32(36 + data);
    out += "WAVEfmt ";
    // The format chunk, 16 bytes long: uncompressed PCM, two channels, 48000 frames a second of 4
    // bytes each, 16 bits a sample.
    put32(16);
    put16(1);
    put16(2);
    put32(48000);
    put32(48000 * 4);
    put16(4);
    put16(16);
    out += "data";
    put32(data);
    out.append(data, '\0');
    return out;
}

TEST_F(WebRequestHandleTest, SoundsDecodeOffTheMainThreadAndABadBodyFailsItsSource) {
    server.Set("/s/song.wav", {Wav(4800), kOld});
    auto clip = frames.Await(ToWebRequestHandle(server.Url("/s/song.wav")).LoadAsAudioClip());
    ASSERT_TRUE(clip);
    // 4800 frames at 48000 a second last 0.1 seconds.
    EXPECT_NEAR(0.1, clip->Length(), 1e-6);

    server.Set("/s/noise.mp3", {"this is no sound at all", kOld});
    // There is no older copy to fall back on here, so a body that can't be decoded leaves the load
    // without a value.
    EXPECT_FALSE(frames.Await(ToWebRequestHandle(server.Url("/s/noise.mp3")).LoadAsAudioClip()));
    EXPECT_EQ(1, log.Count(LogLevel::Error, "[WebRequest] The audio decoder cannot parse the clip"));
    EXPECT_EQ(1, log.Count(LogLevel::Error, "[WebRequest] Failed to load from :"));
    EXPECT_EQ(std::vector<std::string>{"song_wav_" + Ticks(kOld)}, folders.Downloads());
}

}  // namespace
}  // namespace CoreKit::Webloader2
