// The campaign's balance as `make balance` last measured it (tests/fixtures/balance/expected.txt):
// the bot plays the first and the last level of each world again with the strategy that did
// best there and must end the same way, and a level where nothing is built must be lost. A
// change to the towers, the zombies or the level data that moves the balance fails here; run
// `make balance` to see the whole campaign and write the expectations again.
#include "Autoplay.h"
#include "AutoplayResult.h"
#include "CampaignTargets.h"
#include "UnlockModel.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"
#include "program/GameSingletons.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kLevelsPerWorld = 18;
#ifdef BRINDLECAST_SANITIZED_BUILD
// Five to ten times slower: the runs with nothing built are cut to the first and last level.
constexpr bool kEveryLevelWithNothing = false;
#else
constexpr bool kEveryLevelWithNothing = true;
#endif

std::vector<autoplay::AutoplayResult> expectations() {
    std::vector<autoplay::AutoplayResult> found;
    std::ifstream in(std::string(BRINDLECAST_TEST_FIXTURES) + "/balance/expected.txt");
    std::string line;
    while (std::getline(in, line))
        if (auto result = autoplay::parseResultLine(line); result && line[0] != '#') found.push_back(*result);
    return found;
}

// The expectations of one world's levels, by level: the best strategy's run and the run with
// nothing built.
struct WorldExpectations {
    std::map<int, autoplay::AutoplayResult> best, nothing;
};

WorldExpectations expectationsOfWorld(int world) {
    WorldExpectations w;
    for (const autoplay::AutoplayResult& r : expectations()) {
        if ((r.level - 1) / kLevelsPerWorld != world) continue;
        (r.strategy == autoplay::Strategy::Nothing ? w.nothing : w.best)[r.level] = r;
    }
    return w;
}

class AutoplayBalanceTest : public testing_support::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        closeGameSingletons();
        m_paths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({BRINDLECAST_SOURCE_RESOURCES});
        engine::FileUtils::instance()->setWritablePath(documents.path());
        autoplay::installQuietAudio();
        director()->setDrawEnabled(false);
        prepareResource();
    }
    void TearDown() override {
        closeGameSingletons();
        director()->purge();
        engine::AudioEngine::shutdown();
        engine::FileUtils::instance()->setSearchPaths(m_paths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }

    autoplay::AutoplayResult play(const autoplay::AutoplayResult& expected) {
        autoplay::AutoplaySettings settings;
        settings.level = expected.level;
        settings.strategy = expected.strategy;
        settings.seed = expected.seed;
        // What the campaign page says a player owns, as make balance read it.
        settings.unlocks =
            autoplay::readUnlockModel(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/../docs/campaign.md");
        const autoplay::AutoplayResult result = autoplay::playLevel(settings);
        autoplay::resetGame();
        return result;
    }

    testing_support::TempDir documents;

private:
    std::vector<std::string> m_paths;
};

TEST_P(AutoplayBalanceTest, TheFirstAndLastLevelEndAsTheReportSays) {
    const WorldExpectations world = expectationsOfWorld(GetParam());
    if (world.best.empty()) GTEST_SKIP() << "no level of world " << GetParam() + 1 << " in the report";
    for (int level : {world.best.begin()->first, world.best.rbegin()->first}) {
        const autoplay::AutoplayResult& expected = world.best.at(level);
        const autoplay::AutoplayResult result = play(expected);
        SCOPED_TRACE(
            autoplay::resultLine(result) + "\n  expected " + autoplay::resultLine(expected) +
            "\n  (a change meant to move the balance: run make balance and look at docs/balance.md)");
        ASSERT_TRUE(result.started) << "level " << level << " is in the report but has no document";
        EXPECT_EQ(result.outcome(), expected.outcome());
        EXPECT_EQ(result.stars, expected.stars);
        // The seed is pinned; a heart of slack keeps a change of compiler or build type from failing.
        EXPECT_NEAR(result.hearts, expected.hearts, 1);
        if (level == world.best.rbegin()->first) break; // a world of one level
    }
}

TEST_P(AutoplayBalanceTest, NothingBuiltLosesTheLevel) {
    const WorldExpectations world = expectationsOfWorld(GetParam());
    if (world.nothing.empty()) GTEST_SKIP() << "no level of world " << GetParam() + 1 << " in the report";
    std::vector<int> levels;
    for (const auto& [level, expected] : world.nothing) levels.push_back(level);
    if (!kEveryLevelWithNothing && levels.size() > 2) levels = {levels.front(), levels.back()};
    for (int level : levels) {
        const autoplay::AutoplayResult result = play(world.nothing.at(level));
        ASSERT_TRUE(result.started) << "level " << level;
        EXPECT_EQ(result.outcome(), "lost") << autoplay::resultLine(result);
    }
}

// What the bot owns comes from the campaign page: a misread "opens" column would quietly play the
// whole campaign with the wrong towers.
TEST(CampaignPageTest, TheOpensColumnAndTheTargetsAreReadByLevel) {
    const std::string page = std::string(BRINDLECAST_TEST_FIXTURES) + "/balance/campaign-sample.md";
    const autoplay::UnlockModel model = autoplay::readUnlockModel(page);
    ASSERT_TRUE(model.stated);
    struct Case {
        int level, kind, towerLevel;
        bool owned;
    };
    const Case cases[] = {
        {1, 2, 1, true}, // level 1 of every kind from the start, bomb 1 "opened" later or not
        {1, 0, 2, false}, {2, 0, 2, true},   {8, 0, 3, false},
        {9, 0, 3, true},  {72, 3, 4, false}, // never opened on the page
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.owns(c.level, c.kind, c.towerLevel), c.owned)
            << "level " << c.level << ", kind " << c.kind << ", tower level " << c.towerLevel;

    const std::map<int, autoplay::LevelTarget> targets = autoplay::readCampaignTargets(page);
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets.at(9).stars, 2);
    EXPECT_EQ(targets.at(9).hearts, 15);

    const autoplay::UnlockModel silent = autoplay::readUnlockModel(page + ".missing");
    EXPECT_FALSE(silent.stated);
    EXPECT_TRUE(silent.owns(1, 3, 4)) << "a page that says nothing leaves every tower level owned";
}

INSTANTIATE_TEST_SUITE_P(Worlds, AutoplayBalanceTest, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "World" + std::to_string(info.param + 1);
                         });

} // namespace
