/*
 * Feeds a small theme table and a fake picture download to the theme loader, then checks which
 * texture each slot shows at each stage. A load reads the run's theme and mode, finds the theme's
 * addresses in the parsed table, fetches them over a few frames and keeps sprites, which tests
 * read from the loader or through elements on a board. The picture cache and part of the loader's
 * state are shared across instances, so the fixture resets them before and after each test.
 * Textures are compared by pointer.
 */
#include "game/theme/theme_ap_loader_module.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "game/online/remote_image_extension.h"
#include "game/theme/theme_ap_element_sprite_rdr.h"
#include "game/theme/theme_board.h"
#include "game/theme/theme_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "game/theme/board_world.h"

namespace Cadenzo {
namespace {

// Lives for the whole process, so an address keeps the same texture in every test and a pointer
// comparison tells pictures apart even though all of them are plain white.
std::map<std::string, std::shared_ptr<Engine::Texture>>& Pictures() {
    static std::map<std::string, std::shared_ptr<Engine::Texture>> pictures;
    return pictures;
}

/// Every address answers its own texture a frame later, except those named "broken".
Engine::Task<std::shared_ptr<Engine::Texture>> FakeFetch(std::string url, bool) {
    // Makes the load take at least one frame, as a download would. The address is held by value,
    // so it survives this suspension even if the request it came from is gone.
    co_await Engine::NextFrame();
    // Tested before the map is touched, so a failed address leaves no entry behind.
    if (url.find("broken") != std::string::npos) co_return nullptr;
    auto& texture = Pictures()[url];
    if (!texture) {
        // 4 by 4 pixels of 4 bytes each, 64 bytes in all.
        const std::vector<std::uint8_t> white(std::size_t{4} * 4 * 4, 255);
        texture = Engine::Texture::FromPixels(4, 4, white, false);
    }
    co_return texture;
}

// A line starting with two slashes opens a theme. The lines under it hold a slot name and one
// picture for each stage, separated by tabs. Alpha's Frame line leaves its middle field empty, and
// its ScoreBG address is one that fails to load.
constexpr const char* kTable =
    "//Default_Vell\n"
    "ScoreBG\tvell_score.png\tvell_score.png\tvell_score.png\n"
    "BackGround\tvell_bg.png\n"
    "//Alpha\n"
    "BackGround\talpha_bg0.png\talpha_bg1.png\talpha_bg2.png\n"
    "Frame\talpha_frame0.png\t\talpha_frame2.png\n"
    "ScoreBG\tbroken_score.png\n"
    "//Beta\n"
    "BackGround\tbeta_bg.png\n"
    "BackGround_Dual\tbeta_dual.png\n";

class ThemeLoaderTest : public ::testing::Test {
protected:
    ThemeLoaderTest() {
        // A picture cached by an earlier test would be answered without asking the fake, so the
        // cache is emptied before the fake goes in.
        RemoteImageExtension::ClearCache();
        RemoteImageExtension::SetTextureLoader([](const RemoteImageExtension::TextureRequest& request) {
            return FakeFetch(request.url, request.useLocalFirst);
        });
        ThemeAPLoaderModule::ResetShared();
        auto& services = world.Object("Services");
        services.AddComponent<ThemeManager>().Parse(kTable);
        services.SetActive(true);
        // Reads the ids when called, so Load can change theme and mode before each Init on the
        // same loader.
        loader->runIds = [this] { return ids; };
    }
    // Runs before the members are destroyed, so the fake loader and the shared state are cleared
    // while the world still exists.
    ~ThemeLoaderTest() override {
        RemoteImageExtension::SetTextureLoader({});
        RemoteImageExtension::ClearCache();
        ThemeAPLoaderModule::ResetShared();
    }

    /// Loads `theme` as a run does and waits for the end of the load.
    void Load(std::string theme, GameMode mode = GameMode::Single) {
        ids.themeId = std::move(theme);
        ids.gameMode = mode;
        auto init = loader->Init(*core);
        // The fake answers a frame late, so the task moves on only while frames run. Ten frames
        // bound the wait, so a load that hangs fails the assertion below instead of looping. That
        // assertion leaves only this helper, and the calling test goes on.
        for (int i = 0; i < 10 && !init.IsCompleted(); ++i) world.Frames(1);
        ASSERT_TRUE(init.IsSucceeded());
    }
    // Null when the slot has no sprite for the stage, so an absent slot and an absent picture read
    // the same.
    std::shared_ptr<Engine::Texture> Shown(ThemeSlotType slot, int stage) const {
        auto sprite = loader->GetSpriteUIBySlot(slot, stage);
        return sprite ? sprite->texture : nullptr;
    }
    // Throws for an address that was never fetched, so an expectation cannot pass by comparing
    // null with null.
    static std::shared_ptr<Engine::Texture> Picture(const std::string& url) { return Pictures().at(url); }

    // What the board's elements hear; it outlives them.
    int stage = 0;
    Engine::Event<int> stageChanged;
    Engine::Material blend{Engine::Shader::Sprite()};
    // Members are destroyed in reverse order, so its place below the event and the material is
    // what makes the world go first.
    Testing::BoardWorld world;
    std::shared_ptr<ThemeAPLoaderModule> loader = std::make_shared<ThemeAPLoaderModule>();
    std::shared_ptr<RhythmTile::Core::RhythmCore> core =
        std::make_shared<RhythmTile::Core::RhythmCore>(nullptr, nullptr);
    ThemeRunIds ids;
};

TEST_F(ThemeLoaderTest, StagesCycleThroughTheSlotsPicturesAndAFailedPictureFallsBackToTheDefaultTheme) {
    EXPECT_EQ(nullptr, Shown(ThemeSlotType::BackGround, 0)) << "nothing before a load";
    // The table spells it Alpha, so theme names are matched without regard to case.
    Load("alpha");
    // Three pictures serve seven stages: stage 4 takes 4 % 3 = 1 and shows alpha_bg1.
    for (int stage = 0; stage < 7; ++stage)
        EXPECT_EQ(Picture("alpha_bg" + std::to_string(stage % 3) + ".png"), Shown(ThemeSlotType::BackGround, stage));
    // Pictures for stages 0 and 2 only: a list of two.
    EXPECT_EQ(Picture("alpha_frame0.png"), Shown(ThemeSlotType::Frame, 0));
    // The empty field is dropped, so the list index no longer matches the number in the file name:
    // stage 1 takes the second entry, and stage 2 wraps to 2 % 2 = 0.
    EXPECT_EQ(Picture("alpha_frame2.png"), Shown(ThemeSlotType::Frame, 1));
    EXPECT_EQ(Picture("alpha_frame0.png"), Shown(ThemeSlotType::Frame, 2));
    EXPECT_EQ(Picture("vell_score.png"), Shown(ThemeSlotType::ScoreBG, 0));
    EXPECT_TRUE(world.Logged("Theme sprite load failed: broken_score.png. Fallback to vell_score.png"));
    // The default theme supplies fallback addresses only, not slots of its own.
    EXPECT_EQ(nullptr, Shown(ThemeSlotType::PauseButton, 0));

    auto sprite = loader->GetSpriteUIBySlot(ThemeSlotType::Frame, 0);
    EXPECT_EQ(240.f, sprite->pixelsPerUnit);
    EXPECT_EQ(glm::vec4(150), sprite->border);
}

TEST_F(ThemeLoaderTest, DuetBoardsTakeTheDualBackgroundOnly) {
    // Alpha has a single-player background, but a duet run must not borrow it, so the slot stays
    // empty.
    Load("Alpha", GameMode::Duet);
    EXPECT_EQ(nullptr, Shown(ThemeSlotType::BackGround, 0)) << "Alpha has no duet background";
    Load("Beta", GameMode::Duet);
    // The dual picture is stored under the plain BackGround slot, so an element asks for the same
    // slot in both modes, and the dual slot itself answers nothing.
    EXPECT_EQ(Picture("beta_dual.png"), Shown(ThemeSlotType::BackGround, 0));
    EXPECT_EQ(nullptr, Shown(ThemeSlotType::BackGround_Dual, 0));
}

TEST_F(ThemeLoaderTest, TheNextRunsElementsNeverTakeTheLastRunsPictures) {
    auto& board = world.Object("Board");
    auto& renderer = board.AddComponent<Engine::SpriteRenderer>();
    auto& element = board.AddComponent<ThemeAPElementSpriteRdr>();
    element._themeAPLoaderModule = loader;
    // The element is active before the load here, so the picture reaches it when the load
    // completes, not when it starts.
    board.SetActive(true);
    Load("Alpha");
    EXPECT_EQ(Picture("alpha_bg0.png"), renderer.GetSprite().texture) << "the loaded theme reaches the element";

    // The run ends; the next run builds its board before its load has finished.
    loader->Shutdown();
    Engine::Destroy(&board);
    world.Frames(1);
    auto& next = world.Object("NextBoard");
    auto& nextRenderer = next.AddComponent<Engine::SpriteRenderer>();
    auto& nextElement = next.AddComponent<ThemeAPElementSpriteRdr>();
    // Both runs use the same loader object, so any sprite left over from Alpha would be on offer
    // to this element as soon as it becomes active.
    nextElement._themeAPLoaderModule = loader;
    next.SetActive(true);
    world.Frames(1);
    EXPECT_EQ(nullptr, nextRenderer.GetSprite().texture) << "the board keeps its own picture until the load";

    Load("Beta");
    EXPECT_EQ(Picture("beta_bg.png"), nextRenderer.GetSprite().texture);
}

TEST_F(ThemeLoaderTest, AnUnknownThemeKeepsThePreviousPicturesAndDefaultClearsThem) {
    Load("Alpha");
    // Load also asserts success, so an unknown theme is logged without failing Init.
    Load("Gamma");
    EXPECT_TRUE(world.Logged("Theme Gamma not found"));
    EXPECT_EQ(Picture("alpha_bg0.png"), Shown(ThemeSlotType::BackGround, 0));
    Load("DEFAULT");
    EXPECT_TRUE(world.Logged("Theme DEFAULT not found")) << "only the exact text means no theme";
    // This exact text empties the slots, unlike an unknown name, which leaves them as they were.
    Load("Default");
    EXPECT_EQ(nullptr, Shown(ThemeSlotType::BackGround, 0));
}

TEST_F(ThemeLoaderTest, StageChangesCrossFadeAndALaterChangeCancelsAnEarlierOne) {
    // The load comes before the board here, so the element has to pick up the ready picture when
    // it starts.
    Load("Alpha");
    auto& board = world.Object("Board");
    auto& renderer = board.AddComponent<Engine::SpriteRenderer>();
    auto& element = board.AddComponent<ThemeAPElementSpriteRdr>();
    element._themeAPLoaderModule = loader;
    element._material = &blend;
    // The stage is read through this callback as well as sent by the event, so the test sets the
    // variable before each Invoke to keep the two in agreement.
    element.currentStage = [&] { return stage; };
    element.stageChanged = &stageChanged;
    board.SetActive(true);
    world.Frames(1);
    EXPECT_EQ(Picture("alpha_bg0.png"), renderer.GetSprite().texture);

    stage = 1;
    stageChanged.Invoke(1);
    // Five frames put the first fade under way but not at its end. The renderer takes the new
    // picture only when a fade completes, so it still shows alpha_bg0 after the second change.
    world.Frames(5);
    stage = 2;
    stageChanged.Invoke(2);  // cancels the first fade before it applied its picture
    EXPECT_EQ(Picture("alpha_bg0.png"), renderer.GetSprite().texture);
    const auto* material = element.MaterialInstance();
    ASSERT_NE(nullptr, material);
    // The first fade had already moved this value on, so a small number shows that the second
    // began again from 0 rather than carrying on.
    EXPECT_LT(std::get<float>(*material->Find("_BlendVal")), 0.1f) << "the second fade starts from the start";
    world.Seconds(0.5);
    EXPECT_EQ(Picture("alpha_bg2.png"), renderer.GetSprite().texture);
    // The blend returns to 0 once the new picture is in the renderer; a value left at 1 would
    // spoil the start of the next fade.
    EXPECT_EQ(0.f, std::get<float>(*material->Find("_BlendVal")));
}

// This board fades in another way than the material blend: the background takes the new picture at
// once, while a child object shows the old one and fades it out.
TEST_F(ThemeLoaderTest, TheThemedBoardFadesOnePictureIntoTheNextAtAStage) {
    ThemeBoardOptions options;
    options.loader = loader;
    options.currentStage = [this] { return stage; };
    options.stageChanged = &stageChanged;
    auto& parent = world.Object("Scene");
    const ThemeBoard board = BuildThemeBoard(parent, options);
    parent.SetActive(true);
    Load("Alpha");
    world.Frames(1);
    auto* background = board.root->Find("Background")->GetComponent<Engine::SpriteRenderer>();
    auto* fading = board.root->Find("Background/Fading");
    EXPECT_EQ(Picture("alpha_bg0.png"), background->GetSprite().texture);
    EXPECT_EQ(Engine::Color::White(), background->GetColor()) << "a theme's picture comes in its own colours";
    EXPECT_FALSE(fading->ActiveSelf()) << "the theme's first picture replaces the board's own look at once";

    stage = 1;
    stageChanged.Invoke(1);
    world.Frames(2);
    EXPECT_EQ(Picture("alpha_bg1.png"), background->GetSprite().texture);
    ASSERT_TRUE(fading->ActiveSelf());
    auto* old = fading->GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(Picture("alpha_bg0.png"), old->GetSprite().texture);
    // Only two frames into the fade, the old picture must still be more than half opaque.
    EXPECT_GT(old->GetColor().a, 0.5f);
    // 24 frames, enough for the fade to finish and for the child to be switched off.
    world.Seconds(0.4);
    EXPECT_FALSE(fading->ActiveSelf());
}

}  // namespace
}  // namespace Cadenzo
