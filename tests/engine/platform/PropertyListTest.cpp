/*
 * Feeds property list text and fixture files to the parser and checks the tree it returns together
 * with the log lines it writes. Most tests wrap a fragment in a complete document, parse it and
 * look values up by key or index. The log counts as part of the result: a clean document leaves it
 * empty, while an unreadable one adds one line and yields an empty dictionary. Tests that loop
 * over cases therefore clear the log before parsing, so that a count belongs to one case.
 */
#include "engine/platform/PropertyList.h"
#include "support/EngineTest.h"

#include <cmath>
#include <limits>
#include <string>

using namespace engine;

namespace {

class PropertyListTest : public testing_support::EngineTest {
protected:
    // Passes the length separately rather than relying on a terminator, so text with zero bytes
    // inside reaches the parser whole.
    static PropertyList parseText(const std::string& text, const char* name = "inline.plist") {
        return PropertyList::parse(text.data(), text.size(), name);
    }
    // The body becomes the content of the root dictionary, so callers supply key and value pairs,
    // not a complete document.
    static PropertyList parseDict(const std::string& body) {
        return parseText("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" + body + "</dict></plist>");
    }
    static std::string shared(const std::string& name) {
        return std::string(BRINDLECAST_SHARED_FIXTURES) + "/" + name;
    }
};

TEST_F(PropertyListTest, ReadsEveryValueTypeWithKeysInDocumentOrder) {
    // The values carry deliberate whitespace: blanks around -42 and line breaks around the data
    // text must be trimmed, while the two blanks in "spaces" are content and must stay.
    PropertyList root = parseDict(R"(
        <key>zebra</key><string>a &amp; b<![CDATA[ <c> ]]></string>
        <key>spaces</key><string>  </string>
        <key>count</key><integer> -42 </integer>
        <key>mask</key><integer>0x1F</integer>
        <key>ratio</key><real>2.5e-1</real>
        <key>on</key><true/>
        <key>off</key><false/>
        <key>when</key><date>2011-03-04T05:06:07Z</date>
        <key>blob</key><data>
            AAEC
        </data>
        <key>list</key><array><integer>1</integer><dict><key>deep</key><string>yes</string></dict><array/></array>
    )");
    ASSERT_TRUE(root.isDictionary());
    EXPECT_TRUE(logLines().empty());

    const char* order[] = {"zebra", "spaces", "count", "mask", "ratio", "on", "off", "when", "blob", "list"};
    // Checking the count first keeps the loop inside the order array.
    ASSERT_EQ(root.size(), std::size(order));
    for (size_t i = 0; i < root.size(); ++i) EXPECT_EQ(root.keyAt(i), order[i]);

    // The decoded entity text "a & b" and the CDATA text " <c> " join into one string, and the
    // blanks inside the CDATA section survive.
    EXPECT_EQ(root["zebra"].asString(), "a & b <c> ");
    EXPECT_EQ(root["spaces"].asString(), "  ");
    EXPECT_EQ(root["count"].type(), PropertyList::Type::Integer);
    EXPECT_EQ(root["count"].asInt(), -42);
    // Integers may be written in hex: 0x1F is 1 * 16 + 15 = 31.
    EXPECT_EQ(root["mask"].asInt(), 31);
    EXPECT_EQ(root["ratio"].type(), PropertyList::Type::Real);
    EXPECT_DOUBLE_EQ(root["ratio"].asDouble(), 0.25);
    EXPECT_TRUE(root["on"].asBool());
    EXPECT_EQ(root["off"].type(), PropertyList::Type::Boolean);
    // The default of true would show if the stored false were mistaken for a missing value.
    EXPECT_FALSE(root["off"].asBool(true));
    EXPECT_EQ(root["when"].type(), PropertyList::Type::Date);
    EXPECT_EQ(root["when"].asString(), "2011-03-04T05:06:07Z");
    EXPECT_EQ(root["blob"].type(), PropertyList::Type::Data);
    // Data keeps its base64 text, stripped of the surrounding whitespace; asString does not decode
    // it to bytes.
    EXPECT_EQ(root["blob"].asString(), "AAEC");

    const PropertyList& list = root["list"];
    ASSERT_TRUE(list.isArray());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(0).asInt(), 1);
    EXPECT_EQ(list.at(1)["deep"].asString(), "yes");
    EXPECT_TRUE(list.at(2).isArray());
    EXPECT_TRUE(list.at(2).empty());
}

TEST_F(PropertyListTest, MissingValuesAndMismatchedTypesGiveTheDefault) {
    PropertyList root = parseDict("<key>name</key><string>tower</string><key>n</key><integer>7</integer>"
                                  "<key>x</key><real>-3.75</real><key>s</key><string> 12.5 </string>"
                                  "<key>flag</key><string>YES</string>");
    EXPECT_EQ(root.find("absent"), nullptr);
    EXPECT_TRUE(root["absent"].isNone());
    // A failed lookup gives a None value that can itself be searched by key or index, so a chain
    // of lookups needs no check at each step.
    EXPECT_TRUE(root["absent"]["deeper"].at(3).isNone());
    EXPECT_EQ(root["absent"].asInt(5), 5);
    EXPECT_EQ(root["absent"].asString("dflt"), "dflt");
    // "tower" is present but not numeric, so the conversion falls back to the caller's default
    // just as an absent key does.
    EXPECT_EQ(root["name"].asInt(9), 9);
    EXPECT_FLOAT_EQ(root["name"].asFloat(1.5f), 1.5f);
    EXPECT_TRUE(root["name"].asBool(true));
    // Looking inside a scalar is allowed: find gives null and at gives None.
    EXPECT_EQ(root["n"].find("key"), nullptr);
    EXPECT_TRUE(root["n"].at(0).isNone());
    EXPECT_EQ(root.at(99).type(), PropertyList::Type::None);
    // An index past the end gives an empty key rather than an error. A loop must therefore stop at
    // size(), not at the first empty key.
    EXPECT_EQ(root.keyAt(99), "");

    // Numbers cross over between the number types and from numeric strings.
    EXPECT_DOUBLE_EQ(root["n"].asDouble(), 7.0);
    // Conversion to an integer drops the fraction towards zero: -3.75 becomes -3, where rounding
    // down would give -4.
    EXPECT_EQ(root["x"].asInt(), -3);
    EXPECT_EQ(root["n"].asString(), "7");
    EXPECT_EQ(root["x"].asString(), "-3.75");
    EXPECT_FLOAT_EQ(root["s"].asFloat(), 12.5f);
    // The string goes through the same steps as a number: the blanks are ignored, 12.5 is read,
    // and the fraction is dropped.
    EXPECT_EQ(root["s"].asInt(), 12);
    EXPECT_TRUE(root["flag"].asBool());
}

TEST_F(PropertyListTest, UnreadableDocumentsGiveAnEmptyDictionaryAndOneLogLine) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The binary case gives its length of 13 because its last byte is zero; built from a plain C
    // string it would end before that byte. Well-formed XML can fail as well: an array or string
    // root is refused because the result has to be a dictionary.
    const Case cases[] = {
        {"not xml", "this is not a property list"},
        {"unclosed tag", "<plist><dict><key>a</key><string>x</dict></plist>"},
        {"wrong nesting", "<plist><dict><array></dict></array></plist>"},
        {"truncated", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><integ"},
        {"array root", "<plist version=\"1.0\"><array><string>x</string></array></plist>"},
        {"string root", "<plist><string>x</string></plist>"},
        {"empty plist", "<plist version=\"1.0\"></plist>"},
        {"binary plist", std::string("bplist00\xd1\x01\x02Q\x00", 13)},
        {"no bytes", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearLog();
        PropertyList root = parseText(c.text, "broken.plist");
        // Callers get an empty dictionary, not None, so they can go on to look up keys without
        // treating failure as a special case.
        EXPECT_TRUE(root.isDictionary());
        EXPECT_TRUE(root.empty());
        // Fatal, since the next line reads the first log line.
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find("broken.plist"), std::string::npos) << logLines()[0];

        // Callers that report in their own words get the line instead of the log.
        clearLog();
        std::string failure;
        // Passing a failure string redirects the message: the string receives it, still naming the
        // document, and the log stays empty. The returned value is the same as without it.
        PropertyList quiet = PropertyList::parse(c.text.data(), c.text.size(), "broken.plist", &failure);
        EXPECT_TRUE(quiet.isDictionary() && quiet.empty());
        EXPECT_TRUE(logLines().empty());
        EXPECT_NE(failure.find("broken.plist"), std::string::npos);
    }

    clearLog();
    // A file that cannot be opened follows the same rule as unreadable text: an empty result and
    // one line that names the path.
    EXPECT_TRUE(PropertyList::loadFile("no/such/file.plist").empty());
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("no/such/file.plist"), std::string::npos);
}

// Damage inside a readable document costs only the damaged element.
TEST_F(PropertyListTest, StrayElementsAreLoggedAndSkipped) {
    struct Case {
        const char* what;
        const char* body;
        const char* expectedKeys; // comma-separated, in order
        size_t logLines;
    };
    // A key waits for the value that follows it. In "two keys in a row", b replaces the waiting a,
    // so a is dropped with one log line and b gets true. An unknown element uses up its key, so a
    // disappears and b is still read. A repeated key is no damage and logs nothing.
    const Case cases[] = {
        {"key without value at the end", "<key>a</key><integer>1</integer><key>b</key>", "a", 1},
        {"two keys in a row", "<key>a</key><key>b</key><true/>", "b", 1},
        {"value without key", "<integer>5</integer><key>a</key><string>x</string>", "a", 1},
        {"unknown element as value", "<key>a</key><color>red</color><key>b</key><integer>2</integer>", "b",
         1},
        {"key inside an array", "<key>a</key><array><key>k</key><integer>1</integer></array>", "a", 1},
        {"repeated key keeps its place",
         "<key>a</key><integer>1</integer><key>b</key><integer>2</integer>"
         "<key>a</key><integer>3</integer>",
         "a,b", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearLog();
        PropertyList root = parseDict(c.body);
        std::string keys;
        // Joins the keys with commas in stored order, so one comparison covers both which keys
        // survived and where they stand.
        for (size_t i = 0; i < root.size(); ++i) keys += (i ? "," : "") + root.keyAt(i);
        EXPECT_EQ(keys, c.expectedKeys);
        EXPECT_EQ(logLines().size(), c.logLines);
    }
    // The stray key in the array is skipped but the integer after it is kept, which leaves one
    // element.
    EXPECT_EQ(parseDict("<key>a</key><array><key>k</key><integer>1</integer></array>")["a"].size(), 1u);
    // The later value replaces the earlier one, although the entry keeps its original position.
    EXPECT_EQ(parseDict("<key>a</key><integer>1</integer><key>a</key><integer>3</integer>")["a"].asInt(), 3);
}

TEST_F(PropertyListTest, OutOfRangeAndBadNumbersAreLoggedWithAUsableValue) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    struct IntCase {
        const char* text;
        std::int64_t value;
        bool logged;
    };
    // Both ends of the 64-bit range are read exactly, and one step past the top,
    // 9223372036854775808, is held at the maximum and logged. Text that is not wholly an integer
    // gives 0, not its leading digits: "12abc" is not 12 and "1.5" is not 1.
    const IntCase ints[] = {
        {"9223372036854775807", max, false},
        {"-9223372036854775808", min, false},
        {"9223372036854775808", max, true},
        {"-99999999999999999999999999", min, true},
        {"0xFFFFFFFFFFFFFFFFFF", max, true},
        {"12abc", 0, true},
        {"", 0, true},
        {"1.5", 0, true},
    };
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.text);
        clearLog();
        PropertyList root = parseDict(std::string("<key>n</key><integer>") + c.text + "</integer>");
        EXPECT_EQ(root["n"].asInt(), c.value);
        EXPECT_EQ(logLines().size(), c.logged ? 1u : 0u);
    }

    const double inf = std::numeric_limits<double>::infinity();
    struct RealCase {
        const char* text;
        double value;
        bool logged;
    };
    // A double ends near 1.8e308, so 1e400 becomes infinity, and 1e-400 is too small and becomes
    // 0; both are logged. A decimal comma is refused, so "1,5" gives 0 rather than 1. A leading
    // plus sign is accepted.
    const RealCase reals[] = {
        {"1e400", inf, true}, {"-1e400", -inf, true}, {"1e-400", 0.0, true},
        {"+2.5", 2.5, false}, {"1,5", 0.0, true},     {"nan-ish", 0.0, true},
    };
    for (const RealCase& c : reals) {
        SCOPED_TRACE(c.text);
        clearLog();
        PropertyList root = parseDict(std::string("<key>r</key><real>") + c.text + "</real>");
        // An exact comparison is possible because 2.5 has an exact binary form and infinities of
        // the same sign compare equal.
        EXPECT_EQ(root["r"].asDouble(), c.value);
        EXPECT_EQ(logLines().size(), c.logged ? 1u : 0u);
    }
    // A saturated real still converts to an integer without undefined behaviour.
    EXPECT_EQ(parseDict("<key>r</key><real>1e300</real>")["r"].asInt(), max);
}

TEST_F(PropertyListTest, VeryDeepNestingIsCutOffInsteadOfOverflowingTheStack) {
    std::string deep;
    // Far deeper than recursion with one stack frame per level could be expected to survive.
    const int levels = 100000;
    for (int i = 0; i < levels; ++i) deep += "<array>";
    for (int i = 0; i < levels; ++i) deep += "</array>";
    PropertyList root = parseDict("<key>deep</key>" + deep + "<key>after</key><integer>1</integer>");
    // The key after the nested arrays proves that the parser skips the excess levels and resumes
    // at the right closing tag, rather than giving up on the document.
    EXPECT_EQ(root["after"].asInt(), 1);
    EXPECT_TRUE(root["deep"].isArray());
    // The cut is reported once, not once for each level left out.
    EXPECT_EQ(logLines().size(), 1u);
}

TEST_F(PropertyListTest, ReadsThirdPartySpriteSheetLists) {
    PropertyList format2 = PropertyList::loadFile(shared("plist/ftp-core-format2.plist"));
    const PropertyList& frames2 = format2["frames"];
    ASSERT_EQ(frames2.size(), 10u);
    EXPECT_EQ(frames2.keyAt(0), "11.png"); // document order, not sorted
    EXPECT_EQ(frames2["23.png"]["offset"].asString(), "{-0.5,-0.5}");
    EXPECT_TRUE(frames2["10.png"]["rotated"].asBool());
    EXPECT_EQ(format2["metadata"]["format"].asInt(), 2);
    ASSERT_NE(format2["metadata"].find("realTextureFileName"), nullptr);
    // The key exists with an empty string, so the empty string is returned and not the default
    // "x". The find above tells this apart from a missing key.
    EXPECT_EQ(format2["metadata"]["realTextureFileName"].asString("x"), "");

    PropertyList format3 = PropertyList::loadFile(shared("plist/texturepacker-format3-24frames.plist"));
    EXPECT_EQ(format3["frames"].size(), 24u);
    EXPECT_TRUE(format3["frames"]["7.png"]["aliases"].isArray());
    EXPECT_EQ(format3["metadata"]["size"].asString(), "{394,492}");
    // A default of true makes sure that the false comes from the file.
    EXPECT_FALSE(format3["metadata"]["premultiplyAlpha"].asBool(true));

    // Valid XML but a broken frame list: 51 names mapped to strings, with the per-frame keys
    // repeated at the same level (they collapse into one entry each, the last value winning).
    PropertyList malformed = PropertyList::loadFile(shared("plist/spritesheetjs-malformed-format2.plist"));
    const PropertyList& frames = malformed["frames"];
    // 51 names plus 4 distinct repeated keys make 55 entries.
    EXPECT_EQ(frames.size(), 51u + 4u);
    EXPECT_EQ(frames["character_evil.png"].asString(), "{{0,0},{286,355}}");
    EXPECT_EQ(frames["offset"].asString(), "{1,4}");
    // Covers all three files: even the many repeated keys in the last one leave the log empty.
    EXPECT_TRUE(logLines().empty());
}

} // namespace
