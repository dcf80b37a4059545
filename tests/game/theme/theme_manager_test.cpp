/*
 * Checks the parsing of the tab-separated theme table, first on the shipped file and then on a
 * hand-made one. The static ParseTable returns the themes directly, while Parse on a component
 * stores them for Themes and GetTheme to read. The hand-made case depends on a captured log,
 * because unknown slot names show up there and not in the parsed result.
 */
#include "game/theme/theme_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/theme/board_world.h"

namespace Cadenzo {
namespace {

// Reads the table from the source tree named by the build macro. A file that can't be opened gives
// an empty string here, not an error, and the theme count is the first check that follows.
std::string ShippedTable() {
    const auto path = std::filesystem::path(CADENZO_SOURCE_DIR) / "content/tables/ThemeConfig.tsv";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ThemeTable, TheShippedTableGivesEveryThemeAllNineSlotsAtEachStage) {
    const auto themes = ThemeManager::ParseTable(ShippedTable());
    ASSERT_EQ(3u, themes.size());
    EXPECT_EQ("Default_Vell", themes[0].ItemId);
    for (const auto& theme : themes)
        for (int stage = 0; stage < 3; ++stage) {
            const auto& slots = theme.Stage(stage);
            ASSERT_EQ(9u, slots.size()) << theme.ItemId << " stage " << stage;
            // The comparison is by position: nine slots in another order than kThemeSlotTypes
            // would fail.
            for (std::size_t i = 0; i < slots.size(); ++i) {
                EXPECT_EQ(kThemeSlotTypes[i], slots[i].SlotType);
                EXPECT_TRUE(slots[i].SpriteUrl.starts_with("/cadenzo/Themes/" + theme.ItemId + "/"));
            }
        }
    EXPECT_EQ("/cadenzo/Themes/Neon_Tide/tide_background_s1.png", themes[1].ThemeSlotConfig_S1[0].SpriteUrl);
}

TEST(ThemeTable, LineEndsNamesAndCellsAreReadAsTheTableMeansThem) {
    Testing::BoardWorld world;  // captures the log
    // The text mixes \r\n, a lone \r and \n as line ends, and pads the theme name and one sprite
    // cell with spaces that must be trimmed. The row with two sprites covers stages 0 and 1 and
    // adds nothing to stage 2.
    const std::string text =
        "Background\tbefore-any-theme.png\r\n"
        "   //  Glow Night  \tignored\r"
        "Theme Slot Config\tStage 0\tStage 1\tStage 2\n"
        "background\ta0.png\t \tc0.png\n"
        "BACKGROUND\ta1.png\tb1.png\n"
        "theme slot config\tx\n"
        "framelight\t  f.png  \n"
        "Sparkles\ts.png\n"
        "\t\t\n"
        "//\n"
        "Frame\tonly.png\n";
    auto& object = world.Object("Services");
    auto& manager = object.AddComponent<ThemeManager>();
    manager.Parse(text);
    ASSERT_EQ(2u, manager.Themes().size());

    // Lookup ignores letter case, while ItemId keeps the spelling of the table.
    const ThemeData* glow = manager.GetTheme("glow night");
    ASSERT_NE(nullptr, glow);
    EXPECT_EQ("Glow Night", glow->ItemId);
    // Stage 0 holds both background lines and the frame light; a blank cell adds nothing for its stage.
    ASSERT_EQ(3u, glow->ThemeSlotConfig.size());
    EXPECT_EQ("a0.png", glow->ThemeSlotConfig[0].SpriteUrl);
    EXPECT_EQ("a1.png", glow->ThemeSlotConfig[1].SpriteUrl);
    EXPECT_EQ(ThemeSlotType::FrameLight, glow->ThemeSlotConfig[2].SlotType);
    EXPECT_EQ("f.png", glow->ThemeSlotConfig[2].SpriteUrl);
    ASSERT_EQ(1u, glow->ThemeSlotConfig_S1.size());
    EXPECT_EQ("b1.png", glow->ThemeSlotConfig_S1[0].SpriteUrl);
    ASSERT_EQ(1u, glow->ThemeSlotConfig_S2.size());
    EXPECT_EQ("c0.png", glow->ThemeSlotConfig_S2[0].SpriteUrl);

    // The header's words in other letter case are an unknown slot, as is a made-up name.
    EXPECT_TRUE(world.Logged("ThemeManager: Unknown theme slot type theme slot config"));
    EXPECT_TRUE(world.Logged("ThemeManager: Unknown theme slot type Sparkles"));
    EXPECT_FALSE(world.Logged("before-any-theme")) << "lines above the first theme are dropped silently";

    // The bare // line opens a theme with an empty name, and the Frame row after it fills one slot
    // at stage 0.
    const ThemeData* unnamed = manager.GetTheme("");
    ASSERT_NE(nullptr, unnamed);
    EXPECT_EQ(1u, unnamed->ThemeSlotConfig.size());
    EXPECT_TRUE(unnamed->ThemeSlotConfig_S1.empty());
    EXPECT_EQ(nullptr, manager.GetTheme("Neon_Tide"));

    // A second table replaces the whole list.
    manager.Parse("//Neon_Tide\n");
    ASSERT_EQ(1u, manager.Themes().size());
    EXPECT_NE(nullptr, manager.GetTheme("NEON_TIDE"));
}

}  // namespace
}  // namespace Cadenzo
