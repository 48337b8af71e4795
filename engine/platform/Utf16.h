// UTF-8 to UTF-16, for handing text to Java (whose strings are UTF-16).
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Decodes UTF-8 strictly: a malformed, overlong, surrogate or out-of-range sequence becomes one
// U+FFFD per bad byte run, so bad text arrives visibly damaged instead of truncated. Characters
// beyond U+FFFF become surrogate pairs. *replaced (when given) counts the U+FFFD inserted.
std::u16string utf8ToUtf16(std::string_view utf8, size_t* replaced = nullptr);

} // namespace engine
