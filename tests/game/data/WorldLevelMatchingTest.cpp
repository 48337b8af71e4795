/*
 * Checks how worlds and levels are read from XML documents into the records that getWorldData()
 * hands out. A test first writes worlds/worlds.xml and the numbered level documents it needs, and
 * only then calls WorldLevelMatching::instance(), which does the loading. The order matters
 * because the loaded catalogue and the XML bytes behind it are both kept between calls. A test
 * that loads twice therefore closes them before it writes the next documents. Level documents that
 * a test leaves out still give records, with empty fields.
 */
#include "CatalogueTest.h"

#include <climits>

namespace {

class WorldLevelMatchingTest : public testing_support::CatalogueTest {
protected:
    // One world and its first level, with `level` as the level document's body.
    SLevelData* loadSingleLevel(const std::string& level) {
        // Both documents have to be on disk before instance() is called, since that call loads
        // them. Level documents are numbered from 1, so level1.xml fills levels[0] of world 0.
        document("worlds/worlds.xml", "<world cost=\"0\" name=\"w\"/>");
        document("worlds/levels/level1.xml", level);
        return WorldLevelMatching::instance()->getWorldData(0)->levels[0];
    }
};

TEST_F(WorldLevelMatchingTest, EveryWorldHas18LevelsNumberedAcrossWorlds) {
    // The second element is not called world and its cost has letters after the number. It still
    // becomes world 1 with cost 30, so records are taken by position and a number is read up to
    // its first other character.
    document("worlds/worlds.xml",
             "<world cost=\"12\" name=\"Ashfields\"/>\n<anything cost=\"30gems\" name=\"Marsh\"/>");
    document("worlds/levels/level1.xml", "<level map=\"first\" hp=\"20\"/>");
    document("worlds/levels/level19.xml", "<level map=\"marsh0\" hp=\"15\"/>");
    WorldLevelMatching* catalogue = WorldLevelMatching::instance();

    ASSERT_EQ(catalogue->getWorldSize(), 2);
    EXPECT_EQ(catalogue->getWorldData(0)->cost, 12);
    EXPECT_EQ(catalogue->getWorldData(0)->name, "Ashfields");
    EXPECT_EQ(catalogue->getWorldData(1)->cost, 30);
    EXPECT_EQ(catalogue->getWorldData(0)->levels[0]->map, "first");
    EXPECT_EQ(catalogue->getWorldData(1)->levels[0]->map, "marsh0"); // world 1 level 0 is document 19
    EXPECT_EQ(catalogue->getWorldData(1)->levels[0]->hp, 15);

    // The 34 missing documents still have records, empty, and one log line each.
    SLevelData* missing = catalogue->getWorldData(1)->levels[17];
    // The document number is world * 18 + level + 1, so world 1 level 17 is 1 * 18 + 17 + 1 = 36,
    // the last one.
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->map.empty());
    EXPECT_TRUE(missing->startPoints.empty());
    EXPECT_EQ(missing->hp, 0);
    EXPECT_FALSE(missing->towers[0][0]);
    ASSERT_EQ(logLines().size(), 34u);
    // The engine resolves a name it cannot find to the name itself.
    EXPECT_EQ(logLines()[0], "Can't find level file data : worlds/levels/level2.xml");
    EXPECT_EQ(logLines()[33], "Can't find level file data : worlds/levels/level36.xml");
}

TEST_F(WorldLevelMatchingTest, LevelAttributesFollowTheListAndLeadingNumberRules) {
    // The lists are deliberately of the wrong length: items has 3 values for 5 places, towers has
    // 18 for 16 and rewordCoin has 2 for 3. Short lists are filled up and the surplus tower values
    // are dropped.
    SLevelData* level = loadSingleLevel(
        "<level items=\"1,0,1\" towers=\"1,1,0,0, 1,0,0,0, 0,0,1,0, 0,0,0,1, 1,1\" starScore=\"5,10,15\""
        " rewordCoin=\"100,200\" guideEnemy=\"zombie\" map=\"m1\" hp=\"20hearts\" budget=\"99999999999\"/>");
    const bool items[5] = {true, false, true, true, true}; // the last value repeats
    for (int i = 0; i < 5; ++i) EXPECT_EQ(level->items[i], items[i]) << i;
    const bool towers[4][4] = {{1, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; // level-major
    // Cell [l][t] comes from list position l * 4 + t. The 1 at position 10 therefore lands in
    // towers[2][2].
    for (int l = 0; l < 4; ++l)
        for (int t = 0; t < 4; ++t) EXPECT_EQ(level->towers[l][t], towers[l][t]) << l << "," << t;
    EXPECT_EQ(std::vector<int>(level->starScore, level->starScore + 3), (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(std::vector<int>(level->rewordCoin, level->rewordCoin + 3), (std::vector<int>{100, 200, 200}));
    EXPECT_EQ(level->gemBonus, 0); // missing
    EXPECT_EQ(level->guideEnemy, "zombie");
    EXPECT_EQ(level->hp, 20);
    // 99999999999 does not fit an int, and the value stops at the largest int instead of wrapping
    // round.
    EXPECT_EQ(level->budget, INT_MAX);
}

TEST_F(WorldLevelMatchingTest, EmptyOrMissingTowersAllowNoTower) {
    // The first round has an empty towers attribute, the second has none. Repeating the last value
    // needs at least one value, so an empty list leaves all places false.
    for (const char* attribute : {"towers=\"\"", ""}) {
        closeAll();
        SLevelData* level = loadSingleLevel(std::string("<level ") + attribute + " items=\"\"/>");
        for (auto& row : level->towers)
            for (bool allowed : row) EXPECT_FALSE(allowed) << attribute;
        for (bool offered : level->items) EXPECT_FALSE(offered) << attribute;
    }
}

TEST_F(WorldLevelMatchingTest, StartPointsWavesAndEnemiesKeepDocumentOrder) {
    SLevelData* level =
        loadSingleLevel("<level>"
                        " <point indexX=\"3\" indexY=\"7\" beginTime=\"2.5\">"
                        "  <wave><enemy name=\"walker\" delay=\"0.5\"/><enemy name=\"runner\"/></wave>"
                        "  <wave/>"
                        " </point>"
                        " <point indexX=\"-1\"><wave><enemy name=\"brute\" delay=\"1e999\"/></wave></point>"
                        "</level>");
    // Position in these vectors is the only link back to the document, so a changed order would
    // swap waves or enemies without any error.
    ASSERT_EQ(level->startPoints.size(), 2u);
    const SStartPointData* first = level->startPoints[0];
    EXPECT_EQ(first->indexX, 3);
    EXPECT_EQ(first->indexY, 7);
    EXPECT_FLOAT_EQ(first->beginTime, 2.5f);
    // The empty wave keeps its place as loops[1]; dropping it would shift the numbers of later
    // waves.
    ASSERT_EQ(first->loops.size(), 2u);
    ASSERT_EQ(first->loops[0]->enemys.size(), 2u);
    EXPECT_EQ(first->loops[0]->enemys[0].name, "walker");
    EXPECT_FLOAT_EQ(first->loops[0]->enemys[0].delay, 0.5f);
    EXPECT_EQ(first->loops[0]->enemys[1].name, "runner");
    EXPECT_EQ(first->loops[0]->enemys[1].delay, 0.0f); // missing delay
    EXPECT_TRUE(first->loops[1]->enemys.empty());
    const SStartPointData* second = level->startPoints[1];
    EXPECT_EQ(second->beginTime, 0.0f);                 // missing beginTime
    EXPECT_EQ(second->loops[0]->enemys[0].delay, 0.0f); // an overflowing delay is no delay
}

TEST_F(WorldLevelMatchingTest, ASecondDefinitionOverwritesFieldsAndAddsItsStartPoints) {
    SLevelData* level =
        loadSingleLevel("<level map=\"a\" hp=\"10\" budget=\"300\" gemBonus=\"4\" items=\"1\">"
                        "  <point indexX=\"1\"/>"
                        "</level>"
                        "<level map=\"b\" hp=\"7\">"
                        "  <point indexX=\"2\"/><point indexX=\"3\"/>"
                        "</level>");
    EXPECT_EQ(level->map, "b");
    EXPECT_EQ(level->hp, 7);
    EXPECT_EQ(level->budget, 0); // absent from the second definition
    EXPECT_EQ(level->gemBonus, 0);
    EXPECT_FALSE(level->items[0]);
    // Unlike the plain fields, start points are appended: one from the first definition and two
    // from the second make three, with the older one in front.
    ASSERT_EQ(level->startPoints.size(), 3u);
    EXPECT_EQ(level->startPoints[0]->indexX, 1);
    EXPECT_EQ(level->startPoints[2]->indexX, 3);
}

TEST_F(WorldLevelMatchingTest, ABadWorldDocumentGivesNoWorlds) {
    for (const std::string& text : testing_support::badDocuments()) {
        closeAll();
        // Written through dir directly, so the bad text reaches the loader exactly as it stands.
        dir.write("worlds/worlds.xml", text);
        EXPECT_EQ(WorldLevelMatching::instance()->getWorldSize(), 0) << text;
    }
    closeAll();
    // The last case has no world document at all. The catalogue object still exists, and an index
    // past the end or below zero gives a null pointer.
    std::filesystem::remove(dir.path() + "worlds/worlds.xml");
    WorldLevelMatching* catalogue = WorldLevelMatching::instance();
    EXPECT_EQ(catalogue->getWorldSize(), 0);
    EXPECT_EQ(catalogue->getWorldData(0), nullptr);
    EXPECT_EQ(catalogue->getWorldData(-1), nullptr);
}

TEST_F(WorldLevelMatchingTest, ABadLevelDocumentLeavesAnEmptyRecord) {
    for (const std::string& text : testing_support::badDocuments()) {
        closeAll();
        // The world document has to be good here, because without a world there would be no level
        // record to look at.
        document("worlds/worlds.xml", "<world name=\"w\"/>");
        dir.write("worlds/levels/level1.xml", text);
        SLevelData* level = WorldLevelMatching::instance()->getWorldData(0)->levels[0];
        EXPECT_TRUE(level->map.empty()) << text;
        EXPECT_TRUE(level->startPoints.empty()) << text;
    }
    loadLevelData(nullptr, nullptr); // tolerated, nothing to read into
}

TEST_F(WorldLevelMatchingTest, CloseFreesAndALaterInstanceReloads) {
    document("worlds/worlds.xml", "<world name=\"one\"/>");
    ASSERT_EQ(WorldLevelMatching::instance()->getWorldSize(), 1);
    // Closing the catalogue empties the global worlds list but leaves the XML cache alone, so a
    // reload of changed documents needs both closed.
    WorldLevelMatching::close();
    EXPECT_TRUE(worlds.empty());
    XMLDocumentManager::close(); // the cache would still hold the old bytes
    document("worlds/worlds.xml", "<world name=\"one\"/><world name=\"two\"/>");
    EXPECT_EQ(WorldLevelMatching::instance()->getWorldSize(), 2);
}

} // namespace
