// Checks that committed pictures exist at the sizes the screens lay them out for.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tool_tests {

struct ExpectedPicture {
    std::string name;
    int w, h;
};

// One failure per missing or unreadable picture, one per wrong side.
inline void expectPictureSizes(const std::string& root, const std::vector<ExpectedPicture>& pictures) {
    for (const ExpectedPicture& e : pictures) {
        SDL_Surface* s = IMG_Load((root + "/" + e.name).c_str());
        if (!s) {
            ADD_FAILURE() << e.name << " is missing or unreadable";
            continue;
        }
        EXPECT_EQ(s->w, e.w) << e.name;
        EXPECT_EQ(s->h, e.h) << e.name;
        SDL_FreeSurface(s);
    }
}

} // namespace tool_tests
