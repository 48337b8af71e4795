// The menu screens' buttons and icons are in resources/ at the sizes the screens lay them out for,
// every stem with its three states, and the states of one drawing share its outline.
#include "PictureSizes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string kRoot = BRINDLECAST_RESOURCES;

using Expected = tool_tests::ExpectedPicture;

struct Stem {
    std::string name;
    int w, h;
};

const char* const kKinds[4] = {"arrow", "slow", "bomb", "machine"};

// Stems whose pressed and disabled pictures are the normal drawing sunk or greyed.
std::vector<Stem> sameDrawingStems() {
    return {
        {"UI/buttonPlay", 240, 96},
        {"UI/buttonOptions", 240, 96},
        {"UI/buttonShop", 240, 96},
        {"UI/buttonHowtoplay", 88, 88},
        {"UI/buttonAchievements", 88, 88},
        {"UI/buttonRateus", 88, 88},
        {"UI/menu/buttonOK", 150, 64},
        {"UI/menu/buttonYes", 150, 64},
        {"UI/menu/buttonNo", 150, 64},
        {"UI/menu/buttonCancel", 150, 64},
        {"UI/menu/buttonResume", 240, 64},
        {"UI/menu/buttonRestart", 240, 64},
        {"UI/menu/buttonMenu", 240, 64},
        {"UI/menu/buttonRetry", 180, 70},
        {"UI/menu/buttonUpgrade", 180, 70},
        {"UI/menu/buttonMenuSmall", 80, 80},
        {"UI/menu/buttonRetrySmall", 80, 80},
        {"UI/menu/buttonContinue", 220, 80},
        {"UI/menu/buttonContinuePlay", 160, 70},
        {"UI/menu/buttonExit", 76, 76},
        {"UI/menu/buttonLeft", 70, 110},
        {"UI/menu/buttonRight", 70, 110},
        {"UI/menu/buttonPlus", 90, 90},
        {"UI/menu/smallPlus", 56, 56},
        {"UI/menu/mapLevelButton", 108, 112},
        {"UI/menu/lockWorld", 150, 170},
    };
}

std::vector<Expected> menuPictures() {
    std::vector<Stem> stems = sameDrawingStems();
    // the radio pair, the shop tabs and the tower levels give their states meanings of their own
    stems.push_back({"UI/menu/buttonTrue", 80, 80});
    stems.push_back({"UI/menu/buttonX", 80, 80});
    for (const char* tab : {"upgradeTabUpgradeTower", "upgradeTabBuyItems", "upgradeTabBuySkulls"})
        stems.push_back({std::string("UI/menu/") + tab, 300, 66});
    for (const char* kind : kKinds)
        for (int level = 1; level <= 4; ++level)
            stems.push_back({"UI/menu/up" + (kind + std::to_string(level)), 64, 64});
    std::vector<Expected> all = {
        {"UI/menu/levelStar.png", 24, 24},       {"UI/menu/lockLevel.png", 44, 52},
        {"UI/menu/iconSummaryStar.png", 80, 80}, {"UI/menu/iconPlusItem.png", 32, 32},
        {"UI/menu/skullsmall.png", 28, 28},      {"UI/menu/upgradeArrowDown.png", 36, 40},
    };
    for (const char* kind : kKinds)
        for (int level = 1; level <= 4; ++level)
            all.push_back({"UI/menu/shooterIcon/" + (kind + std::to_string(level)) + "Shooter.png", 48, 48});
    for (const Stem& s : stems)
        for (const char* state : {".png", "Press.png", "Disable.png"})
            all.push_back({s.name + state, s.w, s.h});
    return all;
}

TEST(MenuButtonsTest, EveryPictureIsThereAtItsSize) {
    tool_tests::expectPictureSizes(kRoot, menuPictures());
}

// The alpha of every pixel, row by row; empty when the picture cannot be read.
std::vector<Uint8> alphaOf(const std::string& name, int& w, int& h) {
    std::vector<Uint8> alpha;
    SDL_Surface* loaded = IMG_Load((kRoot + "/" + name).c_str());
    if (!loaded) return alpha;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return alpha;
    w = s->w, h = s->h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha.push_back(static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3]);
    SDL_FreeSurface(s);
    return alpha;
}

// Greying keeps the outline where it is and pressing moves it exactly 2 points down, so a
// button does not jump or change shape between its states.
TEST(MenuButtonsTest, StatesOfOneDrawingShareItsOutline) {
    for (const Stem& stem : sameDrawingStems()) {
        int w = 0, h = 0, pw = 0, ph = 0, dw = 0, dh = 0;
        const std::vector<Uint8> normal = alphaOf(stem.name + ".png", w, h);
        const std::vector<Uint8> pressed = alphaOf(stem.name + "Press.png", pw, ph);
        const std::vector<Uint8> disabled = alphaOf(stem.name + "Disable.png", dw, dh);
        ASSERT_FALSE(normal.empty() || pressed.empty() || disabled.empty()) << stem.name;
        ASSERT_TRUE(pw == w && ph == h && dw == w && dh == h) << stem.name;
        EXPECT_EQ(normal, disabled) << stem.name << ": the disabled outline differs";
        int moved = 0;
        for (int y = 0; y + 2 < h; ++y)
            for (int x = 0; x < w; ++x)
                if (std::abs(int(pressed[(y + 2) * w + x]) - int(normal[y * w + x])) > 1) ++moved;
        EXPECT_EQ(moved, 0) << stem.name << ": the pressed picture is not the normal one 2 points lower";
        // the lowest 2 rows of the normal picture would be cut off when pressed
        int cut = 0;
        for (int y = h - 2; y < h; ++y)
            for (int x = 0; x < w; ++x) cut += normal[y * w + x] > 8;
        EXPECT_EQ(cut, 0) << stem.name << ": no room below to sink into";
    }
}

} // namespace
