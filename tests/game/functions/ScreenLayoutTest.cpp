#include "iFunction.h"
#include "support/EngineTest.h"

#include <cmath>
#include <numbers>

namespace {

using testing_support::EngineTest;

// Windows the launcher meets, each with the content scale its launch rule gives it.
struct Window {
    const char* label;
    float width, height, scale;
    float ratio;
    bool retina, iPad, wide;
    int rightOffsetX, offsetY;
    float topY, bottomY;
};

const Window WINDOWS[] = {
    // The design window itself: 666 is not below 666, so it is not wide.
    {"960x640", 960, 640, 1.0f, 1.0f, false, false, false, 0, 0, 640, 0},
    // Wide: the scale comes from the height, the extra 200 points lie to the right.
    {"1280x720", 1280, 720, 640.0f / 720.0f, 1.125f, false, false, true, 200, 0, 720, 0},
    {"800x480", 800, 480, 640.0f / 480.0f, 0.75f, false, false, true, 80, 0, 480, 0},
    // iPad: a band of 42.67 points below (and above) the design area.
    {"1024x768", 1024, 768, 960.0f / 1024.0f, 1024.0f / 960.0f, false, true, false, 0, 21, 725.333f,
     42.6667f},
    {"2048x1536", 2048, 1536, 960.0f / 2048.0f, 2048.0f / 960.0f, false, true, false, 0, 42, 1450.667f,
     85.3333f},
    // A half-size window at scale 2 is the one retina case: the design area fills it.
    {"480x320 retina", 480, 320, 2.0f, 0.5f, true, false, false, 0, 0, 320, 0},
    // A tall window is neither wide nor iPad: the design height stays the top.
    {"960x720", 960, 720, 1.0f, 1.0f, false, false, false, 0, 0, 640, 0},
};

class ScreenLayoutTest : public EngineTest {};

TEST_F(ScreenLayoutTest, EveryFunctionOnTheLaunchersWindows) {
    for (const Window& w : WINDOWS) {
        SCOPED_TRACE(w.label);
        director()->setWinSize(engine::Size(w.width, w.height));
        director()->setContentScaleFactor(w.scale);
        EXPECT_FLOAT_EQ(getRetinaRatio(), w.ratio);
        EXPECT_EQ(isRetinaDisplay(), w.retina);
        EXPECT_EQ(isIPad(), w.iPad);
        EXPECT_EQ(isIphone5(), w.wide);
        EXPECT_EQ(getRightOffsetX(), w.rightOffsetX);
        EXPECT_EQ(getOffsetY(), w.offsetY);
        EXPECT_FLOAT_EQ(getRightX(), w.width);
        EXPECT_NEAR(getTopY(), w.topY, 1e-3);
        EXPECT_NEAR(getBottomY(), w.bottomY, 1e-3);
        engine::Point p = getUniversalPoint(480, 320);
        EXPECT_FLOAT_EQ(p.x, 480 * w.ratio);
        EXPECT_FLOAT_EQ(p.y, 320 * w.ratio);
    }
}

TEST_F(ScreenLayoutTest, AnEmptyWindowIsNotWide) {
    director()->setWinSize(engine::Size(0, 0));
    EXPECT_FALSE(isIphone5());
    EXPECT_EQ(getRightOffsetX(), 0);
}

TEST_F(ScreenLayoutTest, AnglesMapIntoZeroTo360AndOutliersStay) {
    const std::pair<float, float> cases[] = {
        {0, 0},     {90, 90},    {180, 180},  {-0.5f, 359.5f}, {-45, 315},       {-90, 270},
        {-91, 269}, {-135, 225}, {-180, 180}, {-200, -200},    {180.5f, 180.5f}, {720, 720},
    };
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(changingAngleAccordingToCoordinateSystem(in), out) << in;
}

TEST_F(ScreenLayoutTest, RotationTurnsUpFacingArtTowardsTheDirection) {
    const double pi = std::numbers::pi;
    const std::pair<double, float> cases[] = {
        {0, -90}, {pi / 2, -180}, {pi, -270}, {-pi / 2, -360}, {-pi / 4, -405}, {3 * pi / 4, -225},
    };
    for (auto [radians, degrees] : cases)
        EXPECT_NEAR(getRotationAngle(static_cast<float>(radians)), degrees, 1e-3) << radians;
}

TEST_F(ScreenLayoutTest, WordWrapBreaksAtTheLastSpaceThatFitsOrAfterALongWord) {
    struct Case {
        const char* text;
        unsigned int width;
        const char* wrapped;
    };
    const Case cases[] = {
        {"aaa bbb ccc", 4, "aaa\nbbb\nccc"},
        {"aaaaaaaaaa", 4, "aaaaaaaaaa"},               // no space at all
        {"aaaaaaaaaa bb cc", 4, "aaaaaaaaaa\nbb\ncc"}, // a long word breaks after itself
        {"aa bbbbbbbbbb cc", 4, "aa\nbbbbbbbbbb\ncc"},
        {"a b cccccccccc d", 4, "a b\ncccccccccc\nd"}, // the fitting line "a b" is not split again
        {"one two three four", 9, "one two\nthree\nfour"},
        {"short", 10, "short"},
        {"", 3, ""},
        {"a b c", 0, "a\nb\nc"},
        {"ab  cd", 2, "ab\n\ncd"}, // two spaces give an empty line
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordWrap(c.text, c.width), c.wrapped) << '"' << c.text << "\" / " << c.width;
}

} // namespace
