// The world selection's backgrounds and the other worlds' decorations are in resources/ at the
// sizes the screens lay them out for.
#include "PictureSizes.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string kRoot = BRINDLECAST_RESOURCES;

using Expected = tool_tests::ExpectedPicture;

std::vector<Expected> worldPictures() {
    std::vector<Expected> all;
    char name[64];
    for (int world = 1; world <= 4; ++world) {
        std::snprintf(name, sizeof name, "worlds/maps/bgEachMapW%02d.png", world);
        all.push_back({name, 960, 640});
        // the page cuts the shape nearest the window's to it: 16:9 and 9:4 besides 3:2
        std::snprintf(name, sizeof name, "worlds/maps/bgEachMapW%02d_iPhone5.png", world);
        all.push_back({name, 1136, 640});
        std::snprintf(name, sizeof name, "worlds/maps/bgEachMapW%02d_extraWide.png", world);
        all.push_back({name, 1440, 640});
        for (int variant = 1; variant <= 2; ++variant) {
            std::snprintf(name, sizeof name, "UI/game/buildableW%d_%d.png", world, variant);
            all.push_back({name, 80, 80});
        }
    }
    return all;
}

TEST(WorldPicturesTest, EveryBackgroundAndDecorationIsThereAtItsSize) {
    tool_tests::expectPictureSizes(kRoot, worldPictures());
}

} // namespace
