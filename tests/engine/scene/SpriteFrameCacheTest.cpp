/*
 * Loads sprite frame lists into the shared SpriteFrameCache and checks the frames, their textures,
 * the log and what is left after removal. Lists come either from the shared fixture folder or from
 * a scratch folder in which a test writes its own with plist() and writeFile(). A load may be
 * given a texture, given a texture path, or left to find the picture through the list's metadata
 * or name. The cache, the texture cache and the file search paths are process-wide, so the fixture
 * and some tests put back what they changed. The later tests follow pictures from a
 * double-resolution folder, and textures whose pixels are read from their file a second time.
 */
#include "engine/scene/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "support/EngineTest.h"

#include <SDL_image.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Ends in a slash because shared() appends the bare file name.
const std::string kPlistFolder = std::string(BRINDLECAST_SHARED_FIXTURES) + "/plist/";

class SpriteFrameCacheTest : public testing_support::EngineTest {
protected:
    // Search paths live in a process-wide object and several tests change them, so the current
    // ones are saved here for TearDown to restore.
    void SetUp() override {
        EngineTest::SetUp();
        m_searchPaths = FileUtils::instance()->getSearchPaths();
        // Named after the running test, so that two tests running side by side do not delete each
        // other's files.
        m_scratch =
            fs::path(::testing::TempDir()) /
            ("sprite-frames-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was aborted may have left its files behind, and copyShared() throws when its
        // target already exists.
        fs::remove_all(m_scratch);
        fs::create_directories(m_scratch);
    }
    // Undoes SetUp in reverse, with the base fixture last.
    void TearDown() override {
        FileUtils::instance()->setSearchPaths(m_searchPaths);
        fs::remove_all(m_scratch);
        EngineTest::TearDown();
    }

    SpriteFrameCache* cache() { return SpriteFrameCache::instance(); }
    static std::string shared(const std::string& name) { return kPlistFolder + name; }

    // Writes a list into the scratch folder and returns its absolute path.
    std::string writeFile(const std::string& name, const std::string& text) {
        fs::path path = m_scratch / name;
        // The temporary stream closes at the end of this statement, so the list is complete on
        // disk before its path is returned. An existing file of that name is overwritten, which
        // the broken-list cases use.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string copyShared(const std::string& from, const std::string& to) {
        fs::copy_file(shared(from), m_scratch / to);
        return (m_scratch / to).string();
    }
    // Wraps the given frame entries in a complete list. With no metadata the whole metadata
    // dictionary is left out, so the list states no format and is read as format 0.
    static std::string plist(const std::string& frames, const std::string& metadata = {}) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
               "version=\"1.0\"><dict><key>frames</key><dict>" +
               frames + "</dict>" +
               (metadata.empty() ? "" : "<key>metadata</key><dict>" + metadata + "</dict>") +
               "</dict></plist>";
    }
    static Texture2D* blankTexture(int width, int height) {
        // Opaque white throughout; the tests that use it care about the texture's size and
        // identity, not its picture. The cast comes first so that the byte count is not computed
        // in int.
        std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4, 255);
        return Texture2D::createWithPixels(pixels.data(), width, height);
    }

    const fs::path& scratch() const { return m_scratch; }

private:
    std::vector<std::string> m_searchPaths;
    fs::path m_scratch;
};

// What the cache should report for one frame. The rectangle's size is that of the upright picture
// even when the frame is stored turned: 20.png reads 32 × 128 but fills 128 × 32 pixels of the
// page.
struct ExpectedFrame {
    const char* name;
    Rect rect;
    bool rotated;
    // How far trimming moved the picture's centre. A picture 105 wide cut from 128 leaves 23
    // pixels for two sides, 11 and 12, hence the half pixels of 23.png.
    Point offset;
    Size originalSize;
};

// A frame that is not found ends this helper but not the calling test: the remaining expectations
// are skipped and the test goes on after the call.
void expectFrames(SpriteFrameCache* cache, const std::vector<ExpectedFrame>& expected) {
    for (const ExpectedFrame& e : expected) {
        SCOPED_TRACE(e.name);
        SpriteFrame* frame = cache->spriteFrameByName(e.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), e.rect);
        EXPECT_EQ(frame->isRotated(), e.rotated);
        EXPECT_TRUE(frame->getOffset().equals(e.offset));
        EXPECT_EQ(frame->getOriginalSize(), e.originalSize);
    }
}

TEST_F(SpriteFrameCacheTest, ReadsFormatTwoWithTheTextureItNames) {
    // realTextureFileName is present but empty, so textureFileName decides.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(shared("ftp-core-format2.plist")));
    // Falling back from the empty texture name is normal, so it must not leave a warning.
    EXPECT_TRUE(logLines().empty());
    EXPECT_EQ(cache()->size(), 10u);
    expectFrames(cache(), {
                              {"11.png", Rect(1, 1, 128, 128), false, Point(0, 0), Size(128, 128)},
                              {"10.png", Rect(1, 131, 128, 64), true, Point(0, 0), Size(128, 64)},
                              {"20.png", Rect(345, 391, 32, 128), true, Point(0, 0), Size(32, 128)},
                              {"23.png", Rect(1, 391, 105, 105), false, Point(-0.5f, -0.5f), Size(128, 128)},
                              {"3.png", Rect(475, 69, 32, 32), false, Point(0, 0), Size(32, 32)},
                          });
    Texture2D* texture = cache()->spriteFrameByName("11.png")->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 508);
    EXPECT_EQ(texture->getPixelsHigh(), 497);
    // The name in the metadata is taken relative to the list's folder, and the resulting full path
    // is the texture's key.
    EXPECT_EQ(texture, TextureCache::instance()->textureForKey(shared("ftp-core-format2.png")));
    // Frames of one list share one texture object.
    EXPECT_EQ(cache()->spriteFrameByName("3.png")->getTexture(), texture);
}

TEST_F(SpriteFrameCacheTest, ReadsFormatThreeLists) {
    // The 24-frame list's page is not shipped, so it gets a stand-in texture of its size.
    Texture2D* page = blankTexture(394, 492);
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(shared("texturepacker-format3-24frames.plist"), page));
    EXPECT_EQ(cache()->size(), 24u);
    expectFrames(cache(), {
                              {"7.png", Rect(295, 67, 32, 64), true, Point(0, 0), Size(32, 64)},
                              {"9.png", Rect(241, 261, 128, 64), true, Point(0, 0), Size(128, 64)},
                              {"22.png", Rect(131, 261, 108, 108), false, Point(-1, 0), Size(128, 128)},
                              {"12.png", Rect(1, 131, 128, 128), false, Point(0, 0), Size(128, 128)},
                          });
    int rotated = 0;
    int trimmed = 0;
    // The list is parsed a second time, independently of the cache, to get the name of every frame
    // it holds, so the loop below checks them all and not just the four above.
    PropertyList list = PropertyList::loadFile(shared("texturepacker-format3-24frames.plist"));
    for (size_t i = 0; i < list["frames"].size(); ++i) {
        SpriteFrame* frame = cache()->spriteFrameByName(list["frames"].keyAt(i));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getTexture(), page);
        rotated += frame->isRotated();
        // Counts frames by their offset, so a picture trimmed equally on opposite sides would not
        // show up here.
        trimmed += frame->getOffset() != Point();
    }
    EXPECT_EQ(rotated, 2);
    EXPECT_EQ(trimmed, 3);

    // The multipack page names its texture in realTextureFileName, next to the list.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(shared("tp-format3-multipack.plist")));
    expectFrames(cache(), {
                              {"24.png", Rect(1, 1, 108, 108), false, Point(-1, 0), Size(128, 128)},
                              {"8.png", Rect(1, 113, 32, 64), true, Point(0, 0), Size(32, 64)},
                          });
    // The width identifies the picture: this page is 110 pixels wide, the one passed in above 394.
    EXPECT_EQ(cache()->spriteFrameByName("8.png")->getTexture()->getPixelsWide(), 110);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SpriteFrameCacheTest, ReadsFormatsZeroAndOneWrittenByHand) {
    Texture2D* page = blankTexture(64, 64);
    // No metadata, hence format 0, with its numbers as separate keys, integer or real. The second
    // frame gives neither offset nor original size and must come out with no offset and its own 8
    // × 8 as the original.
    std::string format0 = writeFile("old.plist", plist("<key>hero</key><dict>"
                                                       "<key>x</key><integer>2</integer>"
                                                       "<key>y</key><integer>4</integer>"
                                                       "<key>width</key><integer>10</integer>"
                                                       "<key>height</key><real>12</real>"
                                                       "<key>offsetX</key><real>1.5</real>"
                                                       "<key>offsetY</key><integer>-2</integer>"
                                                       "<key>originalWidth</key><integer>14</integer>"
                                                       "<key>originalHeight</key><integer>16</integer>"
                                                       "</dict><key>plain</key><dict>"
                                                       "<key>x</key><integer>20</integer>"
                                                       "<key>y</key><integer>0</integer>"
                                                       "<key>width</key><integer>8</integer>"
                                                       "<key>height</key><integer>8</integer></dict>"));
    // Format 1 has no rotation: a stray "rotated" key does not turn the frame.
    std::string format1 =
        writeFile("one.plist", plist("<key>coin</key><dict>"
                                     "<key>frame</key><string>{{ 30, 32 }, { 6, 7 }}</string>"
                                     "<key>offset</key><string>{1,-1}</string>"
                                     "<key>sourceSize</key><string>{8,9}</string>"
                                     "<key>rotated</key><true/></dict>",
                                     "<key>format</key><integer>1</integer>"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(format0, page));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(format1, page));
    expectFrames(cache(), {
                              {"hero", Rect(2, 4, 10, 12), false, Point(1.5f, -2), Size(14, 16)},
                              {"plain", Rect(20, 0, 8, 8), false, Point(0, 0), Size(8, 8)},
                              {"coin", Rect(30, 32, 6, 7), false, Point(1, -1), Size(8, 9)},
                          });
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SpriteFrameCacheTest, FramesAreInPointsUnderAContentScaleFactor) {
    director()->setContentScaleFactor(2.0f);
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(shared("ftp-core-format2.plist")));
    SpriteFrame* frame = cache()->spriteFrameByName("23.png");
    ASSERT_NE(frame, nullptr);
    // The list's pixel values are divided by the factor of 2: 391 becomes 195.5 and 105 becomes
    // 52.5. The offset and original size below are halved in the same way.
    EXPECT_EQ(frame->getRect(), Rect(0.5f, 195.5f, 52.5f, 52.5f));
    EXPECT_EQ(frame->getRectInPixels(), Rect(1, 391, 105, 105));
    EXPECT_TRUE(frame->getOffset().equals(Point(-0.25f, -0.25f)));
    EXPECT_EQ(frame->getOriginalSize(), Size(64, 64));
}

// The packer turns rotated pictures 90° clockwise (the atlas shows the up-pointing arrows of
// the rotated frames pointing right). Drawn, the picture must be upright again: its top edge
// samples the right edge of the stored block.
TEST_F(SpriteFrameCacheTest, RotatedFramesDrawUpright) {
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(shared("ftp-core-format2.plist")));
    // Size of the page in pixels, which turns the pixel positions below into texture coordinates.
    const float texW = 508, texH = 497;
    // The stored block of 20.png spans x 345 to 473 and y 391 to 423. Its upright top-left corner
    // is the block's top-right, (473, 391); going right on screen runs down the block to (473,
    // 423), and going down on screen runs left to (345, 391). The unturned 17.png maps corner to
    // corner.
    struct Case {
        const char* name;
        float width, height; // on screen
        // Texture coordinates expected at the screen's top-left, top-right, bottom-left corners.
        float tl[2], tr[2], bl[2];
    };
    // 20.png: 32 × 128 upright, stored 128 × 32 at (345, 391). 17.png: not rotated.
    const Case cases[] = {
        {"20.png", 32, 128, {473 / texW, 391 / texH}, {473 / texW, 423 / texH}, {345 / texW, 391 / texH}},
        {"17.png", 128, 32, {215 / texW, 391 / texH}, {343 / texW, 391 / texH}, {215 / texW, 423 / texH}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::createWithSpriteFrameName(c.name);
        sprite->setPosition(Point(480, 320));
        scene->addChild(sprite);
        director()->replaceScene(scene);
        frames(1);

        TextureId texture = sprite->getTexture()->getId();
        // Both cases draw from the same page, so taking the first call with that texture relies on
        // drawCalls() holding the latest frame and not the earlier case's.
        const auto& calls = headless()->drawCalls();
        auto call =
            std::find_if(calls.begin(), calls.end(), [&](const auto& d) { return d.texture == texture; });
        ASSERT_NE(call, calls.end());
        ASSERT_EQ(call->vertices.size(), 4u);
        // Start values far outside the window, so the first vertex replaces all four. The corners
        // are found by position, which keeps the test independent of the order in which the sprite
        // emits its vertices.
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (const Vertex& v : call->vertices) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
        EXPECT_FLOAT_EQ(maxX - minX, c.width);
        EXPECT_FLOAT_EQ(maxY - minY, c.height);
        // Comparing floats exactly is right here, as the corner values were copied from these same
        // vertices. If no vertex lies on a corner, the failure is recorded and the returned -1
        // makes the comparison fail as well.
        auto uvAt = [&](float x, float y) {
            for (const Vertex& v : call->vertices) {
                if (v.x == x && v.y == y) return std::pair(v.u, v.v);
            }
            ADD_FAILURE() << "no vertex at " << x << ", " << y;
            return std::pair(-1.0f, -1.0f);
        };
        auto expectUV = [](std::pair<float, float> got, const float* want) {
            // One texel of the page is about 0.002 wide, so this tolerance hides rounding but not
            // a shift by a texel.
            EXPECT_NEAR(got.first, want[0], 1e-5f);
            EXPECT_NEAR(got.second, want[1], 1e-5f);
        };
        // Window coordinates have y down, so the screen's top is minY.
        expectUV(uvAt(minX, minY), c.tl);
        expectUV(uvAt(maxX, minY), c.tr);
        expectUV(uvAt(minX, maxY), c.bl);
    }
}

TEST_F(SpriteFrameCacheTest, FindsTheTexture) {
    const std::string body = "<key>f</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>";
    const std::string format2 = "<key>format</key><integer>2</integer>";

    // No texture name in the metadata: the list's own name with .png.
    std::string unnamed = writeFile("atlas.plist", plist(body, format2));
    // Stored under the list's base name, atlas, since that is the one clue a list without a
    // texture name gives.
    copyShared("tp-format3-multipack.png", "atlas.png");
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(unnamed));
    EXPECT_EQ(cache()->spriteFrameByName("f")->getTexture()->getPixelsWide(), 110);

    // A given path wins over the metadata.
    std::string named =
        writeFile("named.plist", plist("<key>g</key><dict><key>frame</key>"
                                       "<string>{{0,0},{4,4}}</string></dict>",
                                       format2 + "<key>textureFileName</key><string>gone.png</string>"));
    // The picture named in the metadata does not exist, so the load can succeed only through the
    // path passed in.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(named, shared("ftp-core-format2.png")));
    EXPECT_EQ(cache()->spriteFrameByName("g")->getTexture()->getPixelsWide(), 508);

    // Resource names: the texture is looked up next to the list, through the search paths.
    FileUtils::instance()->addSearchPath(BRINDLECAST_SHARED_FIXTURES);
    // Both the list and its texture are given by relative names, yet the texture ends up under the
    // same full path as if the list had been loaded by its own.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile("plist/tp-format3-multipack.plist"));
    EXPECT_EQ(cache()->spriteFrameByName("8.png")->getTexture(),
              TextureCache::instance()->textureForKey(shared("tp-format3-multipack.png")));
    // Checked before the failing load, so that the single line counted below belongs to that load.
    EXPECT_TRUE(logLines().empty());

    // The page of the 24-frame list is not there.
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(shared("texturepacker-format3-24frames.plist")));
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("texturepacker-format3-24frames.png"), std::string::npos) << logLines()[0];
    // Without its texture a list adds no frames, even though its entries are well formed.
    EXPECT_EQ(cache()->spriteFrameByName("1.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, BrokenListsAddNothingAndLogOnce) {
    Texture2D* page = blankTexture(64, 64);
    // Put in front of the bad entry in the cases below: a loader that stored frames as it read
    // them would leave this one behind. A list goes in as a whole or not at all.
    const std::string good = "<key>good</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>";
    const std::string format2 = "<key>format</key><integer>2</integer>";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not xml", "<plist><dict><key>frames</key><dict>"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"frames is an array", "<plist><dict><key>frames</key><array/></dict></plist>"},
        {"unknown format", plist(good, "<key>format</key><integer>7</integer>")},
        {"short rectangle",
         plist(good + "<key>bad</key><dict><key>frame</key><string>{{1,2},{3}}</string></dict>", format2)},
        {"words in a rectangle",
         plist(good + "<key>bad</key><dict><key>frame</key><string>{{a,b},{c,d}}</string>"
                      "</dict>",
               format2)},
        {"negative size",
         plist(good + "<key>bad</key><dict><key>frame</key><string>{{0,0},{-4,4}}</string></dict>", format2)},
        {"huge number",
         plist(good + "<key>bad</key><dict><key>frame</key><string>{{0,0},{1e99,4}}</string></dict>",
               format2)},
        {"missing rectangle",
         plist(good + "<key>bad</key><dict><key>offset</key><string>{0,0}</string></dict>", format2)},
        {"format 0 without width", plist("<key>bad</key><dict><key>x</key><integer>0</integer><key>y</key>"
                                         "<integer>0</integer><key>height</key><integer>4</integer></dict>")},
    };
    // Ten frames from a sound list, there to show that a failing load leaves other lists alone.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(shared("ftp-core-format2.plist")));
    clearLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearLog();
        // Each case overwrites the same path. Had a failed load been remembered as loaded, the
        // next case would return true like any repeated load.
        std::string path = writeFile("broken.plist", c.text);
        EXPECT_FALSE(cache()->addSpriteFramesWithFile(path, page));
        EXPECT_EQ(logLines().size(), 1u);
        EXPECT_EQ(cache()->spriteFrameByName("good"), nullptr);
        EXPECT_EQ(cache()->size(), 10u); // the frames of other lists stay
    }

    // Real tool output with the per-frame dictionaries missing. Given a texture, so that the
    // failure comes from the list itself.
    clearLog();
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(shared("spritesheetjs-malformed-format2.plist"),
                                                  blankTexture(891, 743)));
    ASSERT_EQ(logLines().size(), 1u);
    // The log line has to name the list, so that a broken one can be found among many.
    EXPECT_NE(logLines()[0].find("spritesheetjs-malformed-format2.plist"), std::string::npos);
    EXPECT_EQ(cache()->spriteFrameByName("character_evil.png"), nullptr);
    EXPECT_EQ(cache()->size(), 10u);

    clearLog();
    EXPECT_FALSE(cache()->addSpriteFramesWithFile(shared("no-such.plist")));
    // The cast selects the texture overload. This list is already loaded from above, and a null
    // texture must still make the call fail and log, so two lines are expected in all.
    EXPECT_FALSE(
        cache()->addSpriteFramesWithFile(shared("ftp-core-format2.plist"), static_cast<Texture2D*>(nullptr)));
    EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(SpriteFrameCacheTest, AliasesNameTheSameFrame) {
    // Format 3 keeps the rectangle under textureRect, where formats 1 and 2 use frame. Offset and
    // rotation are left out, so the entry also loads without them.
    std::string path = writeFile("aliases.plist", plist("<key>walk_0</key><dict>"
                                                        "<key>textureRect</key><string>{{0,0},{8,8}}</string>"
                                                        "<key>aliases</key><array><string>idle</string>"
                                                        "<string>stand</string></array></dict>",
                                                        "<key>format</key><integer>3</integer>"));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(path, blankTexture(8, 8)));
    SpriteFrame* frame = cache()->spriteFrameByName("walk_0");
    ASSERT_NE(frame, nullptr);
    // An alias is a second name for the same object, not a copy of the frame.
    EXPECT_EQ(cache()->spriteFrameByName("idle"), frame);
    EXPECT_EQ(cache()->spriteFrameByName("stand"), frame);
    // Removal by file must take the aliases along with the frame's own name, or the cache would
    // not be empty.
    cache()->removeSpriteFramesFromFile(path);
    EXPECT_EQ(cache()->size(), 0u);
}

TEST_F(SpriteFrameCacheTest, RemovingAFileTakesOnlyTheFramesItStillOwns) {
    // Both lists define "24.png" and "3.png"; the later one replaces them.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(shared("ftp-core-format2.plist")));
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(shared("tp-format3-multipack.plist")));
    EXPECT_EQ(cache()->size(), 10u + 5u - 2u);
    SpriteFrame* replaced = cache()->spriteFrameByName("24.png");
    EXPECT_EQ(replaced->getRect(), Rect(1, 1, 108, 108));

    // Loading again changes nothing: same frame objects, no log.
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(shared("tp-format3-multipack.plist")));
    // The pointer taken before the reload is still the cached one, so sprites and callers holding
    // a frame are not cut off by loading its list twice.
    EXPECT_EQ(cache()->spriteFrameByName("24.png"), replaced);
    EXPECT_EQ(cache()->size(), 13u);

    cache()->removeSpriteFramesFromFile(shared("ftp-core-format2.plist"));
    // Of the 13 names, eight came from the first list alone and go. The five of the second list
    // stay, including the two that the first list had also defined.
    EXPECT_EQ(cache()->size(), 5u);
    EXPECT_EQ(cache()->spriteFrameByName("24.png"), replaced);
    EXPECT_EQ(cache()->spriteFrameByName("11.png"), nullptr);

    // A frame removed by hand comes back when its file is loaded again.
    cache()->removeSpriteFrameByName("8.png");
    ASSERT_TRUE(cache()->addSpriteFramesWithFile(shared("tp-format3-multipack.plist")));
    EXPECT_NE(cache()->spriteFrameByName("8.png"), nullptr);

    // A frame added by hand under a file's name no longer belongs to the file.
    SpriteFrame* own = SpriteFrame::createWithTexture(replaced->getTexture(), Rect(0, 0, 2, 2));
    // Replaces the multipack list's 3.png under the same name, so the count is still five;
    // removing the list then takes its other four and leaves this one.
    cache()->addSpriteFrame(own, "3.png");
    cache()->removeSpriteFramesFromFile(shared("tp-format3-multipack.plist"));
    EXPECT_EQ(cache()->size(), 1u);
    EXPECT_EQ(cache()->spriteFrameByName("3.png"), own);
    EXPECT_TRUE(logLines().empty());
}

// The double-resolution set stands in for a picture, and for a package's page with its frame
// list, where it has one: twice the pixels, the same size on screen. A picture it lacks is
// the one drawn for the design.
TEST_F(SpriteFrameCacheTest, TheDoubleSetStandsInWithTwiceThePixelsAndTheSameSize) {
    // Writes a picture of the given size into the scratch folder, making subfolders such as hd/ as
    // needed. The tests look at sizes, so the pixels are left as SDL creates them.
    auto png = [this](const std::string& name, int w, int h) {
        fs::create_directories((scratch() / name).parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(surface, (scratch() / name).string().c_str());
        SDL_FreeSurface(surface);
    };
    png("page.png", 32, 32);
    png("hd/page.png", 64, 64);
    png("loose.png", 10, 6);
    png("hd/loose.png", 20, 12);
    png("only.png", 10, 6);
    auto frame = [](const char* rect) {
        return "<key>a.png</key><dict><key>frame</key><string>" + std::string(rect) +
               "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/></dict>";
    };
    const std::string metadata = "<key>format</key><integer>2</integer><key>textureFileName</key>"
                                 "<string>page.png</string>";
    writeFile("page.plist", plist(frame("{{2,2},{10,20}}"), metadata));
    fs::create_directories(scratch() / "hd");
    // The same frame on the doubled page: every number of the rectangle is twice that of the plain
    // list. The texture name is the plain one, without the folder.
    writeFile("hd/page.plist", plist(frame("{{4,4},{20,40}}"), metadata));
    // Replaces all search paths, so names resolve in the scratch folder alone; TearDown brings the
    // saved ones back.
    FileUtils::instance()->setSearchPaths({scratch().string() + "/"});
    TextureCache* textures = TextureCache::instance();
    textures->setDoubleSetFolder("hd/");

    Texture2D* loose = textures->addImage("loose.png");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->getPixelsWide(), 20);
    // 20 × 12 pixels at two per point give the 10 × 6 of the plain picture, so a layout does not
    // change with the set in use.
    EXPECT_EQ(loose->getContentSize(), Size(10, 6));
    Texture2D* only = textures->addImage("only.png");
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->getDensity(), 1);
    EXPECT_EQ(only->getContentSize(), Size(10, 6));

    ASSERT_TRUE(cache()->addSpriteFramesWithFile("page.plist"));
    SpriteFrame* a = cache()->spriteFrameByName("a.png");
    ASSERT_NE(a, nullptr);
    // In points the doubled frame matches the plain list: (4, 4, 20, 40) halved is (2, 2, 10, 20).
    // The page's width of 64 below shows that the doubled picture is really in use.
    EXPECT_EQ(a->getRect(), Rect(2, 2, 10, 20));
    EXPECT_EQ(a->getRectInPixels(), Rect(4, 4, 20, 40));
    EXPECT_EQ(a->getTexture()->getPixelsWide(), 64);
    // Dropped by the name it was asked for, and the page with it: both came from the set.
    RefPtr<Texture2D> drawn(a->getTexture());
    cache()->removeSpriteFramesFromFile("page.plist");
    EXPECT_EQ(cache()->spriteFrameByName("a.png"), nullptr);
    textures->removeImage("page.png");
    EXPECT_EQ(textures->textureForKey("hd/page.png"), nullptr);
    EXPECT_EQ(drawn->getPixelsWide(), 64) << "whoever still draws from the page keeps it";
    // Comparing addresses proves something because the old texture is still held: a new one cannot
    // have been given the same memory.
    EXPECT_NE(textures->addImage("page.png"), drawn.get()) << "asked again, the page is read again";

    // Frames and textures are dropped before the folder is switched off, so that loose.png is read
    // afresh and not answered from the cache with its 20 pixels.
    cache()->removeSpriteFrames();
    textures->removeAllTextures();
    textures->setDoubleSetFolder("");
    EXPECT_EQ(textures->addImage("loose.png")->getPixelsWide(), 10) << "the design's set again";
    textures->removeAllTextures();
}

// A renderer that keeps what a picture file hands it to read the pixels again.
class SourceKeepingRenderer : public HeadlessRenderer {
public:
    SourceKeepingRenderer() : HeadlessRenderer(64, 64) {}
    TextureId createTextureWithSource(int width, int height, const std::uint8_t* rgba,
                                      const PixelSource& source) override {
        // Keeps a copy of the callable, which the test calls long after the upload has finished.
        sources.push_back(source);
        // Copies the pixels, four bytes each, because the pointer is the caller's. The member
        // holds the latest upload, while the sources pile up.
        uploaded.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        // Goes on to the ordinary upload, so the texture gets a valid id and the cache sees a
        // normal renderer.
        return createTexture(width, height, rgba);
    }
    std::vector<PixelSource> sources;
    std::vector<std::uint8_t> uploaded;
};

// A picture file's texture can be read again from the file, as the same RGBA rows, even from a
// picture that was converted on the way (no alpha here); a file that went away reads false.
TEST_F(SpriteFrameCacheTest, APicturesTextureCanBeReadAgainFromItsFile) {
    // Three bytes per pixel and no alpha, so the loader has to convert the picture before
    // uploading it as RGBA.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            // Rows are stepped by pitch, not by width: SDL pads the 15 bytes of a row to a
            // multiple of four.
            auto* p = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 3;
            // Red grows with the column and green with the row, up to 200 and 160, so each pixel
            // is distinct and a swapped or shifted row shows.
            p[0] = static_cast<std::uint8_t>(x * 50);
            p[1] = static_cast<std::uint8_t>(y * 80);
            p[2] = 7;
        }
    IMG_SavePNG(surface, (scratch() / "rgb.png").string().c_str());
    SDL_FreeSurface(surface);
    FileUtils::instance()->setSearchPaths({scratch().string() + "/"});
    auto owned = std::make_unique<SourceKeepingRenderer>();
    // Taken before ownership moves to the director; valid for as long as the director keeps this
    // renderer.
    SourceKeepingRenderer* renderer = owned.get();
    director()->setRenderer(std::move(owned));

    ASSERT_NE(TextureCache::instance()->addImage("rgb.png"), nullptr);
    ASSERT_EQ(renderer->sources.size(), 1u);
    // Four bytes for each of the 15 pixels, although the file stores three: what is uploaded is
    // the converted picture.
    ASSERT_EQ(renderer->uploaded.size(), 5u * 3u * 4u);
    // Pixel 6 is row 1 × 5 columns + column 1, and byte 1 of it is green: 1 × 80.
    EXPECT_EQ(renderer->uploaded[4 * 6 + 1], 80) << "row 1, column 1: green";
    std::vector<std::uint8_t> again;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->sources[0](again, w, h));
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    // Byte for byte the same as the upload, so the second read goes through the same conversion
    // and row order.
    EXPECT_EQ(again, renderer->uploaded);
    fs::remove(scratch() / "rgb.png");
    // The source goes back to the file on each call and holds no pixels of its own, so the caller
    // must be ready for false.
    EXPECT_FALSE(renderer->sources[0](again, w, h));
    // Done while the renderer that made the texture is still installed, so that no later test
    // finds this picture in the shared cache.
    TextureCache::instance()->removeAllTextures();
}

} // namespace
