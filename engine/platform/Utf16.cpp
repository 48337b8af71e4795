/*
 * Decodes one UTF-8 sequence per pass: the lead byte sets the length and the smallest value
 * allowed, continuation bytes add six bits each, and the result is checked before it is written as
 * one or two UTF-16 units.
 */
#include "engine/platform/Utf16.h"

namespace engine {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::u16string utf8ToUtf16(std::string_view utf8, size_t* replaced) {
    std::u16string out;
    // Enough for any input: no sequence gives more units than it has bytes.
    out.reserve(utf8.size());
    size_t bad = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        size_t length = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        // C3 A9 starts with code 3 and becomes (3 << 6) | 0x29 = 0xE9. A stray continuation byte
        // matches no branch, so length stays 0 and it is replaced.
        if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, minimum = 0x10000;
        }
        size_t taken = 1;
        while (length != 0 && taken < length && i + taken < utf8.size() &&
               isContinuation(static_cast<unsigned char>(utf8[i + taken]))) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        const bool complete = length != 0 && taken == length;
        // Overlong forms and encoded surrogates are how invalid text sneaks past naive checks.
        if (!complete || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++bad;
            // Skips only the bytes taken, so in E2 82 41 the first two give one U+FFFD and the 'A'
            // survives.
            i += taken;
            continue;
        }
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += taken;
    }
    if (replaced) *replaced = bad;
    return out;
}

} // namespace engine
