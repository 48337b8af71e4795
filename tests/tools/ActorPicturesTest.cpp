// The combat actors' pictures in resources/: every kind and level the roster uses, with
// animation scripts that play the way their actors need, single and packaged.
#include "engine/scene/SpriteFrameCache.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

const std::string kRoot = BRINDLECAST_RESOURCES;
const char* const kTowers[] = {"arrow", "slow", "bomb", "machine"};

struct Script {
    bool found = false;
    int frames = 0;
    int loop = 0;
};

Script readScript(const std::string& prefix) {
    std::ifstream in(kRoot + "/" + prefix + "__000.xml");
    Script s;
    if (!in) return s;
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    const std::string body = text.str();
    s.found = true;
    if (std::regex_search(body, m, std::regex("frames=\"(-?\\d+)\""))) s.frames = std::stoi(m[1]);
    if (std::regex_search(body, m, std::regex("loop=\"(-?\\d+)\""))) s.loop = std::stoi(m[1]);
    return s;
}

// Frames 000 … frames − 1 all exist and share the first frame's size, so the sprite does not
// jump while it plays.
void expectAnimation(const std::string& prefix, bool loops) {
    SCOPED_TRACE(prefix);
    const Script s = readScript(prefix);
    ASSERT_TRUE(s.found) << "no script";
    EXPECT_GT(s.frames, 1);
    EXPECT_EQ(s.loop == -1, loops);
    int w = -1, h = -1;
    for (int i = 0; i < s.frames; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "__%03d.png", i);
        SDL_Surface* frame = IMG_Load((kRoot + "/" + prefix + name).c_str());
        ASSERT_NE(frame, nullptr) << name;
        if (w < 0) w = frame->w, h = frame->h;
        EXPECT_EQ(frame->w, w) << name;
        EXPECT_EQ(frame->h, h) << name;
        SDL_FreeSurface(frame);
    }
}

// Every kind the catalogue names, in its order: a kind added there without pictures would walk
// the road invisible.
std::vector<std::string> catalogueKinds() {
    std::ifstream in(kRoot + "/enemys/enemys.xml");
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    std::vector<std::string> kinds;
    const std::regex name("<enemy name=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), name); it != std::sregex_iterator(); ++it)
        kinds.push_back((*it)[1]);
    return kinds;
}

TEST(ActorPictures, EveryEnemyKindWalksThreeWaysAndDiesOnce) {
    const std::vector<std::string> kinds = catalogueKinds();
    ASSERT_GE(kinds.size(), 12u);
    for (const std::string& kind : kinds) {
        for (const char* walk : {"walk", "walkup", "walkdown"})
            expectAnimation(std::string("enemys/") + kind + walk, true);
        // the death picture removes itself when its animation ends: it must not loop
        expectAnimation(std::string("enemys/") + kind + "Die", false);
    }
    for (const char* splash : {"enemys/zombieblood1", "enemys/zombieblood2"}) expectAnimation(splash, false);
    expectAnimation("towers/burn", true);
    for (const char* name : {"enemys/lifeTube.png", "enemys/lifeGuage.png"})
        EXPECT_TRUE(std::filesystem::exists(kRoot + "/" + name)) << name;
}

TEST(ActorPictures, EveryTowerLevelHasItsPictureAuraAndShooter) {
    for (const char* kind : kTowers)
        for (int level = 1; level <= 4; ++level) {
            const std::string name = kind + std::to_string(level);
            EXPECT_TRUE(std::filesystem::exists(kRoot + "/towers/" + name + "idle__000.png")) << name;
            EXPECT_TRUE(std::filesystem::exists(kRoot + "/towers/aura/aura" + name + ".png")) << name;
            expectAnimation("towers/" + name + "ShooterIdle", true);
            // a looping shot would keep the shooter firing for ever
            for (const char* dir : {"Down", "Left", "Right", "Up"})
                expectAnimation("towers/" + name + "Shooter" + dir, false);
        }
    for (const char* name :
         {"towers/towerbase1.png", "towers/towerbase2.png", "towers/towerbase3.png", "towers/towerbase4.png",
          "towers/buildingProcess.png", "towers/bulletGunDummy.png"})
        EXPECT_TRUE(std::filesystem::exists(kRoot + "/" + name)) << name;
}

TEST(ActorPictures, TheBattlefieldEffectsPlayAndTheirAreasAreRound) {
    // ground areas are scaled so that half their width is the radius: a picture that is not
    // square would stretch the hazard past the circle that does the damage
    for (const char* area : {"effects/fxfirebottle", "effects/fxglue", "effects/fxoil",
                             "effects/fxdamagearea", "effects/napalmActiveArea"}) {
        expectAnimation(area, true);
        SDL_Surface* first = IMG_Load((kRoot + "/" + area + "__000.png").c_str());
        ASSERT_NE(first, nullptr) << area;
        EXPECT_EQ(first->w, first->h) << area;
        SDL_FreeSurface(first);
    }
    expectAnimation("effects/smokeBuild", true);
    // the coin removes itself when its animation and jump end: it must not loop
    expectAnimation("UI/game/coinDrop", false);
    // single pictures the game opens as animated sprites: a script beside one would be read and
    // refused for lack of numbered frames
    for (const char* single :
         {"effects/towerRay2", "effects/napalmArea", "effects/activeTileCursor", "effects/FXRayLight02",
          "effects/FXRayLight03", "effects/healEffect", "effects/Estarblue", "effects/Estargreen",
          "effects/Estarred", "effects/Estaryellow", "UI/menu/loadingScreen", "UI/menu/loadingScreen5"}) {
        EXPECT_TRUE(std::filesystem::exists(kRoot + "/" + single + ".png")) << single;
        EXPECT_FALSE(std::filesystem::exists(kRoot + "/" + single + ".xml")) << single;
    }
}

class ActorPackages : public testing_support::EngineTest {
protected:
    void TearDown() override {
        SpriteFrameCache::instance()->removeSpriteFrames();
        EngineTest::TearDown();
    }
};

// The packaged frame of a picture has the single file's size: both ways of loading it agree.
TEST_F(ActorPackages, HoldTheActorsFramesAtTheirFileSizes) {
    const struct {
        const char* package;
        const char* picture;
    } cases[] = {{"enemys", "enemys/bosswalkdown__007.png"},      {"enemys", "enemys/lifeGuage.png"},
                 {"towers", "towers/machine4ShooterUp__003.png"}, {"towers", "towers/arrow3idle__000.png"},
                 {"towerAuras", "towers/aura/auraslow2.png"},     {"effects", "effects/fxglue__003.png"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SpriteFrameCache::instance()->addSpriteFramesWithFile(kRoot + "/packages/" + c.package +
                                                                          ".plist"))
            << c.package;
        const std::string file = std::filesystem::path(c.picture).filename().string();
        SpriteFrame* frame = SpriteFrameCache::instance()->spriteFrameByName(file);
        ASSERT_NE(frame, nullptr) << c.picture;
        SDL_Surface* single = IMG_Load((kRoot + "/" + c.picture).c_str());
        ASSERT_NE(single, nullptr) << c.picture;
        EXPECT_EQ(frame->getRectInPixels().size.width, single->w) << c.picture;
        EXPECT_EQ(frame->getRectInPixels().size.height, single->h) << c.picture;
        SDL_FreeSurface(single);
    }
}

} // namespace
