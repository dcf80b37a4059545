/*
 * Checks loading remote pictures as sprites, their cache, and showing them in images. The loader
 * is replaced by one that only notes the request and returns an open task, so a test decides when
 * a picture arrives, and whether it does. `Arrive` finishes the open tasks, and the waiting code
 * goes on at once, without a frame in between. Cache, loader and log sink are shared by the whole
 * process, so the fixture sets them before each test and puts them back after.
 */
#include "game/online/remote_image_extension.h"

#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace Cadenzo {
namespace {

/// Texture loads that finish when the test says so.
struct RemoteImageFixture : ::testing::Test {
    Engine::Runtime runtime;
    std::vector<std::string> loads;
    // Open loads by address. There can be several for one address, since different cuts of one
    // picture are separate requests.
    std::map<std::string, std::vector<std::shared_ptr<Engine::TaskSource<std::shared_ptr<Engine::Texture>>>>> pending;
    std::vector<std::string> errors;
    Engine::Log::Sink previous;

    void SetUp() override {
        // Sprites left by an earlier test would answer at once and no load would be noted.
        RemoteImageExtension::ClearCache();
        RemoteImageExtension::SetTextureLoader([this](const RemoteImageExtension::TextureRequest& request) {
            loads.push_back(request.url);
            auto source = std::make_shared<Engine::TaskSource<std::shared_ptr<Engine::Texture>>>();
            pending[request.url].push_back(source);
            return source->GetTask();
        });
        previous = Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view m) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(m);
        });
        runtime.Scenes().Register("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAsync("Main");
        // Scene loading is asynchronous; the frames let it finish, so that `ActiveScene` can be
        // used by the tests.
        for (int i = 0; i < 2; ++i) runtime.RunFrame(1.0 / 60);
    }
    void TearDown() override {
        // Open loads are cancelled while the sink and lists they may still use exist. The loader
        // and the sink both capture the fixture, so they must be replaced before it is destroyed.
        for (auto& [url, sources] : pending)
            for (auto& s : sources) s->TrySetCanceled();
        RemoteImageExtension::SetTextureLoader({});
        RemoteImageExtension::ClearCache();
        Engine::Log::SetSink(std::move(previous));
    }
    static std::shared_ptr<Engine::Texture> Picture() {
        // Eight by four pixels of four bytes, all 255: opaque white. The uneven sides would show a
        // swapped width and height.
        std::vector<std::uint8_t> pixels(std::size_t{8} * 4 * 4, 255);
        return Engine::Texture::FromPixels(8, 4, pixels);
    }
    /// Answers every open load of `url`.
    void Arrive(const std::string& url, const std::shared_ptr<Engine::Texture>& texture) {
        // The list is moved out first, because finishing a load can start another for the same
        // address, which would change the list during the loop.
        auto sources = std::move(pending[url]);
        for (auto& s : sources) s->TrySetResult(texture);
    }
};

TEST_F(RemoteImageFixture, OnePictureAndCutIsLoadedOnceAndAnsweredWithTheSameSprite) {
    auto first = RemoteImageExtension::GetSpriteAsync("https://files/a.png");
    Arrive("https://files/a.png", Picture());
    ASSERT_TRUE(first.IsSucceeded());
    auto second = RemoteImageExtension::GetSpriteAsync("https://files/a.png");
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_EQ(first.Result(), second.Result());
    // The second request was answered from the cache, before any picture could arrive again.
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(first.Result()->rect, glm::vec4(0, 0, 8, 4));
    EXPECT_EQ(first.Result()->pixelsPerUnit, 100);

    // Another cut of the same picture is a sprite of its own.
    auto background = RemoteImageExtension::GetSpriteAsync("https://files/a.png", {240, glm::vec4(0)});
    Arrive("https://files/a.png", Picture());
    ASSERT_TRUE(background.IsSucceeded());
    EXPECT_NE(background.Result(), first.Result());
    EXPECT_EQ(background.Result()->pixelsPerUnit, 240);
    EXPECT_EQ(RemoteImageExtension::CacheSize(), 2u);
}

TEST_F(RemoteImageFixture, AFailureIsLoggedAnsweredWithNullAndTriedAgainNextTime) {
    std::vector<RemoteImageExtension::SpritePtr> answers;
    int calls = 0;
    RemoteImageExtension::GetSprite("https://files/gone.png", [&](const RemoteImageExtension::SpritePtr& sprite) {
        ++calls;
        answers.push_back(sprite);
    });
    // A null texture stands for a failed load. The callback still runs, once, so a caller is not
    // left waiting.
    Arrive("https://files/gone.png", nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(answers.at(0), nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"Load remote sprite failed: https://files/gone.png"});

    auto again = RemoteImageExtension::GetSpriteAsync("https://files/gone.png");
    // The failure was not cached, so the same address is loaded a second time.
    EXPECT_EQ(loads.size(), 2u);
    Arrive("https://files/gone.png", Picture());
    EXPECT_NE(again.Result(), nullptr);

    // An empty address loads nothing and says nothing.
    auto empty = RemoteImageExtension::GetSpriteAsync("");
    EXPECT_EQ(empty.Result(), nullptr);
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(RemoteImageFixture, AnImageOwnsItsSpriteAndAPictureArrivingAfterItsImageIsGoneIsDropped) {
    auto& kept = runtime.Scenes().ActiveScene()->CreateObject("Cover").AddComponent<Engine::Image>();
    auto& gone = runtime.Scenes().ActiveScene()->CreateObject("Thumbnail").AddComponent<Engine::Image>();
    RemoteImageExtension::LoadInto(kept, "https://files/cover.png");
    RemoteImageExtension::LoadInto(gone, "https://files/thumb.png");
    Engine::Destroy(&gone.GetGameObject());
    // Lets the destruction take effect before the pictures arrive.
    runtime.RunFrame(1.0 / 60);

    std::weak_ptr<Engine::Texture> texture;
    {
        auto picture = Picture();
        // Watches the texture without keeping it alive, so the test can tell when the last owner
        // lets go. The block ends the test's own hold on it.
        texture = picture;
        Arrive("https://files/cover.png", picture);
        Arrive("https://files/thumb.png", Picture());
    }
    ASSERT_TRUE(kept.Sprite().has_value());
    EXPECT_EQ(kept.Sprite()->size, glm::vec2(8, 4));

    // Nothing but the image holds the picture now; it stays as long as the image shows it.
    RemoteImageExtension::ClearCache();
    ASSERT_FALSE(texture.expired());
    EXPECT_EQ(kept.Sprite()->texture, texture.lock().get());
    // Showing null must release the sprite as well as hide it, or the texture would live on with
    // the image.
    ShowSprite(kept, nullptr);
    EXPECT_TRUE(texture.expired());
    EXPECT_FALSE(kept.Sprite().has_value());
}

TEST_F(RemoteImageFixture, APictureLandsOnlyWhereItIsStillWantedAndAFailureLeavesTheImageAsItWas) {
    Engine::Scene& scene = *runtime.Scenes().ActiveScene();
    auto& recycled = scene.CreateObject("RecycledCell").AddComponent<Engine::Image>();
    auto& waiting = scene.CreateObject("HiddenIcon").AddComponent<Engine::Image>();
    auto& failed = scene.CreateObject("Failed").AddComponent<Engine::Image>();
    waiting.GetGameObject().SetActive(false);
    ShowSprite(failed, std::make_shared<Engine::Sprite>(Engine::Sprite::Whole(Picture(), 100)));
    std::string shownItem = "first";
    // The condition is asked when the picture arrives, not when it is requested. It reads
    // `shownItem` by reference, so the change to "second" below turns the picture away.
    RemoteImageExtension::LoadInto(recycled, "https://files/first.png", [&] { return shownItem == "first"; });
    RemoteImageExtension::LoadInto(waiting, "https://files/icon.png", [] { return true; });
    RemoteImageExtension::LoadInto(failed, "https://files/gone.png");
    shownItem = "second";  // the cell shows another item by the time its first picture arrives
    Arrive("https://files/first.png", Picture());
    Arrive("https://files/icon.png", Picture());
    Arrive("https://files/gone.png", nullptr);

    EXPECT_FALSE(recycled.Sprite().has_value());
    ASSERT_TRUE(waiting.Sprite().has_value());
    EXPECT_TRUE(waiting.GetGameObject().ActiveSelf()) << "an image hidden while it waits is shown with its picture";
    ASSERT_TRUE(failed.Sprite().has_value()) << "a failed load keeps what the image showed";
    // The size is that of the sprite set before the load, so the failure did not clear it.
    EXPECT_EQ(failed.Sprite()->size, glm::vec2(8, 4));
}

}  // namespace
}  // namespace Cadenzo
