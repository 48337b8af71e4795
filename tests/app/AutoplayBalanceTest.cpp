// The campaign's balance as `make balance` last measured it (tests/fixtures/balance/expected.txt):
// on every level the bot follows again the plan the planning strategy found there, with what the
// campaign player owned (tests/fixtures/balance/ledger.txt), and must end the same way; and a
// level where nothing is built must be lost. A change to the towers, the zombies or a level's
// data that moves the balance fails here — a level's budget set to 0 loses, one set to 99,999
// ends with the coins unspent; run `make balance` to see the whole campaign and write the
// expectations again.
#include "Autoplay.h"
#include "AutoplayResult.h"
#include "BotPlan.h"
#include "CampaignTargets.h"
#include "Possessions.h"
#include "UnlockModel.h"

#include "BotGameTest.h"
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

constexpr int kCampaignLevels = 72;
#ifdef BRINDLECAST_SANITIZED_BUILD
// Five to ten times slower: the first and the last level of each world.
constexpr bool kEveryLevel = false;
#else
constexpr bool kEveryLevel = true;
#endif

const std::string kFixtures = std::string(BRINDLECAST_TEST_FIXTURES) + "/balance/";

struct LevelExpectations {
    std::optional<autoplay::AutoplayResult> best, nothing;
};

const std::map<int, LevelExpectations>& expectations() {
    static const std::map<int, LevelExpectations> found = [] {
        std::map<int, LevelExpectations> levels;
        std::ifstream in(kFixtures + "expected.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            if (auto r = autoplay::parseResultLine(line); r && r->horde == 1)
                (r->strategy == autoplay::Strategy::Nothing ? levels[r->level].nothing
                                                            : levels[r->level].best) = *r;
        }
        return levels;
    }();
    return found;
}

class AutoplayBalanceTest : public testing_support::BotGameTest, public ::testing::WithParamInterface<int> {
protected:
    autoplay::AutoplayResult play(const autoplay::AutoplayResult& expected) {
        static const std::map<int, autoplay::Possessions> ledger =
            autoplay::readLedger(kFixtures + "ledger.txt");
        autoplay::AutoplaySettings settings;
        settings.level = expected.level;
        settings.strategy = expected.strategy;
        settings.seed = expected.seed;
        settings.speed = 1;
        if (const auto owned = ledger.find(expected.level); owned != ledger.end())
            settings.owned = owned->second;
        if (!expected.plan.empty()) settings.plan = autoplay::parsePlan(expected.plan);
        const autoplay::AutoplayResult result = autoplay::playLevel(settings);
        autoplay::resetGame();
        return result;
    }
};

TEST_P(AutoplayBalanceTest, TheLevelEndsAsTheReportSays) {
    const int level = GetParam();
    const auto found = expectations().find(level);
    if (!kEveryLevel && (level - 1) % 18 != 0 && level % 18 != 0) GTEST_SKIP() << "sampled out in this build";
    ASSERT_NE(found, expectations().end()) << "level " << level << " is not in the report: run make balance";
    const LevelExpectations& expected = found->second;
    ASSERT_TRUE(expected.best && expected.nothing) << "level " << level << " lacks a run in expected.txt";
    ASSERT_FALSE(expected.best->plan.empty())
        << "the planning strategy's run of level " << level << " has no plan";
    ASSERT_TRUE(autoplay::parsePlan(expected.best->plan)) << expected.best->plan;

    const autoplay::AutoplayResult best = play(*expected.best);
    SCOPED_TRACE(autoplay::resultLine(best) + "\n  expected " + autoplay::resultLine(*expected.best) +
                 "\n  (a change meant to move the balance: run make balance and look at docs/balance.md)");
    ASSERT_TRUE(best.started) << "level " << level << " is in the report but has no document";
    EXPECT_EQ(best.outcome(), expected.best->outcome());
    EXPECT_EQ(best.stars, expected.best->stars);
    // The seed is pinned; a heart of slack keeps a change of compiler or build type from failing.
    EXPECT_NEAR(best.hearts, expected.best->hearts, 1);
    EXPECT_EQ(best.finalBuild, expected.best->finalBuild);
    // The same purchases leave the same coins, give or take a few kills: a budget changed by any
    // amount worth a tower shows here.
    EXPECT_NEAR(best.coinsLeft, expected.best->coinsLeft, 40 + expected.best->coinsLeft / 20);

    const autoplay::AutoplayResult nothing = play(*expected.nothing);
    EXPECT_EQ(nothing.outcome(), "lost") << autoplay::resultLine(nothing);
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayBalanceTest, ::testing::Range(1, kCampaignLevels + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

// What the bot owns comes from the campaign page when no ledger says it: a misread "opens"
// column would quietly play the whole campaign with the wrong towers.
TEST(CampaignPageTest, TheOpensColumnAndTheTargetsAreReadByLevel) {
    const std::string page = kFixtures + "campaign-sample.md";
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

} // namespace
