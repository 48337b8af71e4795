// How the data documents' numbers are read: the C library's leading-number rules (0 when the
// text has no number), but never undefined for absurd values, which clamp instead.
#pragma once

#include <vector>

namespace lenient {

// Leading decimal integer after optional spaces and a sign, as atoi reads it; 0 when there is
// none or the text is null. Values beyond the int range clamp to its ends.
int leadingInt(const char* text);

// Leading floating-point number as strtod reads it; 0 when there is none, and 0 for "inf",
// "nan" and overflowing texts, since no catalogue value means anything infinite.
double leadingDouble(const char* text);

// Narrows to float, clamping to the float range; NaN reads as 0.
float toFloat(double value);

// The value truncated toward zero, clamped to the int range (NaN reads as 0).
int truncToInt(double value);

// `count` integers from a comma list: each step takes the text before the first "," and keeps
// the rest; with no comma left the whole rest is the token again, so a short list repeats its
// last value. Values past `count` are ignored.
std::vector<int> fixedCountList(const char* text, int count);

} // namespace lenient
