/*
 * Runs a table of UTF-8 byte strings through utf8ToUtf16 and compares both the UTF-16 text and the
 * replacement count written through the second argument.
 */
#include "engine/platform/Utf16.h"

#include <gtest/gtest.h>

using engine::utf8ToUtf16;

namespace {

TEST(Utf16Test, DecodesValidAndReplacesMalformedSequences) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
        size_t replaced;
    };
    // Each malformed sequence becomes one U+FFFD however many bytes it spans: C0 AF counts once,
    // FF FE twice. The row with the NUL passes its length, since a plain literal would stop after
    // the a.
    const Case cases[] = {
        {"Zombie", u"Zombie", 0},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3), 0},
        {"\xC3\x9C", u"\u00DC", 0},
        {"\xE2\x80\x93", u"\u2013", 0},
        {"\xF0\x9F\xA7\x9F", u"\U0001F9DF", 0}, // surrogate pair
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF", 0},
        {"a\x80z", u"a\uFFFDz", 1},         // stray continuation byte
        {"a\xE2\x80", u"a\uFFFD", 1},       // truncated at the end
        {"\xE2\x80z", u"\uFFFDz", 1},       // truncated before ASCII, which survives
        {"\xC0\xAF", u"\uFFFD", 1},         // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD", 1},     // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD", 1}, // beyond U+10FFFF
        {"\xFF\xFE", u"\uFFFD\uFFFD", 2},
    };
    for (const Case& c : cases) {
        // Starts at a count no row expects, so an argument left unwritten fails even the rows
        // expecting 0.
        size_t replaced = 99;
        EXPECT_EQ(utf8ToUtf16(c.utf8, &replaced), c.utf16) << testing::PrintToString(c.utf8);
        EXPECT_EQ(replaced, c.replaced) << testing::PrintToString(c.utf8);
    }
}

} // namespace
