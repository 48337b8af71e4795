// The loading screen: a random zombie kind walks right for two seconds from its place on the
// loading picture, then dies there, once.
#include "menus/LoadingLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/data/CatalogueTest.h"

#include <filesystem>

namespace {

// Each test writes its own enemy document, has show() put a layer on a running scene, and moves
// time forward with play(). The document has to come before show(), since the walker is expected
// to be there as soon as the layer is returned. Node positions, the walker pointer and the number
// of children then tell walking, dying and an empty catalogue apart.
class LoadingLayerTest : public testing_support::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        for (const char* picture : {"UI/menu/loadingScreen.png", "UI/menu/loadingScreen5.png",
                                    "enemys/zombiewalk__000.png", "enemys/zombieDie__000.png"}) {
            // copy_file throws when the target already exists, so these four pictures must not be
            // in the directory beforehand. Real pictures are needed because the tests read their
            // sizes.
            std::filesystem::path target = std::filesystem::path(dir.path()) / picture;
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/" + picture, target);
        }
    }
    // A layer on a running scene, so its walk runs with the frames.
    LoadingLayer* show(float width, float height) {
        director()->setWinSize(engine::Size(width, height));
        director()->setContentScaleFactor(1.0f);
        engine::Scene* scene = engine::Scene::create();
        auto* layer = new LoadingLayer();
        scene->addChild(layer);
        director()->runWithScene(scene);
        // A frame of zero length gets the scene running without spending walking time, so a test
        // can still read the exact starting position.
        frames(1, 0.0f);
        return layer;
    }
    // Frames as the loading scene drives them: the engine's step, then the layer's.
    void play(LoadingLayer* layer, int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            layer->loops(1.0f / 60.0f);
        }
    }
    static const char* const kZombie;
};

const char* const LoadingLayerTest::kZombie = "<e name=\"zombie\" speed=\"30\" ax=\"0.5\" ay=\"0.08\"/>";

TEST_F(LoadingLayerTest, TheOnlyKindWalksRightThenDiesOnceWhereItStopped) {
    document("enemys/enemys.xml", kZombie);
    LoadingLayer* layer = show(960, 640);
    ASSERT_NE(layer->getEnemy(), nullptr);
    EXPECT_EQ(layer->getEnemy()->name, "zombie");
    engine::Sprite* walker = layer->getWalker();
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->isFlipX()); // the walk pictures face left
    EXPECT_FLOAT_EQ(walker->getAnchorPoint().y, 0.08f);
    EXPECT_FLOAT_EQ(walker->getPositionX(), 296.0f);
    EXPECT_FLOAT_EQ(walker->getPositionY(), 288.0f);
    const float height = walker->getContentSize().height;
    ASSERT_GT(height, 0.0f);

    // 110 steps of 1/60 s make 1.83 s, just short of the two seconds; the 15 below bring it to 125
    // steps, 2.08 s, just past them.
    play(layer, 110);
    EXPECT_EQ(layer->getWalker(), walker) << "still walking after 1.8 s";
    const size_t children = layer->getChildren().size();
    play(layer, 15);
    EXPECT_EQ(layer->getWalker(), nullptr);
    // One node leaves and one arrives, so the count stays the same and the new node is the last
    // child.
    ASSERT_EQ(layer->getChildren().size(), children) << "the dying zombie takes the walker's place";
    const engine::Node* dying = layer->getChildren().back();
    // The walk covers 396 points from 296, so it ends at x = 692.
    EXPECT_NEAR(dying->getPositionX(), 296.0f + 396.0f, 1e-3);
    EXPECT_NEAR(dying->getPositionY(), 288.0f + height / 2 - 16, 1e-3);
    play(layer, 30);
    EXPECT_EQ(layer->getChildren().size(), children) << "it dies once";
}

TEST_F(LoadingLayerTest, AWideScreenStretchesTheWidePictureAndStartsTheWalkFurtherRight) {
    document("enemys/enemys.xml", kZombie);
    LoadingLayer* layer = show(1280, 640);
    const auto* background = dynamic_cast<const engine::Sprite*>(layer->getChildren().front());
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->getContentSize().width, 1136.0f); // the wide picture
    EXPECT_FLOAT_EQ(background->getScaleX(), 1280.0f / 1136.0f);
    ASSERT_NE(layer->getWalker(), nullptr);
    // The window is 1280 - 960 = 320 points wider than the one in the first test, and the start
    // moves by all of it, to 616.
    EXPECT_FLOAT_EQ(layer->getWalker()->getPositionX(), 320.0f + 296.0f);
}

TEST_F(LoadingLayerTest, WithNoKindOnlyThePictureShows) {
    document("enemys/enemys.xml", "");
    LoadingLayer* layer = show(960, 640);
    EXPECT_EQ(layer->getWalker(), nullptr);
    // 200 steps are 3.3 s, well past the end of a walk, so a late dying sprite would show up as a
    // second child.
    play(layer, 200);
    EXPECT_EQ(layer->getChildren().size(), 1u);
}

} // namespace
