/*
 * Checks the name and value pairs read from `gameProperty.xml`, as text, as numbers and as the
 * table of tower prices. `GameProperty::instance()` loads the document into the global map
 * `propertys`, and the getters answer from what was loaded. Because values outlive a single call,
 * a test that swaps the document runs `closeAll()` before writing the next one.
 */
#include "CatalogueTest.h"

namespace {

class GamePropertyTest : public testing_support::CatalogueTest {};

TEST_F(GamePropertyTest, ValuesAreTextsAndALaterPairReplacesAnEarlierOne) {
    document("gameProperty.xml", "<p name=\"burningTime\" value=\"3.5\"/>"
                                 "<p name=\"itemHealPoint\" value=\"5\"/>"
                                 "<p name=\"itemHealPoint\" value=\"7\"/>"
                                 "<p value=\"orphan\"/>");
    GameProperty* properties = GameProperty::instance();
    EXPECT_EQ(properties->getPropertyValue("burningTime"), "3.5");
    EXPECT_EQ(properties->getPropertyValue("itemHealPoint"), "7");
    EXPECT_EQ(properties->getPropertyValue(""), "orphan"); // a pair without a name keys on ""
    EXPECT_EQ(properties->getPropertyValue("napalmDamage"), "");
    // This must follow the lookup above, as it is the asking that creates the entry.
    EXPECT_EQ(propertys.count("napalmDamage"), 1u); // asked for, so now entered empty
}

// Numbers are remembered once read; a new document must not hand out the old ones.
TEST_F(GamePropertyTest, NumbersComeFromTheDocumentLoadedNow) {
    document("gameProperty.xml",
             "<p name=\"burningTime\" value=\"3.5s\"/><p name=\"itemHealPoint\" value=\"x\"/>");
    EXPECT_FLOAT_EQ(GameProperty::instance()->getPropertyNumber("burningTime"), 3.5f);
    // The same name passed as a `std::string` must give the same number as the literal did.
    EXPECT_FLOAT_EQ(GameProperty::instance()->getPropertyNumber(std::string("burningTime")), 3.5f);
    // "x" has no leading digits and gives 0, whereas "3.5s" above keeps its 3.5.
    EXPECT_EQ(GameProperty::instance()->getPropertyNumber("itemHealPoint"), 0.0f);
    EXPECT_EQ(GameProperty::instance()->getPropertyNumber("napalmDamage"), 0.0f);
    closeAll();
    document("gameProperty.xml", "<p name=\"burningTime\" value=\"4\"/>");
    EXPECT_FLOAT_EQ(GameProperty::instance()->getPropertyNumber("burningTime"), 4.0f);
}

// The list runs through all four tower types of level 0, then those of level 1, and so on, so a
// price sits at level × 4 + type. Type 3 at level 3 is entry 15, the 16th value.
TEST_F(GamePropertyTest, TowerLevelPricesAreLevelMajor) {
    document("gameProperty.xml",
             "<p name=\"towerUpgradeGem\" value=\"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\"/>");
    GameProperty* properties = GameProperty::instance();
    struct Case {
        int type, level, gems;
    };
    const Case cases[] = {
        {0, 0, 1}, {3, 0, 4},  {1, 2, 10}, {3, 3, 16}, // (1, 2) is entry 2 × 4 + 1, the 10th value
        {4, 0, 0}, {-1, 0, 0}, {0, 4, 0},  {0, -1, 0}, // outside 0..3
    };
    for (const Case& c : cases) {
        EXPECT_EQ(properties->getUnlockTowerGemValue(c.type, c.level), c.gems) << c.type << "," << c.level;
    }
}

TEST_F(GamePropertyTest, AShortPriceListRepeatsItsLastValueAndAMissingOneIsFree) {
    document("gameProperty.xml", "<p name=\"towerUpgradeGem\" value=\"5,6,7\"/>");
    // Type 3 at level 3 asks for entry 15 of a three-value list and gets the last one, 7.
    EXPECT_EQ(GameProperty::instance()->getUnlockTowerGemValue(3, 3), 7);
    closeAll();
    // A well-formed document without records, so the price list is absent rather than short.
    document("gameProperty.xml", "");
    EXPECT_EQ(GameProperty::instance()->getUnlockTowerGemValue(1, 2), 0);
}

TEST_F(GamePropertyTest, BadDocumentsGiveNoProperties) {
    for (const std::string& text : testing_support::badDocuments()) {
        closeAll();
        dir.write("gameProperty.xml", text);
        // Called only for its effect of loading the document; the check then reads the global map.
        GameProperty::instance();
        EXPECT_TRUE(propertys.empty()) << text;
    }
}

} // namespace
