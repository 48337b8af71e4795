/*
 * Checks the forgiving number readers: text that is no number gives zero, trailing characters are
 * ignored, and results too large for the target type are clamped. The list reader builds on the
 * same leniency and returns as many values as asked for.
 */
#include "data/LenientNumbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

namespace {

TEST(LenientNumbersTest, LeadingIntegerFollowsAtoiAndClampsAbsurdValues) {
    struct Case {
        const char* text;
        int expected;
    };
    // Reading stops at the first character that does not fit, so "0x1F" gives the 0 before the x.
    const Case cases[] = {
        {"42", 42},
        {"  -7", -7},
        {"+3", 3},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"0x1F", 0},
        {"3.9", 3},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lenient::leadingInt(c.text), c.expected) << (c.text ? c.text : "null");
}

TEST(LenientNumbersTest, LeadingDoubleReadsTheNumberAndRefusesTheInfinite) {
    EXPECT_DOUBLE_EQ(lenient::leadingDouble("1.5s"), 1.5);
    EXPECT_DOUBLE_EQ(lenient::leadingDouble(" -0.25"), -0.25);
    EXPECT_DOUBLE_EQ(lenient::leadingDouble("x"), 0.0);
    // "1e999" overflows a double and gives 0, whereas the finite 1e300 below is clamped to the
    // largest float.
    for (const char* absurd : {"inf", "nan", "1e999", "-1e999"})
        EXPECT_EQ(lenient::leadingDouble(absurd), 0.0) << absurd;
    EXPECT_EQ(lenient::toFloat(1e300), FLT_MAX);
    EXPECT_EQ(lenient::truncToInt(-1e300), INT_MIN);
    EXPECT_EQ(lenient::truncToInt(-2.9), -2);
}

TEST(LenientNumbersTest, FixedCountListRepeatsItsLastValueAndIgnoresExtras) {
    struct Case {
        const char* text;
        int count;
        std::vector<int> expected;
    };
    // In ",,5" the two empty pieces count as 0, and the 5 is repeated to fill the fourth place.
    const Case cases[] = {
        {"1,0,1", 5, {1, 0, 1, 1, 1}}, {"4,5,6,7", 3, {4, 5, 6}},    {"", 3, {0, 0, 0}}, {nullptr, 2, {0, 0}},
        {"9", 3, {9, 9, 9}},           {"1,2,", 4, {1, 2, 0, 0}}, // the empty last token repeats as 0
        {",,5", 4, {0, 0, 5, 5}},      {" 3 , x, 7y", 3, {3, 0, 7}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lenient::fixedCountList(c.text, c.count), c.expected) << (c.text ? c.text : "null");
    }
}

} // namespace
