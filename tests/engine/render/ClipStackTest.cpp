// Nested clip rectangles, drawn by a node's draw step and checked at pixels: an inner clip
// narrows the outer one and ending it gives the outer one back.
#include "engine/render/RenderContext.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/FramePixels.h"

#include <functional>

using namespace engine;
using testing_support::colorNear;
using testing_support::FramePixels;

namespace {

// Window side in pixels. The probes take one world unit as one pixel, so world and window differ
// only by the flip of y.
constexpr int kSize = 64;
const Color4B kClear{0, 0, 0, 255};
const Color4B kBack{60, 60, 60, 255};
const Color4B kInk{255, 200, 40, 255};
const Color4B kMore{40, 120, 255, 255};
const Rect kWhole(0, 0, kSize, kSize);

using DrawStep = std::function<void(RenderContext&)>;

// Runs a stored callable as its draw step, so a test can issue context calls in the middle of a
// real frame. The node's transform is ignored: the callables give world coordinates.
class DrawNode : public Node {
public:
    explicit DrawNode(DrawStep draw) : m_draw(std::move(draw)) {}
    void draw(RenderContext& context, const AffineTransform&) override { m_draw(context); }

private:
    DrawStep m_draw;
};

// World coordinates (y up), like the rectangles drawn.
struct Probe {
    int x, worldY;
    Color4B expected;
};

class ClipStackTest : public testing_support::EngineTest {
protected:
    // The renderer has to be switched before the scene runs. The same draw step then runs once per
    // frame, and the pixels are read after the last one.
    FramePixels render(DrawStep draw, int frameCount = 1) {
        useSoftwareRenderer(kSize, kSize);
        director()->setClearColor(kClear);
        Scene* scene = Scene::create();
        auto* node = new DrawNode(std::move(draw));
        scene->addChild(node);
        // Gives up the reference that came with new; from here on the scene keeps the node alive.
        node->release();
        director()->runWithScene(scene);
        frames(frameCount);
        return FramePixels::read(*director()->renderer());
    }
    static void expectPixels(const FramePixels& f, const std::vector<Probe>& probes) {
        // A wrong width returns from this helper before any probe is looked up. ASSERT macros need
        // a void function for that.
        ASSERT_EQ(f.width, kSize);
        for (const Probe& p : probes) {
            // Window rows count from the top, so world y 4 is read from row 64 - 1 - 4 = 59.
            EXPECT_TRUE(colorNear(f.at(p.x, kSize - 1 - p.worldY), p.expected)) << p.x << "," << p.worldY;
        }
    }
};

struct ClipCase {
    const char* name;
    DrawStep draw;
    std::vector<Probe> probes;
    // The exact number of lines the whole case logs, so a 0 also demands that balanced clips stay
    // silent.
    size_t logLines;
};
// gtest picks this up to print a parameter by its name in failure messages.
void PrintTo(const ClipCase& c, std::ostream* out) {
    *out << c.name;
}

const std::vector<ClipCase> kCases = {
    {"NestedClipsIntersect",
     [](RenderContext& c) {
         // Rect takes an origin and a size: this clip spans 8..40 and the next 24..56.
         c.pushClip(Rect(8, 8, 32, 32));
         c.pushClip(Rect(24, 24, 32, 32));
         c.drawSolidRect(kWhole, kInk);
         c.popClip();
         c.popClip();
     },
     // Only 24..40 in both directions; the parts of either clip outside the other stay empty.
     {{30, 30, kInk}, {38, 38, kInk}, {12, 12, kClear}, {30, 12, kClear}, {50, 50, kClear}, {4, 4, kClear}},
     0},
    {"PoppingTheInnerClipRestoresTheOuter",
     [](RenderContext& c) {
         // Fills everything before the first push, so a pixel that the later clips protect shows
         // kBack and not the clear colour.
         c.drawSolidRect(kWhole, kBack);
         c.pushClip(Rect(8, 8, 48, 48));
         c.pushClip(Rect(8, 8, 16, 16));
         c.drawSolidRect(kWhole, kInk);
         c.popClip();
         // Spans world y 32..64 over the full width, but the outer clip 8..56 is in force again:
         // (30, 40) takes the new colour, (60, 40) does not.
         c.drawSolidRect(Rect(0, 32, kSize, 32), kMore);
         c.popClip();
         // Lies outside both clips, so it appears only if the last pop ended clipping altogether.
         c.drawSolidRect(Rect(0, 0, 4, 4), kMore);
     },
     // (30, 12) and (2, 60) show that what was batched before each change kept its own clip.
     {{12, 12, kInk},
      {30, 12, kBack},
      {30, 40, kMore},
      {12, 50, kMore},
      {60, 40, kBack},
      {2, 60, kBack},
      {2, 2, kMore}},
     0},
    {"EmptyIntersectionDrawsNothingAndPopsBackToTheOuter",
     [](RenderContext& c) {
         c.pushClip(Rect(0, 0, 16, kSize));
         c.pushClip(Rect(16, 0, 16, kSize)); // touches the outer one: nothing in common
         c.drawSolidRect(kWhole, kInk);
         c.pushClip(kWhole); // a wider clip cannot widen an empty one
         c.drawSolidRect(kWhole, kInk);
         c.popClip();
         c.popClip();
         // The outer clip is back and lets only x 0..16 of this strip through: (8, 4) is drawn,
         // (20, 4) is not.
         c.drawSolidRect(Rect(0, 0, kSize, 8), kMore);
         c.popClip();
     },
     {{8, 30, kClear}, {20, 30, kClear}, {15, 30, kClear}, {40, 30, kClear}, {8, 4, kMore}, {20, 4, kClear}},
     0},
    {"UnbalancedPopIsIgnored",
     [](RenderContext& c) {
         // A pop with nothing pushed, here and again after the balanced pair. Each logs one line,
         // hence the 2, and neither may disturb the clip pushed between them or the unclipped
         // drawing at the end.
         c.popClip();
         c.pushClip(Rect(8, 8, 16, 16));
         c.drawSolidRect(kWhole, kInk);
         c.popClip();
         c.popClip();
         c.drawSolidRect(Rect(40, 40, 16, 16), kMore);
     },
     {{12, 12, kInk}, {30, 30, kClear}, {44, 44, kMore}, {54, 54, kMore}},
     2},
};

class ClipStackCases : public ClipStackTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipStackCases, DrawsTheExpectedPixels) {
    FramePixels f = render(GetParam().draw);
    expectPixels(f, GetParam().probes);
    EXPECT_EQ(logLines().size(), GetParam().logLines);
}

// gtest builds each test's name from this string, so case names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ClipStackCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipStackTest, AFrameStartsUnclippedWhateverTheLastOneLeftPushed) {
    // Captured by reference to count draw steps over both frames; they run inside render, while
    // this variable is in scope.
    int frame = 0;
    FramePixels f = render(
        [&frame](RenderContext& c) {
            // The first frame ends with two clips still pushed and draws nothing, so all the ink
            // seen below comes from the second.
            if (frame++ == 0) {
                c.pushClip(Rect(0, 0, 16, 16));
                c.pushClip(Rect(0, 0, 8, 8));
                return;
            }
            c.drawSolidRect(kWhole, kInk);
            // Were the old clips still there, this one would intersect them to nothing.
            c.pushClip(Rect(32, 0, 32, kSize));
            // Crosses the whole width, but the clip keeps it to x 32..64: (48, 16) changes colour
            // and (20, 16) keeps kInk.
            c.drawSolidRect(Rect(0, 0, kSize, 32), kMore);
            c.popClip();
        },
        2);
    // Makes sure the second frame, the one that draws, really was the last one run.
    ASSERT_EQ(frame, 2);
    expectPixels(f, {{8, 50, kInk}, {4, 4, kInk}, {20, 16, kInk}, {48, 16, kMore}, {48, 50, kInk}});
    // Clips left over at the end of a frame are dropped silently, unlike a surplus pop.
    EXPECT_TRUE(logLines().empty());
}

} // namespace
