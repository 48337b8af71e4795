// How many drawTriangles calls a scene costs: consecutive quads of one texture and blend
// mode share a call, every change of either starts a new one.
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Stays on the fixture's recording renderer: these tests look at the recorded calls, never at
// pixels.
class RenderBatchingTest : public testing_support::EngineTest {
protected:
    // Sets all 64 bytes, alpha included, to the shade. Each call makes a separate texture, which
    // is what the batching tells apart.
    Texture2D* texture(std::uint8_t shade) {
        std::vector<std::uint8_t> rgba(4 * 4 * 4, shade);
        return Texture2D::createWithPixels(rgba.data(), 4, 4);
    }
};

TEST_F(RenderBatchingTest, SpritesOfOneTextureShareOneCall) {
    Texture2D* tex = texture(200);
    Scene* scene = Scene::create();
    for (int i = 0; i < 500; ++i) {
        Sprite* sprite = Sprite::createWithTexture(tex);
        sprite->setPosition(static_cast<float>(i), 100);
        scene->addChild(sprite);
    }
    director()->runWithScene(scene);
    frames(1);

    // Stops the test here on a wrong count, because the next line indexes the first call.
    ASSERT_EQ(headless()->drawCalls().size(), 1u);
    const auto& call = headless()->drawCalls()[0];
    EXPECT_EQ(call.texture, tex->getId());
    EXPECT_EQ(call.vertices.size(), 4u * 500);
    // A quad is four vertices and two triangles of three indices, so 500 sprites give 2000 and
    // 3000. Indices count from the start of the shared vertex array, so the last one is 4 * 499 +
    // 3 = 1999.
    EXPECT_EQ(call.indices.size(), 6u * 500);
    // The last quad's indices point at its own four vertices.
    EXPECT_EQ(call.indices.back(), 4 * 499 + 3);
}

struct BatchCase {
    const char* name;
    // Per sprite: which of two textures, and whether it adds.
    std::vector<std::pair<int, bool>> sprites;
    // One call for the first sprite plus one for each neighbour that differs in texture or blend
    // mode.
    size_t expectedCalls;
};
void PrintTo(const BatchCase& c, std::ostream* out) {
    *out << c.name;
}

class RenderBatchingSequenceTest : public RenderBatchingTest,
                                   public ::testing::WithParamInterface<BatchCase> {};

TEST_P(RenderBatchingSequenceTest, SplitsAtEveryTextureOrBlendChange) {
    Texture2D* textures[2] = {texture(100), texture(200)};
    Scene* scene = Scene::create();
    // Sprites are drawn in the order they are added, so the list is also the order in which the
    // batches form.
    for (auto [which, additive] : GetParam().sprites) {
        Sprite* sprite = Sprite::createWithTexture(textures[which]);
        if (additive) sprite->setBlendMode(BlendMode::Additive);
        scene->addChild(sprite);
    }
    director()->runWithScene(scene);
    frames(1);
    EXPECT_EQ(headless()->drawCalls().size(), GetParam().expectedCalls);
}

// Alternating has four changes among five sprites, so 5 calls; Runs has one change, so 2. The
// third case goes to additive and back on one texture: two changes, 3 calls, as the last sprite
// cannot rejoin the first one's batch.
INSTANTIATE_TEST_SUITE_P(
    Sequences, RenderBatchingSequenceTest,
    ::testing::Values(
        BatchCase{"Alternating", {{0, false}, {1, false}, {0, false}, {1, false}, {0, false}}, 5},
        BatchCase{"Runs", {{0, false}, {0, false}, {1, false}, {1, false}, {1, false}}, 2},
        BatchCase{"BlendChangeOnOneTexture", {{0, false}, {0, true}, {0, true}, {0, false}}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
