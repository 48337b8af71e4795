// The comma lists kept in one game property: with and without the final comma, empty, a
// single value, and pieces that are not numbers.
#include "data/PropertyList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PropertyListTest, EveryValueIsReadOnceWhateverTheLastComma) {
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"1,2,3,", {1, 2, 3}},           {"1,2,3", {1, 2, 3}},     {"", {}},   {"5", {5}}, {"5,", {5}},
        {"10, 25 ,60,\n", {10, 25, 60}}, {"7,,x,9", {7, 0, 0, 9}}, {",", {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(readPropertyList(c.text), c.values) << '"' << c.text << '"';
}

} // namespace
