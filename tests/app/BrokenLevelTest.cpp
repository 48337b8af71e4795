// Levels whose data is broken, laid over the real campaign's first level: the level runner and
// the bot refuse each with its reason, and the level never plays, so it is never won or paid.
#include "Autoplay.h"
#include "AutoplayResult.h"
#include "LevelRunner.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"
#include "play/GameLayer.h"
#include "program/GameScene.h"
#include "program/GameSingletons.h"
#include "progress/GlobalVariable.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The defaults make a level that plays, so a case names just the field it breaks. The numbers hp
// and budget are kept as text because they go into the XML attributes as they stand.
struct Level {
    std::string map = "cutroad.json";
    std::string hp = "20";
    std::string budget = "220";
    int column = 0, row = 1; // the start tile of the fixture map's road to its gate
    std::string enemy = "zombie";
};

// Writes a level with one start point and one wave. An empty enemy leaves the wave element in
// place with nothing in it, which is how the case without zombies is made.
std::string levelDocument(const Level& l) {
    std::string wave = l.enemy.empty() ? "" : "<enemy name=\"" + l.enemy + "\" delay=\"1\"/>";
    return "<?xml version=\"1.0\"?>\n<iScript>\n<level map=\"" + l.map + "\" hp=\"" + l.hp + "\" budget=\"" +
           l.budget +
           "\" towers=\"1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0\" items=\"0,0,0,0,0\" starScore=\"10,15,19\" " +
           "rewordCoin=\"30,45,60\" gemBonus=\"3\">\n<point indexX=\"" + std::to_string(l.column) +
           "\" indexY=\"" + std::to_string(l.row) + "\" beginTime=\"1\"><wave>" + wave +
           "</wave></point>\n</level>\n</iScript>\n";
}

class BrokenLevelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        closeGameSingletons();
        m_paths = engine::FileUtils::instance()->getSearchPaths();
        // The fixtures first: their level 1 and maps stand over the real ones.
        engine::FileUtils::instance()->setSearchPaths({overlay.path(), BRINDLECAST_SOURCE_RESOURCES});
        engine::FileUtils::instance()->setWritablePath(documents.path());
        autoplay::installQuietAudio();
        director()->setDrawEnabled(false);
        // copy_file doesn't create folders, so this comes first. The paths are joined without a
        // separator, so overlay.path() has to end in one.
        std::filesystem::create_directories(overlay.path() + "worlds/maps");
        std::filesystem::copy_file(std::string(BRINDLECAST_TEST_FIXTURES) + "/levels/cutroad.json",
                                   overlay.path() + "worlds/maps/cutroad.json");
        // This file exists but doesn't parse, unlike nowhere.json, which is never written; both
        // must give the same kind of reason.
        overlay.write("worlds/maps/garbage.json", "{ not a map");
    }
    void TearDown() override {
        // The game and its scenes go while the audio engine and the search paths are still in
        // place, so whatever they do on the way out still finds them. The temporary folders are
        // members and outlive this method.
        closeGameSingletons();
        director()->purge();
        engine::AudioEngine::shutdown();
        engine::FileUtils::instance()->setSearchPaths(m_paths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }
    // Starts over with the given document as level 1. It runs before the runner's game and again
    // before the bot's, so neither inherits the other's scene or singletons. The document is
    // written before prepareResource so that nothing is loaded ahead of it.
    void useLevel(const Level& level) {
        closeGameSingletons();
        director()->purge();
        director()->setDrawEnabled(false);
        overlay.write("worlds/levels/level1.xml", levelDocument(level));
        prepareResource();
    }

    testing_support::TempDir overlay, documents;

private:
    std::vector<std::string> m_paths;
};

TEST_F(BrokenLevelTest, EachBrokenLevelIsRefusedWithItsReasonAndNeverWon) {
    struct Case {
        const char* what;
        Level level;
        const char* reason; // "" for the one that plays
    };
    // The sound case shows that the shared document is accepted, so each refusal below comes from
    // the fields its case changes. Fields left out keep their defaults and show up in the reasons:
    // column 99 alone gives (99, 1), row 3 alone gives (0, 3).
    const Case cases[] = {
        {"sound", {}, ""},
        {"map missing",
         {.map = "nowhere.json"},
         "its map worlds/maps/nowhere.json is missing or can not be read"},
        {"map unreadable",
         {.map = "garbage.json"},
         "its map worlds/maps/garbage.json is missing or can not be read"},
        {"start off the map", {.column = 99}, "its start point (99, 1) is off the map"},
        {"start on grass", {.column = 3, .row = 0}, "its start point (3, 0) is on no road to a gate"},
        {"start on a road to no gate", {.row = 3}, "its start point (0, 3) is on no road to a gate"},
        {"unknown kind", {.enemy = "ghoul"}, "its waves name ghoul, a kind of zombie the game does not know"},
        {"no zombie", {.enemy = ""}, "its waves hold no zombie"},
        {"no hearts", {.hp = "0"}, "it gives 0 hearts"},
        {"negative budget", {.budget = "-500"}, "its budget is -500 coins, below zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useLevel(c.level);
        const int coins = GlobalVariable::instance()->getPlayersCoins();
        std::vector<std::string> lines;
        desktop::LevelRunSettings settings;
        settings.level = 1;
        settings.seed = 1;
        // Enough to see whether the level is accepted; the sound one needn't be played to its end.
        settings.maxFrames = 120;
        settings.print = [&lines](const std::string& line) { lines.push_back(line); };
        const desktop::LevelRunReport report = desktop::runLevel(settings);
        EXPECT_EQ(report.refused, *c.reason != '\0');
        // For the sound case the reason is empty and find returns 0, so this line checks nothing
        // there; the line above does.
        EXPECT_NE(report.refusal.find(c.reason), std::string::npos) << report.refusal;
        // What follows is about refused levels, so the sound case ends here and is not given to
        // the bot.
        if (!report.refused) continue;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), std::string("level 1: result=refused: ") + report.refusal);

        // Left running, the refused level stays in its intro: no wave, no win, nothing paid.
        for (int frame = 0; frame < 600; ++frame) director()->mainLoop(1.0f / 60.0f);
        // The runner leaves its scene with the director after a refusal, which is why the loop
        // above could go on running it for 600 frames, ten seconds of game time.
        auto* scene = dynamic_cast<GameScene*>(director()->getRunningScene());
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getGameLayer()->getState(), GAME_STATE_INTRO);
        // Drops the progress object the level ran with, so that the coins and the score are read
        // from a new one and not from what was left in memory.
        GlobalVariable::close();
        EXPECT_EQ(GlobalVariable::instance()->getPlayersCoins(), coins);
        // Scores are indexed from 0, so level 1 is at index 0. A win would leave at least 1.
        EXPECT_LT(GlobalVariable::instance()->getLevelScore(0), 1) << "a refused level was won";

        // The bot says the same.
        useLevel(c.level);
        autoplay::AutoplaySettings bot;
        bot.level = 1;
        // A bot that builds nothing is enough, since the refusal has to come before any play.
        bot.strategy = autoplay::Strategy::Nothing;
        const autoplay::AutoplayResult result = autoplay::playLevel(bot);
        EXPECT_TRUE(result.refused);
        const std::string line = autoplay::resultLine(result);
        // The spaces on both sides make this match the whole field and not a part of a longer
        // word.
        EXPECT_NE(line.find(" result=refused "), std::string::npos) << line;
        EXPECT_NE(line.find(std::string(" reason: ") + c.reason), std::string::npos) << line;
    }
}

} // namespace
