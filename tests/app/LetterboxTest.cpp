// The game's frame in a window of another size: one scale for both sides, centred, and the
// mouse mapped back through the same numbers the drawing used. Three window shapes and a
// high-density display, then a real (software) renderer drawing into a wide window.
#include "DesktopInput.h"
#include "engine/platform/Director.h"
#include "engine/platform/FrameFit.h"
#include "engine/platform/TouchDelegate.h"
#include "engine/platform/TouchDispatcher.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "support/EngineTest.h"
#include "support/FramePixels.h"

#include <array>

using engine::FrameFit;
using engine::Point;

namespace {

class LetterboxTest : public testing_support::EngineTest {};

TEST_F(LetterboxTest, TheFrameKeepsItsShapeAndTheMouseFindsItsCorners) {
    struct Case {
        const char* name;
        int windowW, windowH; // window coordinates
        float pixelsPerPoint;
        float scale;      // drawable pixels per frame point
        float barX, barY; // the bars' widths in window coordinates
    };
    // The scale is the smaller of the two side ratios. For 1920 by 1080 these are 2 and 1.6875, so
    // the frame is 1620 wide and the remaining 300 splits into bars of 150. At high density the
    // drawable is 2560 by 1440 and the scale 2.25; the frame is 2160 pixels wide, which leaves 200
    // pixels a side, or 100 in window coordinates.
    const Case cases[] = {
        {"same size", 960, 640, 1.0f, 1.0f, 0, 0},
        {"wide: bars left and right", 1920, 1080, 1.0f, 1.6875f, 150, 0},
        {"tall: bars above and below", 800, 800, 1.0f, 800.0f / 960.0f, 0, (800 - 640 * 800.0f / 960.0f) / 2},
        {"high density, twice the pixels", 1280, 720, 2.0f, 2.25f, 100, 0},
    };
    for (const Case& c : cases) {
        const int drawableW = static_cast<int>(c.windowW * c.pixelsPerPoint);
        const int drawableH = static_cast<int>(c.windowH * c.pixelsPerPoint);
        FrameFit fit = FrameFit::compute(960, 640, drawableW, drawableH, c.pixelsPerPoint);
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.name;
        engine::Rect shown = fit.frameInOutput();
        // 1.5 is 960 / 640. The tolerance leaves room for whole-pixel sizes: 800 by 533 in the
        // tall window gives about 1.501.
        EXPECT_NEAR(shown.size.width / shown.size.height, 1.5f, 0.002f) << c.name << ": never stretched";
        EXPECT_NEAR(shown.origin.x + shown.size.width / 2, drawableW / 2.0f, fit.scale) << c.name;
        EXPECT_NEAR(shown.origin.y + shown.size.height / 2, drawableH / 2.0f, fit.scale) << c.name;

        // The frame's corners and centre, clicked in window coordinates.
        const float inset = 1.0f / c.pixelsPerPoint; // one window unit, in from the edge
        // The scale counts drawable pixels, while clicks come in window coordinates, hence the
        // division: 960 * 2.25 / 2 = 1080 in the high-density case.
        const float shownW = 960 * c.scale / c.pixelsPerPoint, shownH = 640 * c.scale / c.pixelsPerPoint;
        const std::array<std::pair<Point, Point>, 3> clicks{{
            {{c.barX, c.barY}, {0, 0}},
            {{c.barX + shownW / 2, c.barY + shownH / 2}, {480, 320}},
            {{c.barX + shownW - inset, c.barY + shownH - inset}, {960, 640}},
        }};
        // The third click lies one drawable pixel inside the far corner, which in the tall window
        // is 1 / 0.8333 = 1.2 frame points. The tolerance of 2 covers that.
        for (const auto& [window, frame] : clicks) {
            Point got = fit.windowToFrame(window);
            EXPECT_NEAR(got.x, frame.x, 2.0f) << c.name << " at " << window.x << "," << window.y;
            EXPECT_NEAR(got.y, frame.y, 2.0f) << c.name << " at " << window.x << "," << window.y;
        }
    }
}

// Records where the touches land, in view coordinates.
class Recorder : public engine::TargetedTouchDelegate {
public:
    // Returning true claims the touch, so that its end is reported to this delegate as well.
    bool onTouchBegan(engine::Touch* touch) override {
        began.push_back(touch->getLocationInView());
        return true;
    }
    void onTouchMoved(engine::Touch*) override {}
    void onTouchEnded(engine::Touch* touch) override { ended.push_back(touch->getLocationInView()); }
    void onTouchCancelled(engine::Touch*) override {}
    std::vector<Point> began, ended;
};

// Builds a left-button event at a position in window coordinates, the same units that
// windowToFrame takes.
SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

TEST_F(LetterboxTest, ClicksGoThroughTheFitAndTheBarsHearNothing) {
    Recorder recorder;
    // The dispatcher is handed the address of a local object, so the delegate has to be removed
    // before this test returns.
    engine::Director::instance()->touchDispatcher()->addTargetedDelegate(&recorder, 0, true);
    FrameFit fit = FrameFit::compute(960, 640, 1920, 1080);
    desktop::DesktopInput input;
    // The window's centre maps to the frame's centre: (960 - 150) / 1.6875 = 480 and 540 / 1.6875
    // = 320.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 960, 540), fit, 1920, 1080);
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 960, 540), fit, 1920, 1080);
    // The bar is 150 wide, so x = 40 falls outside the frame. Both the press and the release must
    // be dropped, which is why began and ended hold one entry each.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 40, 540), fit, 1920, 1080); // on the left bar
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 40, 540), fit, 1920, 1080);
    // This comes before the assertions because a failed ASSERT returns at once and would leave the
    // dispatcher with a pointer to a dead recorder.
    engine::Director::instance()->touchDispatcher()->removeDelegate(&recorder);
    ASSERT_EQ(recorder.began.size(), 1u);
    EXPECT_NEAR(recorder.began[0].x, 480, 1);
    EXPECT_NEAR(recorder.began[0].y, 320, 1);
    EXPECT_EQ(recorder.ended.size(), 1u);
}

TEST_F(LetterboxTest, TheRendererDrawsTheFrameCentredWithBlackBars) {
    using testing_support::colorNear;
    // Window and frame are a tenth of 1920 by 1080 and 960 by 640, so the scale is again 1.6875,
    // with few pixels to draw and read.
    auto renderer = engine::SdlRenderer::createSoftware(192, 108);
    ASSERT_NE(renderer, nullptr);
    FrameFit fit = FrameFit::compute(96, 64, 192, 108);
    // The renderer is given a pointer to the fit, so the local has to outlive the drawing.
    renderer->setFrameFit(&fit);
    const engine::Color4B blue{0, 0, 255, 255}, red{255, 0, 0, 255}, black{0, 0, 0, 255};
    // Blue is the colour of the frame's background alone. The bars must stay black, which shows
    // that clearing does not spill over them.
    renderer->beginFrame(blue);
    // The frame's right half, and a scissor round its top-left quarter that must scale too.
    engine::Vertex v[4] = {{48, 0, red, 0, 0}, {96, 0, red, 1, 0}, {48, 64, red, 0, 1}, {96, 64, red, 1, 1}};
    // Two triangles that share the diagonal from vertex 1 to vertex 2 make up the rectangle.
    const int indices[6] = {0, 1, 2, 2, 1, 3};
    renderer->drawTriangles(0, engine::BlendMode::Alpha, v, 4, indices, 6);
    engine::ScissorRect clip{0, 0, 24, 16};
    // The scissor is given in frame points. Scaled and shifted it covers x from 15 to 55.5 and y
    // from 0 to 27. The next draw spans the whole frame, so without the clip no blue would be
    // left.
    renderer->setScissor(&clip);
    engine::Vertex all[4] = {{0, 0, red, 0, 0}, {96, 0, red, 1, 0}, {0, 64, red, 0, 1}, {96, 64, red, 1, 1}};
    renderer->drawTriangles(0, engine::BlendMode::Alpha, all, 4, indices, 6);
    renderer->endFrame();

    testing_support::FramePixels frame = testing_support::FramePixels::read(*renderer);
    ASSERT_EQ(frame.width, 192) << "the whole window is read, bars and all";
    // Scale 108 / 64 = 1.6875: the frame is 162 wide, from x = 15 to 177.
    EXPECT_TRUE(colorNear(frame.at(5, 54), black)) << "left bar";
    EXPECT_TRUE(colorNear(frame.at(186, 54), black)) << "right bar";
    EXPECT_TRUE(colorNear(frame.at(60, 80), blue)) << "the frame's background";
    EXPECT_TRUE(colorNear(frame.at(140, 54), red)) << "the right half";
    EXPECT_TRUE(colorNear(frame.at(30, 10), red)) << "inside the scaled scissor";
    EXPECT_TRUE(colorNear(frame.at(70, 40), blue)) << "outside the scaled scissor";
}

} // namespace
