// The battle screen's interface pictures are in resources/ at the sizes the HUD, the tower ring
// and the item buttons lay them out for; every button has its pressed and disabled pictures.
#include "PictureSizes.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string kRoot = BRINDLECAST_RESOURCES;

using Expected = tool_tests::ExpectedPicture;

std::vector<Expected> interfacePictures() {
    std::vector<Expected> all = {
        {"UI/game/lifeHeart.png", 60, 60},
        {"UI/game/BigCoin.png", 48, 48},
        {"UI/game/frameTop.png", 960, 24},
        {"UI/game/frameBottom.png", 960, 24},
        {"UI/game/frameTop5.png", 1136, 24},
        {"UI/game/frameBottom5.png", 1136, 24},
        // the side frames fill the height between the top and bottom frames
        {"UI/game/frameLeft.png", 14, 592},
        {"UI/game/frameRight.png", 14, 592},
        // half the width is the attack radius
        {"UI/game/towerRange.png", 256, 256},
        {"UI/game/towerRing.png", 200, 200},
        {"UI/game/constructionSelecting.png", 96, 96},
        {"UI/game/engineerSelecting.png", 96, 96},
        {"UI/game/buildTube.png", 52, 12},
        {"UI/game/buildGauge.png", 46, 6},
        {"UI/game/pointDown__000.png", 40, 56},
        {"UI/game/itemNapalmPress__000.png", 80, 80},
        {"UI/game/itemConstructorPress__000.png", 80, 80},
        {"UI/game/itemEngineerPress__000.png", 80, 80},
    };
    for (int world = 0; world < 4; ++world) {
        all.push_back({"UI/game/frameLeft" + std::to_string(world) + ".png", 128, 640});
        all.push_back({"UI/game/frameRight" + std::to_string(world) + ".png", 128, 640});
    }
    std::vector<std::string> stems = {"buttonx1",     "buttonx2",        "buttonPause",
                                      "sellBtn",      "itemHeal",        "itemNapalm",
                                      "itemFirework", "itemConstructor", "itemEngineer"};
    for (const char* kind : {"arrow", "slow", "bomb", "machine"})
        for (int level = 1; level <= 4; ++level) stems.push_back(kind + std::to_string(level) + "Build");
    for (const std::string& stem : stems)
        for (const char* state : {".png", "Press.png", "Disable.png"})
            all.push_back({"UI/game/" + stem + state, 60, 60});
    return all;
}

TEST(InterfacePicturesTest, EveryPictureIsThereAtItsSize) {
    tool_tests::expectPictureSizes(kRoot, interfacePictures());
}

TEST(InterfacePicturesTest, AnimatedMarksHaveTheirScripts) {
    for (const char* script : {"UI/game/pointDown__000.xml", "UI/game/itemNapalmPress__000.xml",
                               "UI/game/itemConstructorPress__000.xml", "UI/game/itemEngineerPress__000.xml"})
        EXPECT_TRUE(std::filesystem::exists(kRoot + "/" + script)) << script;
}

} // namespace
