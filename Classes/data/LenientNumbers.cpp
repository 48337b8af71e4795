/*
 * Turns document text into numbers that later arithmetic can use without undefined conversions.
 * The text readers handle null and unreadable input, and the two narrowing functions check the
 * range before they cast.
 */
#include "data/LenientNumbers.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace lenient {

int leadingInt(const char* text) {
    if (!text) return 0;
    // strtol rather than atoi: same leading-number rule, but defined (clamped) on overflow.
    long value = std::strtol(text, nullptr, 10);
    // Matters where long is wider than int; elsewhere strtol has already clamped to the same
    // limits.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double leadingDouble(const char* text) {
    if (!text) return 0.0;
    double value = std::strtod(text, nullptr);
    return std::isfinite(value) ? value : 0.0;
}

float toFloat(double value) {
    if (std::isnan(value)) return 0.0f;
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

int truncToInt(double value) {
    if (std::isnan(value)) return 0;
    // The comparison comes before the cast because converting an out-of-range double to int is
    // undefined.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

std::vector<int> fixedCountList(const char* text, int count) {
    std::vector<int> values;
    if (count <= 0) return values;
    values.reserve(static_cast<size_t>(count));
    std::string rest = text ? text : "";
    for (int i = 0; i < count; ++i) {
        size_t comma = rest.find(',');
        if (comma == std::string::npos) {
            // rest is left as it is, so later rounds read it again: "5,7" with count 4 gives 5, 7,
            // 7, 7. After a final comma rest is empty, so "5,7," gives 5, 7, 0, 0.
            values.push_back(leadingInt(rest.c_str()));
            continue;
        }
        values.push_back(leadingInt(rest.substr(0, comma).c_str()));
        rest.erase(0, comma + 1);
    }
    return values;
}

} // namespace lenient
