// The bot's plans and ledger lines (their text is committed in the balance expectations) and the
// bot following the tower ring as it is offered: a level-2 tower rises to either top.
#include "Autoplay.h"
#include "AutoplayResult.h"
#include "BotPlan.h"
#include "LevelSurvey.h"
#include "Possessions.h"

#include "BotGameTest.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "iFunction.h"
#include "program/GameSingletons.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using autoplay::BotPlan;
using autoplay::PlanAction;

// A plan's text is a flag, a colon and comma-separated steps, each a letter or digit, then
// @column.row. Here i means items are used and - that they are not; a build is written as its
// tower kind's letter (kind 2 is b, kind 3 is m), an upgrade as the level it goes to, a
// construction as c and a sale as x.
TEST(BotPlanTest, TextRoundTripsAndBadTextIsRefused) {
    BotPlan plan;
    plan.items = true;
    // The last two fields are the tower kind of a build and the target level of an upgrade. Steps
    // that don't use them hold 0, which is also what the parser must leave there for the round
    // trip to compare equal.
    plan.actions = {{PlanAction::Build, 3, 4, 2, 0},   {PlanAction::Upgrade, 3, 4, 0, 2},
                    {PlanAction::Upgrade, 3, 4, 0, 4}, {PlanAction::Construct, 17, 11, 0, 0},
                    {PlanAction::Build, 17, 11, 3, 0}, {PlanAction::Sell, 3, 4, 0, 0}};
    const std::string text = autoplay::planText(plan);
    EXPECT_EQ(text, "i:b@3.4,2@3.4,4@3.4,c@17.11,m@17.11,x@3.4");
    EXPECT_EQ(autoplay::parsePlan(text), plan);
    EXPECT_EQ(autoplay::parsePlan("-:"), BotPlan{}) << "a plan that buys nothing";
    // Among these are a missing colon, an unknown flag, a missing row, an unknown letter, a level
    // above 4, a trailing comma, a negative column and a space where a comma belongs.
    for (const char* bad : {"", "i", "y:a@1.1", "-:a@1", "-:q@1.1", "-:5@1.1", "-:a@1.1,", "-:a@-1.1",
                            "-:a1.1", "-:a@1.1 b@2.2"})
        EXPECT_FALSE(autoplay::parsePlan(bad)) << '"' << bad << '"';
}

TEST(BotPlanTest, LedgerLinesRoundTrip) {
    autoplay::Possessions owned;
    // The towers digits run kind by kind, four levels each: 1001 for kind 0, 0010 for kind 1, 0000
    // for kind 2 and 0100 for kind 3.
    owned.towers[0][0] = owned.towers[0][3] = owned.towers[1][2] = owned.towers[3][1] = true;
    owned.items[0] = 3;
    owned.items[4] = 1;
    owned.coins = 1450;
    owned.gems = 7;
    const std::string line = autoplay::ledgerLine(12, owned);
    EXPECT_EQ(line, "level=12 towers=1001001000000100 items=3,0,0,0,1 coins=1450 gems=7");
    const auto back = autoplay::parseLedgerLine(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->first, 12);
    EXPECT_EQ(autoplay::ledgerLine(back->first, back->second), line);
    // Three tower digits instead of sixteen, and neither coins nor gems.
    EXPECT_FALSE(autoplay::parseLedgerLine("level=3 towers=101 items=1,1,1,1,1"));
}

class BotRingTest : public testing_support::BotGameTest {
protected:
    void SetUp() override {
        BotGameTest::SetUp();
        // With every tower level owned, a step the bot fails to take can't be put down to a
        // missing unlock.
        for (auto& level : everything.towers)
            for (bool& owned : level) owned = true;
    }

    autoplay::AutoplaySettings settings(autoplay::Strategy strategy) const {
        autoplay::AutoplaySettings s;
        s.level = kLevel;
        s.strategy = strategy;
        s.speed = 1;
        s.owned = everything;
        return s;
    }

    // A level whose ring offers every tower level.
    static constexpr int kLevel = 20;
    autoplay::Possessions everything;
};

TEST_F(BotRingTest, ALevelTwoTowerRisesToEitherTopAndASaleEmptiesThePlot) {
    const autoplay::LevelSurvey survey = autoplay::surveyLevel(settings(autoplay::Strategy::Best));
    ASSERT_TRUE(survey.ok);
    ASSERT_GE(survey.plots.size(), 2u);
    // The plots come from the survey, so the plan holds no coordinates that an edit of the level's
    // map could make stale.
    const autoplay::SurveyedSpot& first = survey.plots[0];
    const autoplay::SurveyedSpot& second = survey.plots[1];
    for (int top : {3, 4}) {
        autoplay::AutoplaySettings s = settings(autoplay::Strategy::Best);
        BotPlan plan;
        // The third step goes from level 2 straight to 3 or to 4: the two are alternative tops,
        // not successive levels. The second tower is sold again, so the final build names the
        // first one alone, a3 or a4.
        plan.actions = {{PlanAction::Build, first.column, first.row, 0, 0},
                        {PlanAction::Upgrade, first.column, first.row, 0, 2},
                        {PlanAction::Upgrade, first.column, first.row, 0, top},
                        {PlanAction::Build, second.column, second.row, 3, 0},
                        {PlanAction::Sell, second.column, second.row, 0, 0}};
        s.plan = plan;
        const autoplay::AutoplayResult r = autoplay::playLevel(s);
        autoplay::resetGame();
        EXPECT_EQ(r.upgrades, 2) << autoplay::resultLine(r);
        EXPECT_EQ(r.sales, 1) << autoplay::resultLine(r);
        EXPECT_EQ(r.finalBuild, "a" + std::to_string(top)) << autoplay::resultLine(r);
    }
}

// Asking a top tower for a level above it used to stall the upgrade strategy after its first
// tower for the rest of the level.
TEST_F(BotRingTest, TheUpgradeStrategyMovesOnFromATopTower) {
    const autoplay::AutoplayResult r = autoplay::playLevel(settings(autoplay::Strategy::UpgradeFirst));
    autoplay::resetGame();
    EXPECT_GE(r.towersBuilt, 3) << autoplay::resultLine(r);
    // Each tower but the last must have had both its upgrades, to level 2 and to a top: three
    // towers need at least four. The last one may still be on its way up when the level ends.
    EXPECT_GE(r.upgrades, 2 * (r.towersBuilt - 1)) << autoplay::resultLine(r);
}

} // namespace
