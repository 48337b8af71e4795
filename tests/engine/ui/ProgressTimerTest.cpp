/*
 * Puts one or two progress timers into a running scene, draws a single frame and checks the
 * vertices the headless renderer recorded, so geometry, texture coordinates and colour are tested
 * without looking at pixels. The fixture supplies the texture, the scene and a timer at a fixed
 * place; its helpers turn recorded view coordinates back into fractions of that timer. Cases set a
 * timer up before frames(1), since the draw calls they read come from that frame. Table-driven
 * cases empty the scene between rows, because reading the vertices expects at most one draw call.
 */
#include "engine/ui/ProgressTimer.h"
#include "engine/base/RefPtr.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

// A 64 × 32 timer centred on (100, 100): node space (0, 0) is world (68, 84).
constexpr float kLeft = 68, kBottom = 84, kWidth = 64, kHeight = 32;

class ProgressTimerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Four bytes a pixel, 8192 in all. The cases look at vertices and not at pixels, so a
        // uniform picture is enough.
        std::vector<std::uint8_t> pixels(64 * 32 * 4, 255);
        texture = Texture2D::createWithPixels(pixels.data(), 64, 32);
        scene = Scene::create();
        director()->runWithScene(scene);
    }

    // The fixed position is what kLeft and kBottom rest on: 100 - 64 / 2 = 68 and 100 - 32 / 2 =
    // 84. Midpoint, change rate and direction keep their defaults, so a case that needs others
    // sets them on the returned timer before it draws.
    ProgressTimer* addTimer(Sprite* sprite, ProgressTimer::Type type, float percentage) {
        ProgressTimer* timer = ProgressTimer::create(sprite);
        timer->setType(type);
        timer->setPercentage(percentage);
        timer->setPosition(100, 100);
        scene->addChild(timer);
        return timer;
    }

    // The single call the frame drew (empty when nothing was drawn).
    std::vector<Vertex> drawnVertices() {
        // Returns a copy, so a case can keep one frame's vertices while it draws the next. The
        // count check is not fatal, and an empty result is possible, so cases that need corners
        // assert the size themselves.
        const auto& calls = headless()->drawCalls();
        EXPECT_LE(calls.size(), 1u);
        return calls.empty() ? std::vector<Vertex>{} : calls[0].vertices;
    }

    // Normalised position of a vertex inside the timer (view y runs down).
    static Point normalised(const Vertex& v) {
        // The window is 640 high, so the timer's centre, world (100, 100), arrives as view (100,
        // 540) and gives (32 / 64, 16 / 32) = (0.5, 0.5).
        return {(v.x - kLeft) / kWidth, (640 - v.y - kBottom) / kHeight};
    }

    // Adds up the index list's triangles in square pixels. Overlapping triangles count twice, so a
    // fan that covers some part again shows up as too large an area. The full timer gives 64 · 32
    // = 2048.
    static float coveredArea(const HeadlessRenderer::DrawCall& call) {
        float area = 0;
        for (size_t i = 0; i + 2 < call.indices.size(); i += 3) {
            const Vertex& a = call.vertices[static_cast<size_t>(call.indices[i])];
            const Vertex& b = call.vertices[static_cast<size_t>(call.indices[i + 1])];
            const Vertex& c = call.vertices[static_cast<size_t>(call.indices[i + 2])];
            // Half the cross product of two edges; the absolute value makes the winding order
            // irrelevant, which matters because view y runs down and sweeps go both ways.
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }

    // Held here: the pool drains every frame and the cases replace the sprites using them.
    RefPtr<Texture2D> texture;
    // A plain pointer to the scene the director runs. Cases go on using it after frames have
    // drained the pool, so it has to stay the running scene.
    Scene* scene = nullptr;
};

// On each axis the expected length is 1 - rate · (1 - percentage / 100), and it starts at midpoint
// · (1 - length). For midpoint 0.25, rate 1 and 40 % that is length 0.4 from 0.25 · 0.6 = 0.15 to
// 0.55; an axis with rate 0 stays whole.
struct BarCase {
    Point midpoint, rate;
    float percentage;
    float s0, t0, s1, t1; // expected normalised rectangle
};

TEST_F(ProgressTimerTest, BarCutsTheRectangleOutOfTheTexture) {
    // The last row uses 0.0001 % rather than 0, because a timer at zero draws nothing at all and
    // would leave no rectangle to measure.
    const BarCase cases[] = {
        {{0, 0.5f}, {1, 0}, 50, 0, 0, 0.5f, 1},                 // fills from the left
        {{0, 0.5f}, {1, 0}, 100, 0, 0, 1, 1},                   // full
        {{1, 0.5f}, {1, 0}, 25, 0.75f, 0, 1, 1},                // fills from the right
        {{0.5f, 0}, {0, 1}, 50, 0, 0, 1, 0.5f},                 // fills from the bottom
        {{0.5f, 1}, {0, 1}, 30, 0, 0.7f, 1, 1},                 // from the top
        {{0.5f, 0.5f}, {1, 1}, 50, 0.25f, 0.25f, 0.75f, 0.75f}, // grows out of the centre
        {{0.25f, 0.5f}, {1, 0}, 40, 0.15f, 0, 0.55f, 1},        // off-centre midpoint keeps its ratio
        {{0, 0}, {0.5f, 0}, 0.0001f, 0, 0, 0.5f, 1},            // half rate: half stays full
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mid (" << c.midpoint.x << ", " << c.midpoint.y << ") rate ("
                                        << c.rate.x << ", " << c.rate.y << ") " << c.percentage << "%");
        scene->removeAllChildren();
        ProgressTimer* bar =
            addTimer(Sprite::createWithTexture(texture), ProgressTimer::Type::BAR, c.percentage);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        frames(1);
        std::vector<Vertex> vertices = drawnVertices();
        ASSERT_EQ(vertices.size(), 4u);
        // The bounds start inside out, so the first vertex replaces all four and the result is the
        // box around the corners, whatever their order.
        float s0 = 1, t0 = 1, s1 = 0, t1 = 0;
        for (const Vertex& v : vertices) {
            Point n = normalised(v);
            s0 = std::min(s0, n.x), s1 = std::max(s1, n.x), t0 = std::min(t0, n.y), t1 = std::max(t1, n.y);
            // Whole texture: u follows x, v runs from 1 at the bottom to 0 at the top.
            EXPECT_NEAR(v.u, n.x, 1e-4f);
            EXPECT_NEAR(v.v, 1 - n.y, 1e-4f);
        }
        EXPECT_NEAR(s0, c.s0, 1e-4f);
        EXPECT_NEAR(t0, c.t0, 1e-4f);
        EXPECT_NEAR(s1, c.s1, 1e-4f);
        EXPECT_NEAR(t1, c.t1, 1e-4f);
    }
}

// Both timers share the scene here, so the empty draw list covers the bar and the radial type in
// one frame.
TEST_F(ProgressTimerTest, ZeroPercentDrawsNothingAndPercentagesClamp) {
    ProgressTimer* bar = addTimer(Sprite::createWithTexture(texture), ProgressTimer::Type::BAR, 0);
    ProgressTimer* radial = addTimer(Sprite::createWithTexture(texture), ProgressTimer::Type::RADIAL, 0);
    frames(1);
    EXPECT_TRUE(headless()->drawCalls().empty());

    radial->setPercentage(-5);
    EXPECT_EQ(radial->getPercentage(), 0);
    bar->setPercentage(150);
    EXPECT_EQ(bar->getPercentage(), 100);
    // The bar stands at 100 by now, so reading 0 shows that NaN resets the value instead of
    // leaving the old one. The three out-of-range calls together may log one line in total.
    bar->setPercentage(NAN);
    EXPECT_EQ(bar->getPercentage(), 0);
    EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(ProgressTimerTest, FullTimerDrawsExactlyWhatItsSpriteDraws) {
    // A trimmed, possibly rotated frame of a part of the texture, in every flip.
    struct Variant {
        bool rotated, flipX, flipY;
    };
    const Variant variants[] = {{false, false, false}, {false, true, false}, {false, false, true},
                                {false, true, true},   {true, false, false}, {true, true, true}};
    for (const Variant& variant : variants) {
        SCOPED_TRACE(testing::Message() << "rotated " << variant.rotated << " flipX " << variant.flipX
                                        << " flipY " << variant.flipY);
        // The 20 × 12 piece sits off-centre in a 30 × 20 original, so a timer that ignored the
        // trim offset or the original size would put its corners elsewhere than the sprite does.
        RefPtr<SpriteFrame> frame = SpriteFrame::createWithTexture(
            texture, Rect(16, 4, 20, 12), variant.rotated, Point(3, -2), Size(30, 20));
        // Builds a new sprite on each call: one is drawn by itself as the reference, and each
        // timer type gets its own with the same frame and flips.
        auto make = [&] {
            Sprite* sprite = Sprite::createWithSpriteFrame(frame);
            sprite->setFlipX(variant.flipX);
            sprite->setFlipY(variant.flipY);
            return sprite;
        };
        scene->removeAllChildren();
        Sprite* sprite = make();
        // The same point addTimer uses, so corners can be compared without any shift.
        sprite->setPosition(100, 100);
        scene->addChild(sprite);
        frames(1);
        std::vector<Vertex> expected = drawnVertices();
        ASSERT_EQ(expected.size(), 4u);

        for (ProgressTimer::Type type : {ProgressTimer::Type::BAR, ProgressTimer::Type::RADIAL}) {
            scene->removeAllChildren();
            addTimer(make(), type, 100);
            frames(1);
            std::vector<Vertex> got = drawnVertices();
            // A full radial timer must also come down to the plain four corners, not a fan around
            // its midpoint.
            ASSERT_EQ(got.size(), 4u);
            // Corner order may differ; each corner must show the same texel as the sprite's.
            for (const Vertex& want : expected) {
                auto same = std::find_if(got.begin(), got.end(), [&](const Vertex& v) {
                    return std::fabs(v.x - want.x) < 1e-3f && std::fabs(v.y - want.y) < 1e-3f;
                });
                ASSERT_NE(same, got.end()) << "no corner at " << want.x << ", " << want.y;
                EXPECT_NEAR(same->u, want.u, 1e-5f);
                EXPECT_NEAR(same->v, want.v, 1e-5f);
            }
        }
    }
}

// The timer takes the sprite's size, 32 × 16, so it spans x 84 to 116 and y 92 to 108. The helper
// for normalised positions assumes 64 × 32 and cannot be used here.
TEST_F(ProgressTimerTest, FlippedPartialBarShowsTheMirroredCut) {
    // Rect (16, 8, 32, 16) of the 64 × 32 texture, mirrored: the bar's left half shows the
    // rect's right half, running from u 0.75 at the left edge to 0.5 in the middle.
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(16, 8, 32, 16));
    sprite->setFlipX(true);
    ProgressTimer* bar = addTimer(sprite, ProgressTimer::Type::BAR, 50);
    bar->setMidpoint(Point(0, 0.5f));
    bar->setBarChangeRate(Point(1, 0));
    frames(1);
    std::vector<Vertex> vertices = drawnVertices();
    ASSERT_EQ(vertices.size(), 4u);
    for (const Vertex& v : vertices) {
        float x = v.x - (100 - 16);          // 0 at the timer's left edge
        float yUp = (640 - v.y) - (100 - 8); // 0 at its bottom
        // Exact comparison works because 84 and 100 are whole numbers a float holds exactly; 16 is
        // half of the 32-pixel width.
        EXPECT_TRUE(x == 0 || x == 16) << x;
        EXPECT_NEAR(v.u, x == 0 ? 0.75f : 0.5f, 1e-5f);
        // Flipping in x leaves v alone: the rect's rows 8 to 24 of 32 give 0.25 at the top and
        // 0.75 at the bottom.
        EXPECT_NEAR(v.v, yUp == 0 ? 0.75f : 0.25f, 1e-5f);
    }
}

struct RadialCase {
    Point midpoint;
    bool reverse;
    float percentage;
    float areaFraction;
};

TEST_F(ProgressTimerTest, RadialSweepCoversTheSweptArea) {
    const RadialCase cases[] = {
        {{0.5f, 0.5f}, false, 12.5f, 0.125f},
        {{0.5f, 0.5f}, false, 25, 0.25f},
        {{0.5f, 0.5f}, false, 50, 0.5f},
        {{0.5f, 0.5f}, false, 75, 0.75f},
        // Just short of full: the gap at 12 o'clock is a thin triangle, 0.125 · tan(0.36°).
        {{0.5f, 0.5f}, false, 99.9f, 0.9992146f},
        {{0.5f, 0.5f}, true, 37.5f, 0.375f},
        // From a corner the whole picture lies within a quarter turn.
        {{0, 0}, false, 12.5f, 0.5f},
        {{0, 0}, false, 25, 1},
        {{0, 0}, false, 60, 1},
        {{1, 1}, false, 62.5f, 0.5f},
    };
    for (const RadialCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mid (" << c.midpoint.x << ", " << c.midpoint.y << ") reverse "
                                        << c.reverse << " " << c.percentage << "%");
        scene->removeAllChildren();
        ProgressTimer* radial =
            addTimer(Sprite::createWithTexture(texture), ProgressTimer::Type::RADIAL, c.percentage);
        radial->setMidpoint(c.midpoint);
        radial->setReverseDirection(c.reverse);
        frames(1);
        // Read directly rather than through drawnVertices(), since the area needs the indices too.
        const auto& calls = headless()->drawCalls();
        ASSERT_EQ(calls.size(), 1u);
        // The tolerance is in square pixels. The gap at 99.9 % is about 1.6 of them, so a timer
        // that rounded up to full would fail.
        EXPECT_NEAR(coveredArea(calls[0]), c.areaFraction * kWidth * kHeight, 0.05f);
        for (const Vertex& v : calls[0].vertices) {
            Point n = normalised(v);
            EXPECT_NEAR(v.u, n.x, 1e-4f);
            EXPECT_NEAR(v.v, 1 - n.y, 1e-4f);
        }
    }
}

// Relies on the default midpoint being the centre: 25 % is then 90°, which stays above the middle
// in both directions and differs in the side it covers.
TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelveUnlessReversed) {
    for (bool reverse : {false, true}) {
        scene->removeAllChildren();
        ProgressTimer* radial = addTimer(Sprite::createWithTexture(texture), ProgressTimer::Type::RADIAL, 25);
        radial->setReverseDirection(reverse);
        frames(1);
        for (const Vertex& v : drawnVertices()) {
            Point n = normalised(v);
            EXPECT_GE(n.y, 0.5f - 1e-4f) << "a quarter turn stays in the top half";
            if (reverse) {
                EXPECT_LE(n.x, 0.5f + 1e-4f) << "counter-clockwise covers the top-left";
            } else {
                EXPECT_GE(n.x, 0.5f - 1e-4f) << "clockwise covers the top-right";
            }
        }
    }
}

// Colours multiply per channel and drop the fraction: 128 · 200 / 255 = 100.4 becomes 100, while
// 255 leaves the timer's 100 and 50 as they are. Opacity goes to alpha alone; the colour channels
// are not scaled by it.
TEST_F(ProgressTimerTest, TimerColourAndOpacityTintTheSpritesColour) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setColor(Color3B(128, 255, 255));
    ProgressTimer* bar = addTimer(sprite, ProgressTimer::Type::BAR, 50);
    bar->setColor(Color3B(200, 100, 50));
    bar->setOpacity(128);
    frames(1);
    for (const Vertex& v : drawnVertices()) EXPECT_EQ(v.color, Color4B(100, 100, 50, 128));
    // The size stays the sprite's, although half of the bar is cut away.
    EXPECT_EQ(bar->getContentSize(), Size(64, 32));
}

TEST_F(ProgressTimerTest, WithoutSpriteDrawsNothingAndSaysSo) {
    ProgressTimer* empty = ProgressTimer::create(nullptr);
    // At 100 % the empty draw list can be put down to the absent sprite and not to a zero
    // percentage.
    empty->setPercentage(100);
    scene->addChild(empty);
    frames(1);
    EXPECT_TRUE(headless()->drawCalls().empty());
    EXPECT_EQ(logLines().size(), 1u);
}

} // namespace
