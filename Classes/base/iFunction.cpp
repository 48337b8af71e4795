// Screen layout, angle and text helpers of iFunction.h; pictures and paths are in
// iFunctionSprites.cpp and iFunctionPaths.cpp.
#include "iFunction.h"

#include "engine/platform/Director.h"

namespace {

constexpr float DESIGN_WIDTH = 960.0f;
constexpr float DESIGN_HEIGHT = 640.0f;
const engine::Size IPAD_SIZE(1024.0f, 768.0f);
const engine::Size DOUBLE_IPAD_SIZE(2048.0f, 1536.0f);

engine::Size winSize() {
    return engine::Director::instance()->getWinSize();
}

// trunc(1000 · h / w) as the launch handler compares aspect ratios; an empty window counts
// as tall so that nothing divides by zero.
int aspectPerMille(float width, float height) {
    if (!(width > 0.0f)) return 1000000;
    return static_cast<int>(1000.0f * height / width);
}

} // namespace

float getRetinaRatio() {
    return 1.0f / engine::Director::instance()->getContentScaleFactor();
}

bool isRetinaDisplay() {
    return engine::Director::instance()->getContentScaleFactor() == 2.0f;
}

bool isIPad() {
    engine::Size size = winSize();
    return (size.width == IPAD_SIZE.width && size.height == IPAD_SIZE.height) ||
           (size.width == DOUBLE_IPAD_SIZE.width && size.height == DOUBLE_IPAD_SIZE.height);
}

bool isIphone5() {
    engine::Size size = winSize();
    return aspectPerMille(size.width, size.height) < aspectPerMille(DESIGN_WIDTH, DESIGN_HEIGHT);
}

engine::Point getUniversalPoint(float x, float y) {
    float r = getRetinaRatio();
    return engine::Point(x * r, y * r);
}

int getRightOffsetX() {
    if (!isIphone5()) return 0;
    return static_cast<int>(winSize().width - DESIGN_WIDTH * getRetinaRatio());
}

int getOffsetY() {
    if (!isIPad()) return 0;
    engine::Size size = winSize();
    return static_cast<int>((size.height * 0.5f - DESIGN_HEIGHT * (size.width / DESIGN_WIDTH) * 0.5f) * 0.5f);
}

float getRightX() {
    return winSize().width;
}

float getTopY() {
    engine::Size size = winSize();
    if (!isRetinaDisplay() && !isIPad()) return isIphone5() ? size.height : DESIGN_HEIGHT;
    float s = size.width / DESIGN_WIDTH;
    float band = isIPad() ? size.height / 2.0f - DESIGN_HEIGHT * s / 2.0f : 0.0f;
    return DESIGN_HEIGHT * s + band;
}

float getBottomY() {
    if (!isIPad()) return 0.0f;
    engine::Size size = winSize();
    return size.height / 2.0f - (size.width / DESIGN_WIDTH) * DESIGN_HEIGHT / 2.0f;
}

float changingAngleAccordingToCoordinateSystem(float a) {
    if (a >= 0.0f && a <= 180.0f) return a;
    if (a >= -90.0f && a < 0.0f) return a + 90.0f + 270.0f;
    if (a >= -180.0f && a < -90.0f) return a + 180.0f + 180.0f;
    return a;
}

float getRotationAngle(float radians) {
    return -changingAngleAccordingToCoordinateSystem(radians * 57.29578f) - 90.0f;
}

std::string wordWrap(std::string text, unsigned int width) {
    // A break is searched for only after the previous one: looking further back would split
    // an earlier line that already fitted.
    size_t lineStart = 0;
    size_t pos = width;
    while (pos < text.size()) {
        size_t i = text.rfind(' ', pos);
        if (i == std::string::npos || i < lineStart) i = text.find(' ', pos);
        if (i == std::string::npos) break;
        text[i] = '\n';
        lineStart = i + 1;
        pos = i + width + 1;
    }
    return text;
}
