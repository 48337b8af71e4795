// How every benchmark states a goal of ours: one line in a fixed form, so that `make bench`
// can end with one table of every goal, the figures measured and whether it was met. A goal is
// judged on the median of the runs; the minimum and maximum are printed beside it.
#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

struct Spread {
    double min = 0, median = 0, max = 0;
};

inline Spread spreadOf(std::vector<double> values) {
    Spread spread;
    if (values.empty()) return spread;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    spread.min = values.front();
    spread.max = values.back();
    spread.median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return spread;
}

enum class Better { Lower, Higher };

// Prints "goal|what|≤ 5 ms|min / median / max ms|met" and returns whether the goal was met.
inline bool reportGoal(const char* what, Better better, double goal, const Spread& measured,
                       const char* unit) {
    const bool met = better == Better::Lower ? measured.median <= goal : measured.median >= goal;
    std::printf("goal|%s|%s %g %s|%.4g / %.4g / %.4g %s|%s\n", what,
                better == Better::Lower ? "<=" : ">=", goal, unit, measured.min, measured.median,
                measured.max, unit, met ? "met" : "missed");
    return met;
}

} // namespace bench
