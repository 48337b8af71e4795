// The headless level runner on the real first level: a replay with the same seed and the same
// scripted hits gives the same state, step for step; another seed does not.
#include "LevelRunner.h"
#include "battlefield/ObjectManager.h"
#include "combat/StandardEnemy.h"
#include "data/EnemyCenter.h"
#include "data/GameProperty.h"
#include "data/InformationCenter.h"
#include "data/WorldLevelMatching.h"
#include "data/XMLDocumentManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"
#include "iRandom.h"
#include "media/resourcePackage.h"
#include "media/soundFxService.h"
#include "play/GameLayer.h"
#include "play/PlayStateHash.h"
#include "program/GameSingletons.h"
#include "progress/AchievementsCenter.h"
#include "progress/GlobalVariable.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <functional>
#include <tuple>
#include <vector>

namespace {

// Plays levels from the source tree's resources, with a temporary folder for saved files and a
// silent audio engine. Search paths, writable path and audio are process-wide, so TearDown puts
// the paths back and shuts the audio engine down.
class LevelRunnerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Singletons left by an earlier test in the same process would bring their state into this
        // one.
        closeAll();
        m_paths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({BRINDLECAST_SOURCE_RESOURCES});
        engine::FileUtils::instance()->setWritablePath(documents.path());
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        director()->setDrawEnabled(false);
        // Runs last, once the paths and the audio engine are in place. Each helper that plays a
        // level calls it again afterwards for the next run.
        prepareResource();
    }
    void TearDown() override {
        // The game objects and the director go first, while the audio engine still stands.
        closeAll();
        director()->purge();
        engine::AudioEngine::shutdown();
        engine::FileUtils::instance()->setSearchPaths(m_paths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }
    static void closeAll() { closeGameSingletons(); }

    // Plays the level with a hit on every zombie each second (so blood, with its random
    // splash, and damage enter the state), hashing the state after each hit and each wave.
    std::vector<std::uint64_t> play(long seed, int speed) {
        std::vector<std::uint64_t> hashes;
        desktop::LevelRunSettings settings;
        settings.level = 1;
        settings.speed = speed;
        settings.seed = seed;
        settings.beforeStep = [&hashes](GameLayer& game, long step) {
            // The moment is chosen by step number, not by clock time, so two runs are hit at
            // exactly the same steps: 0, 60, 120 and so on while the level is being played.
            if (step % 60 != 0 || game.getState() != GAME_STATE_PLAYING) return;
            // Enemies are gathered first and hit afterwards, so no hit can alter the object map
            // while the loop is still walking it.
            std::vector<StandardEnemy*> enemies;
            for (const auto& [id, object] : ObjectManager::instance()->getObjects())
                if (auto* enemy = dynamic_cast<StandardEnemy*>(object); enemy && !enemy->getDestroy())
                    enemies.push_back(enemy);
            for (StandardEnemy* enemy : enemies) enemy->upHpAndState(-7, false);
            hashes.push_back(hashPlayState(game));
        };
        const desktop::LevelRunReport report = desktop::runLevel(settings);
        EXPECT_TRUE(report.started);
        EXPECT_TRUE(report.ended);
        EXPECT_EQ(report.waveHashes.size(), static_cast<size_t>(report.waves)) << "every wave ended";
        // The wave hashes follow all the hit hashes instead of being mixed in by time, so the list
        // holds one entry per hit round and then one per wave.
        hashes.insert(hashes.end(), report.waveHashes.begin(), report.waveHashes.end());
        m_lastReport = report;
        // Brings the fixture back to where SetUp left it, so a second call in the same test starts
        // like the first. Any state carried over could make equal seeds give different hashes.
        closeAll();
        director()->purge();
        director()->setDrawEnabled(false);
        prepareResource();
        return hashes;
    }

    testing_support::TempDir documents;
    desktop::LevelRunReport m_lastReport;

private:
    std::vector<std::string> m_paths;
};

TEST_F(LevelRunnerTest, TheSameSeedReplaysTheSameLevelAndAnotherDoesNot) {
    const std::vector<std::uint64_t> first = play(11, 1);
    // A copy, because the next play() overwrites m_lastReport.
    const desktop::LevelRunReport firstReport = m_lastReport;
    // Without this, two runs that recorded nothing would compare as equal.
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(play(11, 1), first);
    EXPECT_EQ(m_lastReport.steps, firstReport.steps);
    EXPECT_EQ(m_lastReport.coins, firstReport.coins);
    EXPECT_NE(play(12, 1), first) << "the blood splashes fall elsewhere";
}

TEST_F(LevelRunnerTest, EverySpeedAndFrameRatePlaysTheSameLevel) {
    desktop::LevelRunSettings settings;
    settings.level = 1;
    settings.seed = 5;
    // Level and seed stay fixed in the shared settings; only speed and frame length change between
    // runs. No hits are scripted here, so the level runs its own course.
    const auto run = [&](int speed, std::function<float(long)> frameTime) {
        settings.speed = speed;
        settings.frameTime = std::move(frameTime);
        const desktop::LevelRunReport report = desktop::runLevel(settings);
        closeAll();
        director()->purge();
        director()->setDrawEnabled(false);
        prepareResource();
        return report;
    };
    // The null frame function leaves the frame length to the runner. This run is the yardstick for
    // the others.
    const desktop::LevelRunReport normal = run(1, nullptr);
    ASSERT_TRUE(normal.ended);
    // Uneven frames of 10 to 23 ms, as a busy phone gives them, and a 30 Hz display.
    const auto uneven = [](long frame) { return 0.010f + 0.001f * static_cast<float>((frame * 7) % 14); };
    const auto slow = [](long) { return 1.0f / 30.0f; };
    // The function types are spelled out so that all three tuples have one type, which a braced
    // list in a range-for needs. The last case is the coarsest: at x2 a frame of 1/30 s has to
    // cover 1/15 s of play.
    for (const auto& [speed, frames, name] :
         {std::tuple{2, std::function<float(long)>(), "x2"},
          std::tuple{1, std::function<float(long)>(uneven), "uneven"},
          std::tuple{2, std::function<float(long)>(slow), "x2 at 30 Hz"}}) {
        const desktop::LevelRunReport other = run(speed, frames);
        ASSERT_TRUE(other.ended) << name;
        EXPECT_EQ(other.won, normal.won) << name;
        EXPECT_EQ(other.hearts, normal.hearts) << name;
        EXPECT_EQ(other.coins, normal.coins) << name;
        // Steps must agree exactly, whereas the number of frames depends on speed and frame length
        // and is left out of this comparison.
        EXPECT_EQ(other.steps, normal.steps) << name;
        EXPECT_EQ(other.waveHashes, normal.waveHashes) << name;
        EXPECT_EQ(other.endHash, normal.endHash) << name;
    }
    // An odd count has no whole half, hence the tolerance: 1001 frames give 500.5, and both 500
    // and 501 pass.
    EXPECT_NEAR(static_cast<double>(run(2, nullptr).frames), normal.frames / 2.0, 1)
        << "x2 takes half the frames";
}

TEST_F(LevelRunnerTest, ALevelThatDoesNotExistIsReported) {
    desktop::LevelRunSettings settings;
    settings.level = 73; // one past the campaign's last
    std::vector<std::string> lines;
    settings.print = [&lines](const std::string& line) { lines.push_back(line); };
    EXPECT_FALSE(desktop::runLevel(settings).started);
    // Must stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("no such level"), std::string::npos);
    // Zero, a negative number and one far past the end must be refused as well as the nearest
    // miss.
    for (int level : {0, -3, 999}) {
        settings.level = level;
        EXPECT_FALSE(desktop::runLevel(settings).started) << level;
    }
}

} // namespace
