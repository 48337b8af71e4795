// The menu screens' backdrops and panels are in resources/ at the sizes the screens lay their
// labels and buttons out on.
#include "PicturePixels.h"
#include "PictureSizes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<tool_tests::ExpectedPicture> menuPanels() {
    std::vector<tool_tests::ExpectedPicture> all = {
        // full-screen backdrops in three shapes, cut to the window's
        {"UI/logo.png", 960, 640},
        {"UI/logo5.png", 1136, 640},
        {"UI/logoExtraWide.png", 1440, 640},
        {"UI/menu/padOptions.png", 520, 360},
        {"UI/menu/padAnnounce.png", 680, 380},
        {"UI/menu/padSummary.png", 760, 520},
        {"UI/menu/gameOverDialog.png", 700, 440},
        {"UI/menu/pauseDialog.png", 420, 400},
        {"UI/menu/newEnemyDialog.png", 720, 500},
        {"UI/menu/mapLevelDialog.png", 800, 440},
        {"UI/menu/padUpgrade.png", 940, 540},
        {"UI/menu/padShop.png", 940, 540}, // the same, its panel ending above the coin bar
        {"UI/menu/padupgradeBg.png", 218, 340},
        {"UI/menu/towerupgradeInfobar.png", 900, 124},
        {"UI/menu/shopItemBar.png", 420, 150},
        {"UI/menu/scrollBarLike.png", 24, 440},
        {"UI/menu/subPad_UpgradeScreenBottomBar.png", 640, 64},
    };
    for (int n = 1; n <= 6; ++n) all.push_back({"UI/menu/barskull" + std::to_string(n) + ".png", 420, 110});
    return all;
}

TEST(MenuPanelsTest, EveryPictureIsThereAtItsSize) {
    tool_tests::expectPictureSizes(BRINDLECAST_RESOURCES, menuPanels());
}

// The coin bar stands on the window's foot as a whole board: its lowest rows are clear, so its
// rim shows there instead of the planks running off the window's edge as if cut.
TEST(MenuPanelsTest, TheCoinBarIsAWholeBoardAboveTheWindowsFoot) {
    for (const char* folder : {"", "hd/"}) {
        SCOPED_TRACE(folder);
        const tool_tests::Picture bar = tool_tests::loadPicture(
            std::string(BRINDLECAST_RESOURCES) + "/" + folder + "UI/menu/subPad_UpgradeScreenBottomBar.png");
        ASSERT_TRUE(bar.loaded());
        for (int x = 0; x < bar.w; ++x) EXPECT_EQ(bar.alphaAt(x, bar.h - 1), 0) << x;
        EXPECT_EQ(bar.alphaAt(bar.w / 2, bar.h * 7 / 8), 255) << "the board reaches near the foot";
    }
}

} // namespace
