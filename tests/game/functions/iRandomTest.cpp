/*
 * Draws many numbers from the shared iRandom instance and checks which values come out. The
 * fixture seeds that instance before each test, so a run repeats exactly. Range tests collect the
 * draws in a set, whose ends and size show the bounds and any gaps.
 */
#include "iRandom.h"
#include "support/EngineTest.h"

#include <climits>
#include <set>
#include <vector>

namespace {

class iRandomTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed seed makes the statistical checks repeatable: whether 20000 draws reach every
        // value does not change from run to run.
        iRandom::instance()->seed(20261223);
    }
    static constexpr int DRAWS = 20000;
};

TEST_F(iRandomTest, RangesKeepTheUpperBoundExclusiveAndReachEveryValue) {
    struct Case {
        int min, max;
        int lowest, highest;
    };
    const Case cases[] = {
        {-2, 2, -2, 1},
        {0, 4, 0, 3},
        {5, 6, 5, 5},
        {7, 7, 7, 7},
        // max below min: the remainder of the non-negative draw counts up from min.
        {3, 0, 3, 5},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < DRAWS; ++i) seen.insert(iRandom::instance()->irand(c.min, c.max));
        EXPECT_EQ(*seen.begin(), c.lowest) << c.min << ".." << c.max;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.min << ".." << c.max;
        // With both ends already checked, the size proves there are no gaps: for 0..4 it must be 3
        // - 0 + 1 = 4.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.highest - c.lowest + 1)) << c.min << ".." << c.max;
    }
}

TEST_F(iRandomTest, SingleBoundAndRawDrawsStayInRange) {
    std::set<int> seen;
    for (int i = 0; i < DRAWS; ++i) {
        int raw = iRandom::instance()->irand();
        ASSERT_GE(raw, 0);
        seen.insert(iRandom::instance()->irand(10));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(iRandomTest, ExtremeBoundsNeitherOverflowNorDivideByZero) {
    for (int i = 0; i < 1000; ++i) {
        // INT_MAX - INT_MIN does not fit in an int. Only the upper end is checked, as no int lies
        // below INT_MIN.
        int wide = iRandom::instance()->irand(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(iRandom::instance()->irand(0), 0);
    EXPECT_EQ(iRandom::instance()->irand(-3), 0);
    // One line for each rejected bound, 0 and -3.
    EXPECT_EQ(logLines().size(), 2u);
}

TEST_F(iRandomTest, TheSameSeedReplaysTheSameSequenceAcrossInstances) {
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 50; ++i) values.push_back(iRandom::instance()->irand(0, 1000));
        return values;
    };
    iRandom::instance()->seed(7);
    std::vector<int> first = draw();
    iRandom::close();
    iRandom::instance()->seed(7);
    EXPECT_EQ(draw(), first);
}

} // namespace
