// A scene drawn through the whole pipeline (nodes → RenderContext → SDL software renderer)
// and checked at pixels whose colour is known.
#include "engine/render/RenderContext.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "support/EngineTest.h"
#include "support/FramePixels.h"

#include <functional>

using namespace engine;
using testing_support::blendOver;
using testing_support::colorNear;
using testing_support::FramePixels;

namespace {

constexpr int kSize = 64;
const Color4B kClear{10, 20, 30, 255};
const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// 16 × 16 pixels in four quadrants, so a wrong orientation shows: red top-left, green
// top-right, blue bottom-left, white bottom-right (as seen on screen when drawn upright).
Texture2D* quadrantTexture() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            Color4B c = y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Texture2D::createWithPixels(rgba.data(), 16, 16);
}

struct Probe {
    int x, y; // window pixels, origin top-left
    Color4B expected;
};

struct SceneCase {
    const char* name;
    // Fills the scene; the sprite's texture is the quadrant picture.
    std::function<void(Scene*, Texture2D*)> build;
    std::vector<Probe> probes;
};
void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.name;
}

Sprite* centredSprite(Scene* scene, Texture2D* texture) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(kSize / 2.0f, kSize / 2.0f);
    scene->addChild(sprite);
    return sprite;
}

// Unrotated, the centred sprite covers window pixels 24..39 in both directions.
const std::vector<SceneCase> kCases = {
    {"UprightSprite",
     [](Scene* s, Texture2D* t) { centredSprite(s, t); },
     {{26, 26, kRed},
      {37, 26, kGreen},
      {26, 37, kBlue},
      {37, 37, kWhite},
      {20, 20, kClear},
      {42, 42, kClear}}},
    {"RotatedParentScaledSprite",
     [](Scene* s, Texture2D* t) {
         // Nested: the parent turns a quarter clockwise about the window centre, the sprite
         // doubles in size, so it covers 16..47 with the quadrants moved round by one.
         Node* turn = Node::create();
         turn->setPosition(kSize / 2.0f, kSize / 2.0f);
         turn->setRotation(90);
         s->addChild(turn);
         Sprite* sprite = Sprite::createWithTexture(t);
         sprite->setScale(2);
         turn->addChild(sprite);
     },
     {{18, 18, kBlue}, {45, 18, kRed}, {18, 45, kWhite}, {45, 45, kGreen}, {14, 30, kClear}}},
    {"SpriteAtFortyFiveDegrees",
     [](Scene* s, Texture2D* t) { centredSprite(s, t)->setRotation(45); },
     // A diamond: straight up from the centre was the top-left quadrant, left was bottom-left;
     // the former corners of the square are now empty.
     {{32, 23, kRed},
      {23, 32, kBlue},
      {41, 32, kGreen},
      {32, 41, kWhite},
      {25, 25, kClear},
      {38, 38, kClear}}},
    {"FlippedX",
     [](Scene* s, Texture2D* t) { centredSprite(s, t)->setFlipX(true); },
     {{26, 26, kGreen}, {37, 26, kRed}, {26, 37, kWhite}, {37, 37, kBlue}}},
    {"FlippedY",
     [](Scene* s, Texture2D* t) { centredSprite(s, t)->setFlipY(true); },
     {{26, 26, kBlue}, {37, 26, kWhite}, {26, 37, kRed}, {37, 37, kGreen}}},
    {"HalfOpacityBlendsWithTheBackground",
     [](Scene* s, Texture2D* t) { centredSprite(s, t)->setOpacity(128); },
     {{26, 26, blendOver({255, 0, 0, 128}, kClear)}, {37, 37, blendOver({255, 255, 255, 128}, kClear)}}},
    {"ColourTintMultiplies",
     [](Scene* s, Texture2D* t) {
         centredSprite(s, t)->setColor({128, 255, 0});
     },
     {{26, 26, {128, 0, 0, 255}}, {37, 37, {128, 255, 0, 255}}}},
    {"AdditiveSpriteAddsToTheLayerBelow",
     [](Scene* s, Texture2D* t) {
         s->addChild(LayerColor::create({0, 0, 100, 255}));
         centredSprite(s, t)->setBlendMode(BlendMode::Additive);
     },
     {{26, 26, {255, 0, 100, 255}}, {37, 26, {0, 255, 100, 255}}, {5, 5, {0, 0, 100, 255}}}},
    {"LayerColorCoversItsRectangle",
     [](Scene* s, Texture2D*) {
         // World (4, 6) to (24, 16): window rows 48..57.
         LayerColor* layer = LayerColor::create({200, 100, 50, 255}, 20, 10);
         layer->setPosition(4, 6);
         s->addChild(layer);
         LayerColor* glass = LayerColor::create({255, 255, 255, 64}, 20, 10);
         glass->setPosition(40, 6);
         s->addChild(glass);
     },
     {{5, 57, {200, 100, 50, 255}},
      {23, 48, {200, 100, 50, 255}},
      {3, 52, kClear},
      {10, 46, kClear},
      {50, 52, blendOver({255, 255, 255, 64}, kClear)}}},
};

class SceneRenderingTest : public testing_support::EngineTest,
                           public ::testing::WithParamInterface<SceneCase> {};

TEST_P(SceneRenderingTest, DrawsTheExpectedPixels) {
    useSoftwareRenderer(kSize, kSize);
    director()->setClearColor(kClear);
    Scene* scene = Scene::create();
    Texture2D* texture = quadrantTexture();
    ASSERT_NE(texture, nullptr);
    GetParam().build(scene, texture);
    director()->runWithScene(scene);
    frames(1);

    FramePixels frame = FramePixels::read(*director()->renderer());
    ASSERT_EQ(frame.width, kSize);
    for (const Probe& p : GetParam().probes) {
        EXPECT_TRUE(colorNear(frame.at(p.x, p.y), p.expected)) << "at (" << p.x << ", " << p.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneRenderingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Fills the whole window inside a clip, then a small square after the clip has ended.
class ClippedFill : public Node {
public:
    static ClippedFill* create() {
        auto* node = new ClippedFill();
        node->autorelease();
        return node;
    }
    void draw(RenderContext& context, const AffineTransform&) override {
        context.pushClip(Rect(8, 8, 16, 16));
        context.drawSolidRect(Rect(0, 0, kSize, kSize), kWhite);
        context.popClip();
        context.drawSolidRect(Rect(40, 40, 8, 8), kGreen);
    }
};

TEST_F(SceneRenderingTest, ClipInADrawStepClipsOnlyUntilItIsPopped) {
    useSoftwareRenderer(kSize, kSize);
    director()->setClearColor(kClear);
    Scene* scene = Scene::create();
    scene->addChild(ClippedFill::create());
    director()->runWithScene(scene);
    frames(1);

    // World (8, 8)–(24, 24) is window columns 8..23, rows 40..55.
    ASSERT_EQ(headless()->drawCalls().size(), 2u);
    EXPECT_EQ(headless()->drawCalls()[0].scissor, (ScissorRect{8, 40, 16, 16}));
    EXPECT_FALSE(headless()->drawCalls()[1].scissor.has_value());
    FramePixels frame = FramePixels::read(*director()->renderer());
    for (Probe p :
         {Probe{8, 40, kWhite}, Probe{23, 55, kWhite}, Probe{7, 48, kClear}, Probe{24, 48, kClear},
          Probe{16, 39, kClear}, Probe{16, 56, kClear}, Probe{2, 2, kClear}, Probe{44, 20, kGreen}}) {
        EXPECT_TRUE(colorNear(frame.at(p.x, p.y), p.expected)) << "at (" << p.x << ", " << p.y << ")";
    }
}

} // namespace
