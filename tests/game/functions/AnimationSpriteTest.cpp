/*
 * Builds animation actions and sprites from a picture name and the script of the same name ending
 * in .xml, and checks what comes out. The fixture's helpers write pictures and scripts into a
 * temporary resource tree; the action built from them is then taken apart into plain values, and
 * its frames are recognised by texture or, for packaged pictures, by rectangle. Scripts and
 * lookups are cached between calls, so where a test changes a file midway, the order of writing,
 * building and resetting is part of what it checks. The last test covers hit testing on such a
 * sprite.
 */
#include "data/XMLDocumentManager.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextureCache.h"
#include "game/support/GameResourceTest.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"

#include <filesystem>
#include <map>
#include <optional>

namespace {

using testing_support::GameResourceTest;

// What an animation action holds, taken apart.
struct Played {
    bool forever = false;
    int tag = 0;
    // Seconds per frame, whereas the scripts give milliseconds: delay="100" arrives here as 0.1.
    float delay = 0;
    // Plain pointers that keep nothing alive: the action, or something else holding its frames,
    // has to outlast them.
    std::vector<engine::SpriteFrame*> frames;
};

// Accepts the two shapes an animation may have: a bare Animate for one run, or a RepeatForever
// around a Sequence holding exactly one Animate. Null or any other shape gives nullopt, so a
// has_value check in a test also checks the structure.
std::optional<Played> takeApart(engine::Action* action) {
    if (!action) return std::nullopt;
    Played played;
    engine::Animate* animate = dynamic_cast<engine::Animate*>(action);
    if (auto* forever = dynamic_cast<engine::RepeatForever*>(action)) {
        played.forever = true;
        auto* sequence = dynamic_cast<engine::Sequence*>(forever->getInnerAction());
        if (!sequence || sequence->getActions().size() != 1) return std::nullopt;
        // In the looping shape the tag is read from the inner sequence, not from the RepeatForever
        // around it; a one-shot carries it on the action itself.
        played.tag = sequence->getTag();
        animate = dynamic_cast<engine::Animate*>(sequence->getActions()[0].get());
    } else {
        played.tag = action->getTag();
    }
    if (!animate) return std::nullopt;
    played.delay = animate->getAnimation()->getDelayPerUnit();
    for (const auto& frame : animate->getAnimation()->getFrames()) played.frames.push_back(frame.get());
    return played;
}

class AnimationSpriteTest : public GameResourceTest {
protected:
    // Puts the sprite on a running scene: actions advance only on stage.
    void onStage(engine::Sprite* sprite) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(sprite);
        director()->runWithScene(scene);
        // A frame of zero length brings the scene up without using animation time, so the times a
        // test steps afterwards count from zero.
        frames(1, 0.0f);
    }
    // Frame files walk__000.png … of one stem; every frame is its own texture.
    void writeFrameFiles(int count) {
        // The files are copies of one picture, so size and content can't tell the frames apart;
        // the texture belonging to each path can.
        for (int n = 0; n < count; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, "enemys/walk__%03d.png", n);
            copySharedFixture("plist/tp-format3-multipack.png", name);
        }
    }
    // The caller supplies everything but the anchor attributes, which are the same for each script
    // written here.
    void writeScript(const std::string& attributes) {
        resources.write("enemys/walk__000.xml",
                        "<iScript><animation " + attributes + " ax=\"0.5\" ay=\"0\"/></iScript>");
    }
    // The frame numbers of single-file frames, found by their textures.
    std::vector<int> fileFrameNumbers(const Played& played) {
        // Turns textures back into file numbers by loading walk__000 to walk__009 through the
        // texture cache, which hands out the same texture again for the same path.
        std::map<engine::Texture2D*, int> numbers;
        for (int n = 0; n < 10; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, "enemys/walk__%03d.png", n);
            if (engine::FileUtils::instance()->isFileExist(name))
                numbers[engine::TextureCache::instance()->addImage(name)] = n;
        }
        std::vector<int> result;
        for (engine::SpriteFrame* frame : played.frames) {
            auto found = numbers.find(frame->getTexture());
            // A frame whose texture belongs to none of the files becomes -1, so it shows up as a
            // mismatch instead of vanishing from the list.
            result.push_back(found == numbers.end() ? -1 : found->second);
        }
        return result;
    }
};

TEST_F(AnimationSpriteTest, APictureWithoutScriptIsAPlainSprite) {
    copySharedFixture("plist/tp-format3-multipack.png", "UI/menu/padOptions.png");
    engine::Sprite* sprite = createAnimationSprite("UI/menu/padOptions.png", false, -1);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(110, 182));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getParent(), nullptr);
    // A null action is how a picture without a script is told apart; the sprite call above turns
    // the same situation into a still picture.
    EXPECT_EQ(createAnimationAction("UI/menu/padOptions.png", -1), nullptr);
    // A missing picture still gives a sprite, without texture.
    engine::Sprite* missing = createAnimationSprite("UI/menu/none.png", false, -1);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getTexture(), nullptr);
}

TEST_F(AnimationSpriteTest, ScriptsGiveFramesDelayAndLooping) {
    struct Case {
        const char* attributes;
        // -1 leaves the delay to the script; 50 in the second case replaces its 100 and gives 0.05
        // s.
        int callerDelay;
        std::vector<int> frames;
        float delay;
        bool forever;
    };
    // A seq with entries overrides the frame count: frames="9" with seq "0,1,2,1" plays four
    // frames. A trailing comma adds no entry, but an empty place between commas counts as frame 0.
    // With frames="6" and only files 0 to 3 on disk, four frames remain.
    const Case cases[] = {
        {"delay=\"100\" frames=\"4\" loop=\"-1\"", -1, {0, 1, 2, 3}, 0.1f, true},
        {"delay=\"100\" frames=\"4\" loop=\"-1\"", 50, {0, 1, 2, 3}, 0.05f, true}, // the caller's delay wins
        {"delay=\"100\" frames=\"9\" loop=\"-1\" seq=\"0,1,2,1\"", -1, {0, 1, 2, 1}, 0.1f, true},
        {"delay=\"100\" frames=\"9\" loop=\"-1\" seq=\"0,1,2,1,\"", -1, {0, 1, 2, 1}, 0.1f, true},
        {"delay=\"80\" frames=\"2\" loop=\"0\" seq=\"\"",
         -1,
         {0, 1},
         0.08f,
         false}, // empty seq: frames count
        {"delay=\"80\" frames=\"3\" loop=\"1\"", -1, {0, 1, 2}, 0.08f, false},
        {"delay=\"80\" frames=\"3\"", -1, {0, 1, 2}, 0.08f, false},               // loop missing reads as 0
        {"delay=\"40\" frames=\"6\" loop=\"-1\"", -1, {0, 1, 2, 3}, 0.04f, true}, // missing files skipped
        {"delay=\"40\" loop=\"-1\" seq=\"3,,0\"", -1, {3, 0, 0}, 0.04f, true},    // atoi of "" is 0
    };
    writeFrameFiles(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // Without this the bytes cached for the first case would answer for all the later ones,
        // since the path stays the same.
        XMLDocumentManager::close(); // each case rewrites the script
        writeScript(c.attributes);
        std::optional<Played> played =
            takeApart(createAnimationAction("enemys/walk__000.png", c.callerDelay));
        ASSERT_TRUE(played.has_value());
        EXPECT_EQ(played->tag, ANIMATION_ACTION_TAG);
        EXPECT_EQ(played->forever, c.forever);
        EXPECT_FLOAT_EQ(played->delay, c.delay);
        EXPECT_EQ(fileFrameNumbers(*played), c.frames);
    }
}

TEST_F(AnimationSpriteTest, FrameNamesLongerThanAnyFixedBufferAreBuiltWhole) {
    // 7 + 200 + 1 + 50 + 9 bytes: the frame names are well over 225 characters.
    const std::string stem = "enemys/" + std::string(200, 'd') + "/" + std::string(50, 'z') + "__";
    for (int n = 0; n < 2; ++n)
        copySharedFixture("plist/tp-format3-multipack.png", stem + "00" + std::to_string(n) + ".png");
    // The element is called "a" here and "animation" elsewhere; its attributes are read either
    // way.
    resources.write(stem + "000.xml", "<iScript><a delay=\"100\" frames=\"2\" loop=\"-1\"/></iScript>");
    engine::RefPtr<engine::Action> action(createAnimationAction((stem + "000.png").c_str(), -1));
    std::optional<Played> played = takeApart(action.get());
    ASSERT_TRUE(played.has_value());
    ASSERT_EQ(played->frames.size(), 2u);
    EXPECT_EQ(played->frames[1]->getTexture(), engine::TextureCache::instance()->addImage(stem + "001.png"));
}

TEST_F(AnimationSpriteTest, TheSpriteStartsPlayingAtOnce) {
    writeFrameFiles(3);
    writeScript("delay=\"100\" frames=\"3\" loop=\"-1\"");
    // A second action made from the same script serves as the reference: its frames share their
    // textures with the sprite's through the cache. The RefPtr keeps it alive while frames are
    // stepped below.
    engine::RefPtr<engine::Action> action(createAnimationAction("enemys/walk__000.png", -1));
    std::optional<Played> played = takeApart(action.get());
    ASSERT_TRUE(played.has_value());
    engine::Sprite* sprite = createAnimationSprite("enemys/walk__000.png", false, -1);
    // Checked before the sprite is on stage: the action is already attached at creation, though it
    // advances only later.
    ASSERT_EQ(sprite->numberOfRunningActions(), 1u);
    onStage(sprite);
    // At 0.1 s per frame, 0.15 s falls into the second frame, index 1.
    frames(1, 0.15f);
    EXPECT_EQ(sprite->getTexture(), played->frames[1]->getTexture());
    frames(1, 0.2f); // 0.35 s: the second round's first frame
    EXPECT_EQ(sprite->getTexture(), played->frames[0]->getTexture());
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
}

TEST_F(AnimationSpriteTest, AOneShotAnimationEndsAndCanBeFoundByItsTag) {
    writeFrameFiles(2);
    writeScript("delay=\"100\" frames=\"2\" loop=\"0\"");
    engine::Sprite* sprite = createAnimationSprite("enemys/walk__000.png", false, -1);
    EXPECT_NE(sprite->getActionByTag(ANIMATION_ACTION_TAG), nullptr);
    onStage(sprite);
    // Two frames of 0.1 s end after 0.2 s; stepping 0.5 s in all leaves time for the finished
    // action to be removed.
    frames(5, 0.1f);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimationSpriteTest, PackagedFramesAreThePackageRectanglesInPoints) {
    // Scale 2: a frame of 20 × 30 texture pixels covers 10 × 15 points.
    director()->setWinSize(engine::Size(480, 320));
    director()->setContentScaleFactor(2.0f);
    writePackage("zombies", {{"walk__000.png", "{{0,0},{20,30}}"},
                             {"walk__001.png", "{{20,0},{22,30}}"},
                             {"walk__002.png", "{{42,4},{24,26}}"}});
    // Ties the package to the folder, so that enemys/walk__000.png is looked up as walk__000.png
    // inside "zombies".
    resources.write("packages/packageList.txt", "file=\"zombies\";folder=\"enemys\";preload=0;");
    // Frame 5 is in no package: it is left out. The frame files on disk are not used.
    writeFrameFiles(6);
    // Four entries but three frames expected: walk__005.png exists on disk, yet a packaged
    // animation doesn't fall back to it. The seq also outweighs frames="3".
    writeScript("delay=\"100\" frames=\"3\" loop=\"-1\" seq=\"0,1,5,2\"");

    engine::Sprite* sprite = createAnimationSprite("enemys/walk__000.png", false, -1);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, 10, 15));
    EXPECT_EQ(sprite->numberOfRunningActions(), 1u);
    std::optional<Played> played = takeApart(createAnimationAction("enemys/walk__000.png", -1));
    ASSERT_TRUE(played.has_value());
    // Package rectangles halved by the scale factor: {42,4},{24,26} becomes {21,2},{12,13}.
    const engine::Rect expected[] = {{0, 0, 10, 15}, {10, 0, 11, 15}, {21, 2, 12, 13}};
    ASSERT_EQ(played->frames.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(played->frames[i]->getRect(), expected[i]) << i;
        EXPECT_EQ(played->frames[i]->getTexture(), sprite->getTexture()) << i;
    }
}

TEST_F(AnimationSpriteTest, ScriptsAreReadOnceUnderTheirFullPath) {
    writeFrameFiles(2);
    writeScript("delay=\"100\" frames=\"2\" loop=\"-1\"");
    createAnimationSprite("enemys/walk__000.png", false, -1);
    // The script changes on disk without the cache being closed, so a second read would give one
    // frame instead of two.
    writeScript("delay=\"100\" frames=\"1\" loop=\"-1\"");
    std::optional<Played> second = takeApart(createAnimationAction("enemys/walk__000.png", -1));
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->frames.size(), 2u) << "the cached bytes serve the second sprite";
    // The cache key is the resolved path, not the relative name the caller passed.
    EXPECT_EQ(dics.count(getResourceFilePath("enemys/walk__000.xml")), 1u);
}

// Every bullet and splash asks for the same pictures: after the first, neither the script nor
// the frame files are looked for again, until the resources move or the caches are emptied.
TEST_F(AnimationSpriteTest, APicturesScriptIsLookedForOnce) {
    writeFrameFiles(2);
    writeScript("delay=\"100\" frames=\"2\" loop=\"-1\"");
    ASSERT_TRUE(takeApart(createAnimationAction("enemys/walk__000.png", -1)).has_value());
    // The failed lookup is remembered as well, which the script added below puts to the test.
    ASSERT_EQ(createAnimationAction("UI/none__000.png", -1), nullptr);
    // From here the disk contradicts both remembered answers: the known script and its frames are
    // gone, and the one found missing now exists.
    std::filesystem::remove_all(resources.path() + "enemys");
    resources.write("UI/none__000.xml", "<iScript><animation delay=\"100\" frames=\"2\"/></iScript>");
    std::optional<Played> again = takeApart(createAnimationAction("enemys/walk__000.png", -1));
    ASSERT_TRUE(again.has_value()) << "the file system was asked again";
    EXPECT_EQ(again->frames.size(), 2u);
    EXPECT_EQ(createAnimationAction("UI/none__000.png", -1), nullptr);

    // Setting the search paths drops the remembered lookups even though the list is unchanged, so
    // both answers turn round below.
    engine::FileUtils::instance()->setSearchPaths({resources.path()}); // the same places, anew
    EXPECT_EQ(createAnimationAction("enemys/walk__000.png", -1), nullptr);
    engine::RefPtr<engine::Action> found(createAnimationAction("UI/none__000.png", -1));
    // No picture was written for this stem, so a script alone is enough to get an action.
    EXPECT_NE(found.get(), nullptr);
}

TEST_F(AnimationSpriteTest, ScriptsThatCannotAnimateGiveNoAction) {
    copySharedFixture("plist/tp-format3-multipack.png", "UI/banner.png");
    resources.write("UI/banner.xml",
                    "<iScript><animation delay=\"100\" frames=\"2\" loop=\"-1\"/></iScript>");
    // A root without an animation element, and below it a document that doesn't parse: both end in
    // a null action, just like the last name, for which no script was written.
    resources.write("UI/empty__000.xml", "<iScript/>");
    resources.write("UI/broken__000.xml", "<iScript");
    EXPECT_EQ(createAnimationAction("UI/banner.png", -1), nullptr); // no "__": no frame names
    EXPECT_TRUE(logged("has no numbered frames"));
    EXPECT_EQ(createAnimationAction("UI/empty__000.png", -1), nullptr);
    EXPECT_EQ(createAnimationAction("UI/broken__000.png", -1), nullptr);
    EXPECT_EQ(createAnimationAction("UI/picture.jpg", -1), nullptr);
}

TEST_F(AnimationSpriteTest, ANullNameIsAnAssertion) {
#ifdef NDEBUG
    // With NDEBUG the failed assertion is only logged and the call returns null; otherwise it ends
    // the process, which EXPECT_DEATH observes in a child process, with an empty pattern that
    // accepts any output.
    EXPECT_EQ(createAnimationAction(nullptr, -1), nullptr);
    EXPECT_TRUE(logged("Assert failed: CreateAnimationSprite: fileName MUST not be NULL"));
#else
    EXPECT_DEATH(createAnimationAction(nullptr, -1), "");
#endif
}

TEST_F(AnimationSpriteTest, TouchesHitTheContentRectangleAroundThePosition) {
    copySharedFixture("plist/tp-format3-multipack.png", "UI/button.png");
    engine::Sprite* sprite = createAnimationSprite("UI/button.png", false, -1); // 110 × 182
    sprite->setPosition(engine::Point(200, 100));
    sprite->setScale(3.0f); // ignored, as are rotation and anchor
    sprite->setAnchorPoint(engine::Point(0, 0));
    // Half of 110 × 182 is 55 × 91, so around (200, 100) the rectangle runs from 145 to 255 across
    // and from 9 to 191 upwards, edges included. The misses lie one point beyond each side; with
    // the scale of 3 applied they would be hits.
    const std::pair<engine::Point, bool> cases[] = {
        {{200, 100}, true},  {{145, 9}, true},    {{255, 191}, true}, {{144, 100}, false},
        {{256, 100}, false}, {{200, 192}, false}, {{200, 8}, false},
    };
    for (auto [point, inside] : cases)
        EXPECT_EQ(isTouchSprite(sprite, point), inside) << point.x << "," << point.y;
    EXPECT_FALSE(isTouchSprite(nullptr, engine::Point()));
}

} // namespace
