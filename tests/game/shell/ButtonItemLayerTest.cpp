/*
 * Drives a three-picture button layer in a running scene and checks its picture choice, callback
 * and hit area. The fixture writes pictures of known widths into a temporary folder and starts a
 * scene, then each test adds a button and touches it. Touches go either through the dispatcher or
 * straight to OnTouchBegin, in view coordinates with y down, and a shared Target records what the
 * callback receives.
 */
#include "shell/ButtonItemLayer.h"
#include "ShellTestSupport.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using engine::Point;

// Keeps a plain pointer to the sender without retaining it, so lastSender is compared only while
// the button is still in the scene.
class Target : public engine::Ref {
public:
    void onPress(engine::Ref* sender) {
        ++presses;
        lastSender = sender;
    }
    int presses = 0;
    engine::Ref* lastSender = nullptr;
};

class ButtonItemLayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell_test::writeButtonPictures(dir, "play", 40, 20);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }
    // A button centred on world point (200, 100).
    ButtonItemLayer* makeButton(bool keepPicture) {
        auto* button =
            new ButtonItemLayer("play", &target, engine::menuSelector(&Target::onPress), keepPicture);
        button->setPosition(200, 100);
        scene->addChild(button);
        return button;
    }
    // The view point (y down) for a world point.
    static Point view(float x, float y) { return Point(x, 640 - y); }
    // Flags come in child order, which the widths 40, 42 and 44 show to be normal, pressed,
    // disabled.
    static std::vector<bool> visibility(const ButtonItemLayer* button) {
        std::vector<bool> shown;
        for (engine::Node* child : button->getChildren()) shown.push_back(child->isVisible());
        return shown;
    }

    testing_support::TempDir dir;
    // Must stay declared after dir: it is built from dir's path, and it puts the old search paths
    // back before dir is destroyed.
    shell_test::SearchPathScope paths{dir};
    engine::Scene* scene = nullptr;
    Target target;
};

TEST_F(ButtonItemLayerTest, ShowsTheNormalPictureOfThreeCentredOnItsPosition) {
    ButtonItemLayer* button = makeButton(true);
    ASSERT_EQ(button->getChildrenCount(), 3u);
    EXPECT_EQ(shell_test::pictureWidth(button->getChildren()[0]), 40);
    EXPECT_EQ(shell_test::pictureWidth(button->getChildren()[1]), 42);
    EXPECT_EQ(shell_test::pictureWidth(button->getChildren()[2]), 44);
    EXPECT_EQ(visibility(button), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(button->boundingBox(), engine::Rect(180, 90, 40, 20));

    button->setSelectedIndex(2);
    EXPECT_EQ(visibility(button), (std::vector<bool>{false, false, true}));
    // An index past the last picture is stored as given and hides all three, rather than being
    // clamped to 2.
    button->setSelectedIndex(3);
    EXPECT_EQ(visibility(button), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(button->getSelectedIndex(), 3);
}

TEST_F(ButtonItemLayerTest, ATouchDownOnTheButtonCallsBackAndKeepsOrSwitchesThePicture) {
    struct Case {
        bool keepPicture;
        int indexAfter;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.keepPicture ? "keepPicture" : "switch to pressed");
        target.presses = 0;
        ButtonItemLayer* button = makeButton(c.keepPicture);
        shell_test::Fingers finger({view(215, 105)});
        finger.began();
        EXPECT_EQ(target.presses, 1);
        EXPECT_EQ(target.lastSender, button);
        EXPECT_EQ(button->getSelectedIndex(), c.indexAfter);
        finger.ended(); // the end changes nothing
        EXPECT_EQ(button->getSelectedIndex(), c.indexAfter);
        EXPECT_EQ(target.presses, 1);
        // Both cases place their button at the same spot, so one left over would also lie under
        // the next touch and disturb the count.
        button->removeFromParent();
    }
}

TEST_F(ButtonItemLayerTest, TakesAFingerSizedTouchButIgnoresTouchesOutsideItOrWhileDisabled) {
    ButtonItemLayer* button = makeButton(false);
    // The picture is 40 × 20; its target is 72 × 72 about the same centre.
    button->OnTouchBegin(view(237, 100));
    // The target spans x 164 to 236 and y 64 to 136, so 237 and 137 each miss by one unit, while
    // (235, 134) hits although it is far outside the picture.
    button->OnTouchBegin(view(200, 137));
    EXPECT_EQ(target.presses, 0);
    button->OnTouchBegin(view(235, 134));
    EXPECT_EQ(target.presses, 1);
    target.presses = 0;
    // The accepted touch switched to the pressed picture; going back to 0 lets the last check
    // prove that a disabled button leaves the index alone.
    button->setSelectedIndex(0);

    button->setEnable(false);
    EXPECT_FALSE(button->isEnable());
    button->OnTouchBegin(view(200, 100));
    EXPECT_EQ(target.presses, 0);
    EXPECT_EQ(button->getSelectedIndex(), 0);
}

TEST_F(ButtonItemLayerTest, TheHitAreaFollowsWhereTheLayerSitsInTheWorld) {
    auto* holder = engine::Layer::create();
    holder->setPosition(100, 50);
    scene->addChild(holder);
    auto* button = new ButtonItemLayer("play", &target, engine::menuSelector(&Target::onPress), true);
    button->setPosition(200, 100);
    holder->addChild(button);
    button->OnTouchBegin(view(215, 105)); // where it would be without the holder
    EXPECT_EQ(target.presses, 0);
    // The holder moves the centre to (300, 150), and this touch has the same offset of (15, 5)
    // from it as the first touch had from (200, 100).
    button->OnTouchBegin(view(315, 155));
    EXPECT_EQ(target.presses, 1);
}

TEST_F(ButtonItemLayerTest, WithoutPicturesItStillWorksWithAnEmptyHitArea) {
    // No picture files exist for this stem, yet the three children are still created, with a size
    // of zero.
    auto* button = new ButtonItemLayer("missing", nullptr, nullptr, false);
    button->setPosition(200, 100);
    scene->addChild(button);
    EXPECT_EQ(button->getChildrenCount(), 3u);
    EXPECT_EQ(button->boundingBox().size, engine::Size(0, 0));
    button->OnTouchBegin(view(300, 300)); // no target: nothing to call, no crash
    EXPECT_EQ(button->getSelectedIndex(), 0);
}

} // namespace
