// Lines, outlines, points and circles drawn by a node's draw step, checked at pixels.
#include "engine/render/RenderContext.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/FramePixels.h"

#include <functional>

using namespace engine;
using testing_support::colorNear;
using testing_support::FramePixels;

namespace {

constexpr int kSize = 64;
const Color4B kClear{0, 0, 0, 255};
const Color4B kInk{255, 200, 40, 255};

// Lets a test run its callable as the draw step of a real node. The callables use world
// coordinates, so the transform goes unused.
class DrawNode : public Node {
public:
    explicit DrawNode(std::function<void(RenderContext&)> draw) : m_draw(std::move(draw)) {}
    void draw(RenderContext& context, const AffineTransform&) override { m_draw(context); }

private:
    std::function<void(RenderContext&)> m_draw;
};

class PrimitivesTest : public testing_support::EngineTest {
protected:
    FramePixels render(std::function<void(RenderContext&)> draw) {
        // The fixture's own renderer only records calls; reading pixels needs the software one, in
        // place before the frame is drawn.
        useSoftwareRenderer(kSize, kSize);
        director()->setClearColor(kClear);
        Scene* scene = Scene::create();
        auto* node = new DrawNode(std::move(draw));
        scene->addChild(node);
        // Drops the reference held since new; the scene now owns the node.
        node->release();
        director()->runWithScene(scene);
        frames(1);
        return FramePixels::read(*director()->renderer());
    }
    // World point to window pixel row (y flips).
    static int row(int worldY) { return kSize - 1 - worldY; }
};

struct Probe {
    int x, worldY;
    Color4B expected;
};

TEST_F(PrimitivesTest, ThickLineCoversItsWidthAndNothingBeyond) {
    // Width 6 puts 3 on either side of y = 32, so 29..35 is inked: 30 and 34 fall inside, 26 and
    // 37 outside. The probes at x 4 and 60 show that the ends stop near 8 and 56.
    FramePixels f = render([](RenderContext& c) { c.drawLine(Point(8, 32), Point(56, 32), 6, kInk); });
    for (Probe p : {Probe{10, 32, kInk}, Probe{54, 30, kInk}, Probe{30, 34, kInk}, Probe{30, 37, kClear},
                    Probe{30, 26, kClear}, Probe{4, 32, kClear}, Probe{60, 32, kClear}}) {
        EXPECT_TRUE(colorNear(f.at(p.x, row(p.worldY)), p.expected)) << p.x << "," << p.worldY;
    }
}

TEST_F(PrimitivesTest, RectangleOutlineLeavesItsInsideEmpty) {
    // The rectangle spans 10..50 by 10..40. Pixels 50 and 40 are the first ones past its far
    // edges, so the outline must straddle the edge and not lie wholly inside it.
    FramePixels f = render([](RenderContext& c) { c.drawRectOutline(Rect(10, 10, 40, 30), 2, kInk); });
    for (Probe p : {Probe{10, 20, kInk}, Probe{50, 20, kInk}, Probe{30, 10, kInk}, Probe{30, 40, kInk},
                    Probe{30, 25, kClear}, Probe{5, 5, kClear}}) {
        EXPECT_TRUE(colorNear(f.at(p.x, row(p.worldY)), p.expected)) << p.x << "," << p.worldY;
    }
}

TEST_F(PrimitivesTest, CirclesOutlinedAndFilled) {
    // The inked probes sit exactly 20 from the centre; the clear ones are the centre itself and a
    // point 26 away.
    FramePixels ring = render([](RenderContext& c) { c.drawCircle(Point(32, 32), 20, 3, kInk); });
    for (Probe p : {Probe{52, 32, kInk}, Probe{32, 12, kInk}, Probe{12, 32, kInk}, Probe{32, 32, kClear},
                    Probe{58, 32, kClear}}) {
        EXPECT_TRUE(colorNear(ring.at(p.x, row(p.worldY)), p.expected)) << p.x << "," << p.worldY;
    }
    // (45, 40) is about 15.3 from the centre, inside the radius of 20. (50, 50) is about 25.5 away
    // yet within the circle's bounding square 12..52, so a filled square would fail here.
    FramePixels disc = render([](RenderContext& c) {
        c.drawSolidCircle(Point(32, 32), 20, kInk);
        // Drawn in the same step as the disc, far from it; (8, 8) shows that the point stays
        // small.
        c.drawPoint(Point(4, 4), 3, kInk);
    });
    for (Probe p : {Probe{32, 32, kInk}, Probe{45, 40, kInk}, Probe{4, 4, kInk}, Probe{50, 50, kClear},
                    Probe{8, 8, kClear}}) {
        EXPECT_TRUE(colorNear(disc.at(p.x, row(p.worldY)), p.expected)) << p.x << "," << p.worldY;
    }
}

} // namespace
