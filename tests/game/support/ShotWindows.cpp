/*
 * Keeps the one list of screenshot window sizes, names a size for tests and pictures, and tells
 * which sizes are only drawn.
 */
#include "game/support/ShotWindows.h"

namespace testing_support {

const std::vector<engine::Size>& shotWindows() {
    static const std::vector<engine::Size> windows = {
        {960, 640}, {1280, 720}, {1600, 720}, {2400, 1080}, {2048, 1536}};
    return windows;
}

std::string windowName(engine::Size window) {
    return std::to_string(static_cast<int>(window.width)) + "x" +
           std::to_string(static_cast<int>(window.height));
}

bool drawnOnly(engine::Size window) {
    // Goes by place in the list, so reordering the list changes the answer.
    return !(window == shotWindows()[0]) && !(window == shotWindows()[1]);
}

} // namespace testing_support
