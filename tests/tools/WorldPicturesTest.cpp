// The world selection's backgrounds and the other worlds' decorations are in resources/ at the
// sizes the screens lay them out for.
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string kRoot = BRINDLECAST_RESOURCES;

struct Expected {
    std::string name;
    int w, h;
};

std::vector<Expected> worldPictures() {
    std::vector<Expected> all;
    char name[64];
    for (int world = 1; world <= 4; ++world) {
        std::snprintf(name, sizeof name, "worlds/maps/bgEachMapW%02d.png", world);
        all.push_back({name, 960, 640});
        // the wide screen stretches it to the window, so it is drawn for a 1136-wide window
        std::snprintf(name, sizeof name, "worlds/maps/bgEachMapW%02d_iPhone5.png", world);
        all.push_back({name, 1136, 640});
        for (int variant = 1; variant <= 2; ++variant) {
            std::snprintf(name, sizeof name, "UI/game/buildableW%d_%d.png", world, variant);
            all.push_back({name, 80, 80});
        }
    }
    return all;
}

TEST(WorldPicturesTest, EveryBackgroundAndDecorationIsThereAtItsSize) {
    for (const Expected& e : worldPictures()) {
        SDL_Surface* s = IMG_Load((kRoot + "/" + e.name).c_str());
        if (!s) {
            ADD_FAILURE() << e.name << " is missing or unreadable";
            continue;
        }
        EXPECT_EQ(s->w, e.w) << e.name;
        EXPECT_EQ(s->h, e.h) << e.name;
        SDL_FreeSurface(s);
    }
}

} // namespace
