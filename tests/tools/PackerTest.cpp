/*
 * Runs the packer as a separate program on folders of generated pictures, then reads its output
 * back through the engine's frame cache and compares the page with the source pictures pixel by
 * pixel. Each test writes its pictures first, since the packer reads the folder named in the list
 * text. Bad lists are judged by exit code and message. The last test leaves the packer out and
 * loads the packages committed in resources/. The frame cache is one shared instance, so the
 * fixture empties it after each test.
 */
#include "ToolRun.h"

#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <fstream>

using namespace engine;
using tools_testing::runTool;
using tools_testing::shellQuoted;

namespace {

// A picture filled with one colour, so its place in the page can be checked pixel by pixel.
void writeSolidPng(const std::string& path, int w, int h, Uint32 rgba) {
    // Saving a PNG does not create folders, so the parent path has to exist first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The colour is read as 0xRRGGBBAA: 0x0000ff80 gives red 0, green 0, blue 255, alpha 128.
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

class PackerTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // Frames left in the shared cache would let a later test find a name that its own package
        // never supplied.
        SpriteFrameCache::instance()->removeSpriteFrames();
        EngineTest::TearDown();
    }
    // Writes the list over any earlier one and packs with the temporary folder as root, so folders
    // in the list are relative to it and the results land in its packages/ folder. Success is left
    // for the caller to judge.
    tools_testing::ToolResult pack(const std::string& listText) {
        std::string list = m_dir.write("packages.txt", listText);
        return runTool(std::string(BRINDLECAST_PACKER) + " --root " + shellQuoted(m_dir.path()) + " --list " +
                       shellQuoted(list));
    }
    testing_support::TempDir m_dir;
};

TEST_F(PackerTest, PackedFolderLoadsThroughTheFrameCacheWithEveryPictureInPlace) {
    struct Picture {
        const char* name;
        int w, h;
        Uint32 colour;
    };
    // The shapes differ so that a swapped side or a wrong offset shows up. The half-transparent
    // dot also catches colours multiplied by alpha, which would turn 0x0000ff80 into 0x00008080.
    const Picture pictures[] = {{"tall.png", 20, 90, 0xff0000ff},
                                {"wide__000.png", 120, 10, 0x00ff00ff},
                                {"dot.png", 1, 1, 0x0000ff80},
                                {"square.png", 33, 33, 0xffffffff}};
    for (const Picture& p : pictures) writeSolidPng(m_dir.path() + "UI/test/" + p.name, p.w, p.h, p.colour);
    // These three must stay out of the package: one lies in a subfolder, the other two reach 640
    // pixels or more on at least one side.
    writeSolidPng(m_dir.path() + "UI/test/deeper/ignored.png", 4, 4, 0xffffffff);
    writeSolidPng(m_dir.path() + "UI/test/backdrop.png", 640, 640, 0xffffffff);
    writeSolidPng(m_dir.path() + "UI/test/widePanel.png", 700, 40, 0xffffffff);

    auto result = pack("# name folder preload\nthings UI/test 1\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(m_dir.read("packages/packageList.txt"), "file=\"things\";folder=\"UI/test\";preload=1;\n");

    ASSERT_TRUE(
        SpriteFrameCache::instance()->addSpriteFramesWithFile(m_dir.path() + "packages/things.plist"));
    EXPECT_EQ(SpriteFrameCache::instance()->size(), 4u) << "pictures in subfolders are not packed";
    EXPECT_EQ(SpriteFrameCache::instance()->spriteFrameByName("ignored.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::instance()->spriteFrameByName("backdrop.png"), nullptr)
        << "a full-screen picture stays a single file";
    EXPECT_EQ(SpriteFrameCache::instance()->spriteFrameByName("widePanel.png"), nullptr)
        << "so does a panel as wide as the screen";

    SDL_Surface* page = IMG_Load((m_dir.path() + "packages/things.png").c_str());
    ASSERT_NE(page, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(page, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(page);
    // A power of two has a single bit set, so clearing its lowest bit leaves zero: 128 & 127 is 0,
    // while 96 & 95 is 64.
    EXPECT_EQ(rgba->w & (rgba->w - 1), 0) << "power-of-two width " << rgba->w;
    EXPECT_EQ(rgba->h & (rgba->h - 1), 0) << "power-of-two height " << rgba->h;
    // Packs a page pixel as 0xRRGGBBAA, the layout of Picture::colour, so the two compare
    // directly. Rows are stepped by pitch because a surface may pad them.
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return (Uint32(p[0]) << 24) | (Uint32(p[1]) << 16) | (Uint32(p[2]) << 8) | p[3];
    };
    std::vector<SDL_Rect> placed;
    for (const Picture& p : pictures) {
        SpriteFrame* frame = SpriteFrameCache::instance()->spriteFrameByName(p.name);
        ASSERT_NE(frame, nullptr) << p.name;
        const Rect r = frame->getRectInPixels();
        EXPECT_EQ(r.size.width, p.w) << p.name;
        EXPECT_EQ(r.size.height, p.h) << p.name;
        // The corner checks step p.w to the right and p.h down, which fits only an unrotated
        // frame.
        EXPECT_FALSE(frame->isRotated());
        int x = static_cast<int>(r.origin.x), y = static_cast<int>(r.origin.y);
        // every corner holds the picture's colour; one pixel outside is the transparent gap
        for (auto [cx, cy] :
             {std::pair{x, y}, {x + p.w - 1, y}, {x, y + p.h - 1}, {x + p.w - 1, y + p.h - 1}})
            EXPECT_EQ(pixel(cx, cy), p.colour) << p.name << " at " << cx << "," << cy;
        // At x = 0 there is no pixel to the left, and x - 1 would address memory before the row.
        if (x > 0) {
            EXPECT_EQ(pixel(x - 1, y) & 0xff, 0u) << p.name << " has no padding on its left";
        }
        // Grown by one pixel on every side, a 20 wide picture at x = 0 reaches through column 20,
        // so a neighbour in the same rows may start at 21 but not at 20.
        SDL_Rect padded{x - 1, y - 1, p.w + 2, p.h + 2};
        for (const SDL_Rect& other : placed) EXPECT_FALSE(SDL_HasIntersection(&padded, &other)) << p.name;
        // Stored without the border, so one pixel between two pictures is enough. Each pair is
        // compared once, when its later picture is placed.
        placed.push_back({x, y, p.w, p.h});
    }
    SDL_FreeSurface(rgba);
}

TEST_F(PackerTest, RefusesBadListsAndFoldersThatDoNotFitOnePage) {
    // a 2048 page holds nine of these (three by three), not ten; a single wider picture would
    // be left out of the package instead
    for (int i = 0; i < 10; ++i)
        writeSolidPng(m_dir.path() + "big/part" + std::to_string(i) + ".png", 630, 630, 0xffffffff);
    // A folder that packs without trouble, so the malformed lines naming it can fail only for
    // their form.
    writeSolidPng(m_dir.path() + "ok/a.png", 8, 8, 0xffffffff);
    struct Case {
        const char* list;
        const char* message;
    } cases[] = {
        {"big big 0\n", "does not fit"},
        {"ok ok\n", "expected NAME FOLDER PRELOAD"},
        {"ok ok 1 extra\n", "expected NAME FOLDER PRELOAD"},
        {"o\"k ok 1\n", "expected NAME FOLDER PRELOAD"},
        {"none missing 1\n", "cannot list"},
    };
    for (const Case& c : cases) {
        auto result = pack(c.list);
        EXPECT_NE(result.exitCode, 0) << c.list;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.list << " gave: " << result.output;
    }
}

TEST_F(PackerTest, CommittedPackagesListOnlyPackagesWhoseFramesLoad) {
    const std::string root = BRINDLECAST_RESOURCES;
    std::ifstream list(root + "/packages/packageList.txt");
    ASSERT_TRUE(list) << "no package list in resources";
    std::string token;
    int packages = 0;
    while (list >> token) {
        // file="NAME";folder="FOLDER";preload=N;  — the shape the game's package cache parses
        ASSERT_EQ(token.rfind("file=\"", 0), 0u) << token;
        // The value starts after the 6 characters of file=" and runs to the next quote. In
        // file="ui";folder="UI";preload=0; that quote is at 8, giving 2 characters.
        std::string name = token.substr(6, token.find('"', 6) - 6);
        size_t folderAt = token.find(";folder=\"");
        ASSERT_NE(folderAt, std::string::npos) << token;
        // The marker is 9 characters long. In the same example it is found at 9, so the folder
        // starts at 18, ends before the quote at 20 and is "UI".
        std::string folder = token.substr(folderAt + 9, token.find('"', folderAt + 9) - folderAt - 9);
        EXPECT_NE(token.find("\";preload="), std::string::npos) << token;
        EXPECT_EQ(token.back(), ';') << token;
        ASSERT_TRUE(
            SpriteFrameCache::instance()->addSpriteFramesWithFile(root + "/packages/" + name + ".plist"))
            << name;
        // The iterator does not descend, just as the packer leaves subfolders out.
        for (const auto& e : std::filesystem::directory_iterator(root + "/" + folder)) {
            if (e.path().extension() != ".png") continue;
            // Frames are looked up by bare file name, without the folder.
            if (SpriteFrameCache::instance()->spriteFrameByName(e.path().filename().string())) continue;
            // only a backdrop or a screen-wide panel may be missing from its folder's package
            SDL_Surface* single = IMG_Load(e.path().string().c_str());
            ASSERT_NE(single, nullptr) << e.path();
            EXPECT_TRUE(single->w >= 640 || single->h >= 640) << e.path() << " is not packed";
            SDL_FreeSurface(single);
        }
        ++packages;
    }
    // With an empty list the loop would check nothing and the test would pass.
    EXPECT_GT(packages, 0);
}

} // namespace
