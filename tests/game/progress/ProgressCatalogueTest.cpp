// The progress store against a world catalogue that is missing, cut, garbage or shorter than
// the one the player last played with, and against values no game writes: it keeps every
// stored entry, names the file and the field it doubts, and reads damage as the nearest value.
#include "game/support/GameResourceTest.h"
#include "iFunction.h"
#include "progress/GlobalVariable.h"

#include <climits>
#include <functional>

namespace {

using testing_support::GameResourceTest;

class ProgressCatalogueTest : public GameResourceTest {
protected:
    // A list of `count` numbers counting from `first`, wrapping at `wrap`, in the stored form.
    static std::string list(int count, int first, int wrap = INT_MAX) {
        std::string text;
        for (int i = 0; i < count; ++i) text += std::to_string(first + i % wrap) + ",";
        return text;
    }
    // The value of one attribute of the saved document.
    std::string saved(const char* attribute) const {
        const std::string text = documents.read("variable.xml");
        const std::string key = std::string(attribute) + "=\"";
        size_t at = text.find(key);
        if (at == std::string::npos) return "(none)";
        at += key.size();
        return text.substr(at, text.find('"', at) - at);
    }
};

// Three worlds of progress, then a start whose catalogue gives fewer worlds or none.
TEST_F(ProgressCatalogueTest, ASaveNeverWritesFewerEntriesThanItRead) {
    const std::string scores = list(54, 100), stars = "3,2,1,0,3,3,2," + list(47, 0, 4);
    const std::string bonus = "1,1,0,1," + list(50, 0, 2), worlds = "1,1,1,";
    struct Case {
        const char* catalogue;
        const char* bytes; // nullptr: no catalogue at all
        int worlds;        // the catalogue's count
        const char* said;
    };
    const Case cases[] = {
        {"missing", nullptr, 0, "worlds/worlds.xml gives no worlds"},
        {"garbage", "\x7f garbage", 0, "worlds/worlds.xml does not parse"},
        {"cut", "<iScript><world cost=\"0\" name=\"a\"/></iScr", 1, "worlds/worlds.xml does not parse"},
        {"shorter", "<iScript><world cost=\"0\" name=\"a\"/></iScript>", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catalogue);
        closeGameSingletons();
        if (c.bytes) resources.write("worlds/worlds.xml", c.bytes);
        documents.write("variable.xml",
                        "<iScript><node _levelsScore=\"" + scores + "\"/><node _levelsStar=\"" + stars +
                            "\"/><node _getLevelBonus=\"" + bonus + "\"/><node _worldsUnlock=\"" + worlds +
                            "\"/><node _playersGems=\"5\"/></iScript>");
        clearLog();
        GlobalVariable* store = GlobalVariable::instance();
        EXPECT_EQ(store->getWorldCount(), c.worlds);
        if (*c.said) {
            EXPECT_TRUE(logged(c.said));
        }
        // What the catalogue holds plays as before; what it no longer holds is kept aside.
        if (c.worlds > 0) {
            EXPECT_EQ(store->getLevelScore(17), 117);
            EXPECT_EQ(store->getLevelStars(0), 3);
        }
        EXPECT_EQ(store->getLevelScore(c.worlds * 18), 0) << "a level beyond the catalogue is not played";
        store->addPlayerGems(1);
        ASSERT_TRUE(store->save());
        EXPECT_EQ(saved("_levelsScore"), scores);
        EXPECT_EQ(saved("_levelsStar"), stars);
        EXPECT_EQ(saved("_getLevelBonus"), bonus);
        EXPECT_EQ(saved("_worldsUnlock"), worlds);
        EXPECT_EQ(saved("_playersGems"), "6");
        std::filesystem::remove(resources.path() + "worlds/worlds.xml");
    }
}

TEST_F(ProgressCatalogueTest, ValuesNoGameWritesReadAsTheNearestAndAreNamed) {
    resources.write("worlds/worlds.xml", "<iScript><world cost=\"0\" name=\"a\"/></iScript>");
    struct Case {
        const char* attribute;
        const char* text;
        std::function<int()> read;
        int value;
        const char* said; // "" when the value is sound
    };
    auto store = [] { return GlobalVariable::instance(); };
    const Case cases[] = {
        {"_playersGems", "-5", [&] { return store()->getPlayersGems(); }, 0,
         "_playersGems is -5, below zero"},
        {"_playersCoins", "-2147483648", [&] { return store()->getPlayersCoins(); }, 0, "_playersCoins is"},
        {"_itemHealCount", "-1", [&] { return store()->getItemHealCount(); }, 0, "_itemHealCount is -1"},
        {"_itemEngineerCount", "-99", [&] { return store()->getItemEngineerCount(); }, 0,
         "_itemEngineerCount"},
        {"_currentLevel", "-5", [&] { return store()->getCurrentLevel(); }, 0,
         "_currentLevel -5 is no level"},
        {"_currentLevel", "99999", [&] { return store()->getCurrentLevel(); }, 0,
         "_currentLevel 99999 is no level"},
        {"_currentLevel", "17", [&] { return store()->getCurrentLevel(); }, 17, ""},
        {"_levelsStar", "2147483647,", [&] { return store()->getLevelStars(0); }, 3,
         "_levelsStar has 1 values"},
        {"_levelsStar", "-3,", [&] { return store()->getLevelStars(0); }, 0, "_levelsStar has 1 values"},
        // A score below zero marks a level not reached yet (the master writes -1): kept.
        {"_levelsScore", "-1,", [&] { return store()->getLevelScore(0); }, -1, ""},
        {"_playersGems", "2147483647", [&] { return store()->getPlayersGems(); }, INT_MAX, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + "=" + c.text);
        GlobalVariable::close();
        documents.write("variable.xml",
                        std::string("<iScript><node ") + c.attribute + "=\"" + c.text + "\"/></iScript>");
        clearLog();
        EXPECT_EQ(c.read(), c.value);
        if (*c.said) {
            EXPECT_TRUE(logged(documents.path() + "variable.xml: " + c.said));
        } else {
            EXPECT_TRUE(logLines().empty()) << logLines().front();
        }
    }
}

} // namespace
