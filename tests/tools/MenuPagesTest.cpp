// The menu's explaining pictures are in resources/ at the sizes the how-to-play dialog, the zombie
// guide and the shop's item rows lay them out for (that the documents name only pictures that
// exist is checked through the game's own readers, in game_tests).
#include "PictureSizes.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string kRoot = BRINDLECAST_RESOURCES;

TEST(MenuPagesTest, EveryPictureIsThereAtItsSize) {
    std::vector<tool_tests::ExpectedPicture> all;
    // four pages on playing, two on the zombies
    for (int page = 1; page <= 6; ++page)
        all.push_back({"UI/menu/howtoplay" + std::to_string(page) + ".png", 760, 480});
    for (const char* kind :
         {"zombie", "runnerzombie", "crawlerzombie", "batzombie", "bigzombie", "bosszombie", "bogling",
          "drowned", "mummy", "outlaw", "wraith", "knight", "frostgiant"})
        all.push_back({std::string("UI/menu/guide") + kind + ".png", 200, 120});
    for (const char* item : {"Heal", "Napalm", "Firework", "Constructor", "Engineer", "RemoveAds"})
        all.push_back({std::string("UI/menu/shopItem") + item + ".png", 100, 100});
    tool_tests::expectPictureSizes(kRoot, all);
}

} // namespace
