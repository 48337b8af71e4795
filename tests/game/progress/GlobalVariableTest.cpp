/*
 * Checks the progress store end to end in a fresh directory with three worlds of 18 levels each.
 * The first instance() reads variable.xml, setters change the values in memory, save() writes
 * them, and close() drops the instance so that the next call loads again. A document must
 * therefore be written before the store is first used or after a close(). Changes to the store
 * also report to the achievements, whose counts and saved file some tests read back.
 */
#include "game/progress/ProgressFixture.h"

#include <climits>

namespace {

using testing_support::ProgressTest;

class GlobalVariableTest : public ProgressTest {
protected:
    // Asks for the instance on each call, because a pointer kept across close() would be stale.
    GlobalVariable* store() { return GlobalVariable::instance(); }
    // One flag per world in index order, so comparing the result checks the number of worlds as
    // well as their state.
    std::vector<bool> worlds() {
        std::vector<bool> open;
        for (int w = 0; w < store()->getWorldCount(); ++w) open.push_back(store()->isUnlockWorld(w));
        return open;
    }
    // One adding record per target that the store reports, far from its goal.
    void writeCountingAchievements() {
        std::string records;
        // Targets that do not add up get the goal 4. TowerUnlocksReportHowManyCellsAreOpen relies
        // on it: its record completes when the fourth cell opens.
        for (int t = 0; t < kAchievementsTargetCount; ++t)
            records += std::string("<node name=\"") + achievementsTargetName(t) + "\" target=\"" +
                       achievementsTargetName(t) + "\" value=\"" +
                       (isAddingAchievementsTarget(t) ? "1000000" : "4") + "\" count=\"0\"/>\n";
        writeDocument("achievements.xml", records);
    }
    int counted(EAchievementsTargetType target) {
        // Called for its effect: it makes sure the records are loaded before the lookup, and at()
        // throws if the target has none.
        AchievementsCenter::instance();
        return achievements.at(target)->count;
    }
};

TEST_F(GlobalVariableTest, MissingDocumentGivesTheDefaultsAndIsCreated) {
    EXPECT_EQ(store()->getPlayersCoins(), 0);
    EXPECT_EQ(store()->getCurrentLevel(), 0);
    EXPECT_TRUE(store()->isOnMusic());
    EXPECT_TRUE(store()->isOnSfx());
    EXPECT_FALSE(store()->isRemoveAd());
    EXPECT_EQ(worlds(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(store()->isTowerUnlocked(0, 0));
    // No test step saved anything, so loading alone created this document: a bare root without the
    // default values.
    EXPECT_EQ(dir.read("variable.xml"), "<?xml version=\"1.0\"?>\n<iScript scml_version=\"1.0\" "
                                        "generator=\"Quenforth\" version=\"1.0\" />\n");
}

TEST_F(GlobalVariableTest, ZeroIntegersEmptyTextsAndRecordOrderLeaveFieldsAlone) {
    // Records apply in document order, and a zero integer or an empty text is passed over. Coins
    // go 0, 120, then stay 120 at the "0"; heal items go 3, then 5.
    writeDocument("variable.xml", "<node _towersUnlocked=\"0,1,\"/>\n"
                                  "<node _playersCoins=\"120\"/>\n"
                                  "<node _playersCoins=\"0\" _currentLevel=\"0\" _playersGems=\"-7\"/>\n"
                                  "<node _itemHealCount=\"3\"/><node _itemHealCount=\"5\"/>\n"
                                  "<node _isOnMusic=\"\" _isOnSfx=\"no\" _isRemoveAd=\"Yes\"/>\n"
                                  "<node _worldsUnlock=\"\"/>\n");
    EXPECT_EQ(store()->getPlayersCoins(), 120); // a later 0 cannot undo it
    EXPECT_EQ(store()->getCurrentLevel(), 0);
    EXPECT_EQ(store()->getPlayersGems(), 0); // a currency below zero is damage: read as 0
    EXPECT_TRUE(logContains(dir.path() + "variable.xml: _playersGems is -7, below zero: read as 0"));
    EXPECT_EQ(store()->getItemHealCount(), 5); // the later record wins
    // The empty text leaves the default, true, in place, while "no" and "Yes" are read as false
    // and true.
    EXPECT_TRUE(store()->isOnMusic());
    EXPECT_FALSE(store()->isOnSfx());
    EXPECT_TRUE(store()->isRemoveAd());
    EXPECT_EQ(worlds(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(store()->isTowerUnlocked(0, 0));
    // A cell's place in the list is level * 4 + kind, so entry 1 is (0, 1) and the last, 15, is
    // (3, 3).
    EXPECT_TRUE(store()->isTowerUnlocked(0, 1));
    EXPECT_FALSE(store()->isTowerUnlocked(3, 3)); // "0,1," ends with a comma: the rest is 0
}

TEST_F(GlobalVariableTest, ListsRepeatTheirLastValueOnlyWithoutAFinalComma) {
    struct Case {
        const char* text;
        std::vector<bool> open;
    };
    // With three worlds, "0,1" gives 0, 1 and repeats the 1, while "1," fills the rest with 0.
    // Entries past the third are ignored, and an unreadable or empty entry counts as 0.
    const Case cases[] = {
        {"1", {true, true, true}},           {"1,", {true, false, false}},   {"0,1", {false, true, true}},
        {"0,1,0,1,1", {false, true, false}}, {"x,1,", {false, true, false}}, {",,", {false, false, false}},
    };
    for (const Case& c : cases) {
        writeDocument("variable.xml", std::string("<node _worldsUnlock=\"") + c.text + "\"/>\n");
        EXPECT_EQ(worlds(), c.open) << c.text;
        // Without this the next document would not be read, as the open store keeps its values.
        GlobalVariable::close();
    }

    writeDocument("variable.xml", "<node _levelsScore=\"10,-5,99999999999,250\" _levelsStar=\"3,\"/>\n");
    EXPECT_EQ(store()->getLevelScore(0), 10);
    EXPECT_EQ(store()->getLevelScore(1), -5);
    // The number does not fit an int and becomes -1, while the -5 before it is kept as written.
    EXPECT_EQ(store()->getLevelScore(2), kLevelNotReached); // out of range: never a won level
    EXPECT_TRUE(logContains(
        "_levelsScore has 1 bad entry (not a whole number): the first, \"99999999999\", read as -1"));
    EXPECT_EQ(store()->getLevelScore(3), 250);
    // There is no final comma, so 250 repeats up to the last level, 53. The star list "3," does
    // end with one, so level 1 has 0 stars.
    EXPECT_EQ(store()->getLevelScore(3 * 18 - 1), 250);
    EXPECT_EQ(store()->getLevelStars(0), 3);
    EXPECT_EQ(store()->getLevelStars(1), 0);
}

TEST_F(GlobalVariableTest, SaveThenLoadGivesBackEveryField) {
    GlobalVariable* s = store();
    s->setCurrentLevel(40);
    s->addPlayerCoins(1234);
    s->addPlayerGems(56);
    s->addHealItemCount(1);
    s->addNapalmItemCount(2);
    s->addFireworkItemCount(3);
    s->addConstructorItemCount(4);
    s->addEngineerItemCount(5);
    s->setRemoveAd(true);
    s->setOnMusic(false);
    s->setOnSfx(false);
    s->setTowerUnlocked(0, 1, true);
    s->setTowerUnlocked(3, 3, true);
    // The three patterns differ, so lists swapped or shifted on the way would show. Level 5, for
    // example, gets score 35, 1 star and no bonus.
    for (int level = 0; level < 54; ++level) {
        s->setLevelScore(level, level * 7);
        s->setLevelStars(level, level % 4);
        s->setReceiveLevelBonus(level, level % 3 == 0);
    }
    // World 0 is open by default, so this proves that a stored 0 in a list does override the
    // default, unlike a zero integer.
    s->setUnlockWorld(0, false);
    s->setUnlockWorld(2, true);
    ASSERT_TRUE(s->save());
    GlobalVariable::close();

    s = store();
    EXPECT_EQ(s->getCurrentLevel(), 40);
    EXPECT_EQ(s->getPlayersCoins(), 1234);
    EXPECT_EQ(s->getPlayersGems(), 56);
    EXPECT_EQ(s->getItemHealCount(), 1);
    EXPECT_EQ(s->getItemNapalmCount(), 2);
    EXPECT_EQ(s->getItemFireworkCount(), 3);
    EXPECT_EQ(s->getItemConstuctorCount(), 4);
    EXPECT_EQ(s->getItemEngineerCount(), 5);
    EXPECT_TRUE(s->isRemoveAd());
    EXPECT_FALSE(s->isOnMusic());
    EXPECT_FALSE(s->isOnSfx());
    // Checks all 16 cells, so an unlock that spilled into a neighbour would fail too.
    for (int level = 0; level < 4; ++level)
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_EQ(s->isTowerUnlocked(level, kind),
                      (level == 0 && kind == 1) || (level == 3 && kind == 3));
    for (int level = 0; level < 54; ++level) {
        EXPECT_EQ(s->getLevelScore(level), level * 7);
        EXPECT_EQ(s->getLevelStars(level), level % 4);
        EXPECT_EQ(s->isReceiveLevelBonus(level), level % 3 == 0);
    }
    EXPECT_EQ(worlds(), (std::vector<bool>{false, false, true}));

    const std::string text = dir.read("variable.xml");
    EXPECT_NE(text.find("<node _currentLevel=\"40\" />\n\t<node _playersCoins=\"1234\" />"),
              std::string::npos);
    EXPECT_NE(text.find("_isOnMusic=\"false\""), std::string::npos);
    // Lists are written with a final comma, so that on loading a last 1 is not repeated into
    // worlds added later.
    EXPECT_NE(text.find("_worldsUnlock=\"0,0,1,\""), std::string::npos);
    EXPECT_NE(text.find("_towersUnlocked=\"0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1,\""), std::string::npos);
    EXPECT_NE(text.find("_levelsScore=\"0,7,14,"), std::string::npos);
}

TEST_F(GlobalVariableTest, ListsOfAnyLengthRoundTrip) {
    // The store has to be created after the count changes, so none may be open here.
    GlobalVariable::close();
    GlobalVariable::setWorldCountSource([] { return 60; });
    for (int level = 0; level < 60 * 18; ++level) store()->setLevelScore(level, 99990 + level % 10);
    store()->setUnlockWorld(59, true);
    ASSERT_TRUE(store()->save());
    GlobalVariable::close();
    // Each of the 1080 scores takes five digits and a comma, so the score list alone is 6480
    // characters.
    EXPECT_GT(dir.read("variable.xml").size(), 6u * 1080u);
    for (int level = 0; level < 60 * 18; ++level)
        ASSERT_EQ(store()->getLevelScore(level), 99990 + level % 10);
    EXPECT_TRUE(store()->isUnlockWorld(59));
}

TEST_F(GlobalVariableTest, CloseWithoutSaveKeepsTheLastSavedValues) {
    store()->addPlayerGems(10);
    ASSERT_TRUE(store()->save());
    store()->addPlayerGems(-4);
    GlobalVariable::close();
    // The purse held 6 when it was closed; the unsaved -4 is lost and the saved 10 comes back.
    EXPECT_EQ(store()->getPlayersGems(), 10);
}

TEST_F(GlobalVariableTest, ChangesReportToTheAchievementsAfterTheValueChanged) {
    writeCountingAchievements();
    store()->addPlayerCoins(-50);
    // Spending is reported as a positive amount, and to a different target than a gain.
    EXPECT_EQ(counted(TARGET_COIN_USED), 50);
    EXPECT_EQ(counted(TARGET_COLLECT_COIN), 0);
    store()->addPlayerCoins(30);
    EXPECT_EQ(counted(TARGET_COLLECT_COIN), 30);
    EXPECT_EQ(store()->getPlayersCoins(), -20); // spending is not refused

    store()->addPlayerGems(5); // gains are the level result's to report
    store()->addPlayerGems(-3);
    EXPECT_EQ(counted(TARGET_COLLECT_GEM), 0);
    EXPECT_EQ(counted(TARGET_GEM_USED), 3);

    store()->addHealItemCount(4);
    store()->addHealItemCount(-1);
    store()->addNapalmItemCount(-2);
    store()->addFireworkItemCount(-1);
    store()->setRemoveAd(false);
    // Only the use of an item counts: the gain of 4 reports nothing and the -1 reports 1.
    EXPECT_EQ(counted(TARGET_USEITEM_MEDIC), 1);
    EXPECT_EQ(counted(TARGET_USEITEM_NAPALM), 2);
    EXPECT_EQ(counted(TARGET_USEITEM_REMOVEAD), 0);
    store()->setRemoveAd(true);
    EXPECT_EQ(counted(TARGET_USEITEM_REMOVEAD), 1);

    // Spending everything at once neither overflows the amount nor the purse.
    store()->addPlayerCoins(INT_MIN);
    // The purse stood at -20, so the sum stops at INT_MIN. The amount spent, 2147483648 on top of
    // 50, does not fit an int either and stops at INT_MAX.
    EXPECT_EQ(store()->getPlayersCoins(), INT_MIN);
    EXPECT_EQ(counted(TARGET_COIN_USED), INT_MAX);
}

// A report of 0 leaves the count at 0, so the test looks at the file instead: the handwritten root
// has no attributes, and generator appears once the game has written the document.
TEST_F(GlobalVariableTest, ZeroCoinsStillReportToCollectedCoins) {
    writeDocument("achievements.xml",
                  "<node name=\"a\" target=\"TARGET_COLLECT_COIN\" value=\"10\" count=\"0\"/>\n");
    store()->addPlayerCoins(0);
    AchievementsCenter::instance()->flush(); // held: the progress is not saved yet
    EXPECT_EQ(dir.read("achievements.xml").find("generator=\"Quenforth\""), std::string::npos);
    // The counting record saved itself once the progress was: the game's writer adds the
    // root's attributes.
    ASSERT_TRUE(store()->save());
    EXPECT_NE(dir.read("achievements.xml").find("generator=\"Quenforth\""), std::string::npos);
}

TEST_F(GlobalVariableTest, TowerUnlocksReportHowManyCellsAreOpen) {
    writeCountingAchievements();
    int completions = 0;
    // A lambda without captures cannot reach the local counter, but it can use a static pointer to
    // it.
    static int* seen;
    seen = &completions;
    AchievementsCenter::instance()->registerCallBackFunction([](SAchievementData* record) {
        if (record->target == TARGET_UNLOCK_TOWER) ++*seen;
    });
    store()->setTowerUnlocked(0, 0, true);
    store()->setTowerUnlocked(0, 1, true);
    store()->setTowerUnlocked(0, 1, true); // setting twice counts one cell
    store()->setTowerUnlocked(2, 3, true);
    // Three different cells are open, one short of the goal. The count follows the number of open
    // cells: 1, 2, 2, 3, then 4.
    EXPECT_EQ(completions, 0);
    store()->setTowerUnlocked(1, 2, true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(counted(TARGET_UNLOCK_TOWER), 4);
}

TEST_F(GlobalVariableTest, ItemShopReachesItemsByAttributeName) {
    struct Case {
        const char* name;
        int (GlobalVariable::*get)() const;
    };
    const Case cases[] = {
        {"_itemHealCount", &GlobalVariable::getItemHealCount},
        {"_itemNapalmCount", &GlobalVariable::getItemNapalmCount},
        {"_itemFireworkCount", &GlobalVariable::getItemFireworkCount},
        {"_itemConstructorCount", &GlobalVariable::getItemConstuctorCount},
        {"_itemEngineerCount", &GlobalVariable::getItemEngineerCount},
    };
    // Each item gets a different amount, so a name tied to the wrong field would show.
    int n = 1;
    for (const Case& c : cases) {
        addVariableCount(c.name, n);
        EXPECT_EQ((store()->*c.get)(), n) << c.name;
        EXPECT_EQ(getVariableCount(c.name), n) << c.name;
        ++n;
    }
    EXPECT_EQ(getVariableCount("_isRemoveAd"), 0);
    addVariableCount("_isRemoveAd", 7);
    // The flag answers as 0 or 1, so adding 7 reads back as 1.
    EXPECT_EQ(getVariableCount("_isRemoveAd"), 1);
    addVariableCount("_playersCoins", 100);
    EXPECT_EQ(store()->getPlayersCoins(), 0);
    // Coins are not reachable by this route: the add changes nothing, and -1 is the answer for a
    // name that is no item.
    EXPECT_EQ(getVariableCount("_playersCoins"), -1);
    EXPECT_EQ(getVariableCount(""), -1);
}

TEST_F(GlobalVariableTest, IndicesOutsideTheStoreReadAsDefaultsAndWriteNothing) {
    // The nearest index on each side of the 54 levels, then the extremes, where computing a list
    // position could overflow.
    const int outside[] = {-1, 3 * 18, INT_MAX, INT_MIN};
    for (int index : outside) {
        store()->setLevelScore(index, 5);
        store()->setLevelStars(index, 5);
        store()->setReceiveLevelBonus(index, true);
        store()->setUnlockWorld(index, true);
        store()->setTowerUnlocked(index, 0, true);
        store()->setTowerUnlocked(0, index, true);
        EXPECT_EQ(store()->getLevelScore(index), 0);
        EXPECT_EQ(store()->getLevelStars(index), 0);
        EXPECT_FALSE(store()->isReceiveLevelBonus(index));
        EXPECT_FALSE(store()->isUnlockWorld(index));
        EXPECT_FALSE(store()->isTowerUnlocked(0, index));
    }
    EXPECT_TRUE(logContains("setLevelScore: no level -1"));
    // The last real level still holds its own default, which differs from the 0 given for an index
    // outside.
    EXPECT_EQ(store()->getLevelScore(53), kLevelNotReached);
    EXPECT_EQ(worlds(), (std::vector<bool>{true, false, false}));

    // No worlds at all: every list is empty and nothing breaks.
    GlobalVariable::close();
    GlobalVariable::setWorldCountSource([] { return 0; });
    // The stored entries have no world to belong to, yet loading and saving must still succeed.
    writeDocument("variable.xml", "<node _worldsUnlock=\"1\" _levelsScore=\"4,\"/>\n");
    EXPECT_EQ(store()->getWorldCount(), 0);
    EXPECT_FALSE(store()->isUnlockWorld(0));
    EXPECT_TRUE(store()->save());
}

} // namespace
