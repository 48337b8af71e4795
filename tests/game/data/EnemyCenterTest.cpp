/*
 * Checks how enemy kinds get from enemys/enemys.xml into the global enemysInfo and back out
 * through EnemyCenter. Each test writes its document first, because instance() is what loads it. A
 * name then finds the first record that bears it, while getEnemyData() without a name draws a kind
 * at random.
 */
#include "CatalogueTest.h"

#include <set>

namespace {

class EnemyCenterTest : public testing_support::CatalogueTest {};

TEST_F(EnemyCenterTest, ReadsKindsScaledByTheRetinaRatioAndFindsTheFirstOfAName) {
    // Set before instance(), since distances are scaled on loading: speed 30 becomes 60 and radius
    // 12.5 becomes 25.
    retinaRatio(2.0f);
    document(
        "enemys/enemys.xml",
        "<zombie name=\"walker\" speed=\"30\" hp=\"120\" atk=\"1\" reword=\"8\" radius=\"12.5\" ax=\"0.5\""
        " ay=\"0.2\" deadSfx=\"groan\"/>"
        "<zombie name=\"brute\" hp=\"900x\"/>"
        "<other name=\"walker\" hp=\"1\"/>");
    EnemyCenter* center = EnemyCenter::instance();
    // Element names do not matter: the "other" record is a kind too.
    ASSERT_EQ(enemysInfo.size(), 3u);
    const SEnemyInfo* walker = center->getEnemyData("walker");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker, enemysInfo[0]); // not the later kind of the same name
    EXPECT_FLOAT_EQ(walker->speed, 60.0f);
    EXPECT_FLOAT_EQ(walker->radius, 25.0f);
    EXPECT_EQ(walker->hp, 120);
    EXPECT_EQ(walker->atk, 1);
    EXPECT_EQ(walker->reword, 8);
    EXPECT_FLOAT_EQ(walker->ax, 0.5f); // anchors are not distances
    EXPECT_FLOAT_EQ(walker->ay, 0.2f);
    EXPECT_EQ(walker->deadSfx, "groan");

    const SEnemyInfo* brute = center->getEnemyData("brute");
    // Reading stops at the "x"; attributes left out give zero or empty text.
    EXPECT_EQ(brute->hp, 900);
    EXPECT_EQ(brute->speed, 0.0f);
    EXPECT_EQ(brute->ax, 0.0f);
    EXPECT_TRUE(brute->deadSfx.empty());
    EXPECT_EQ(center->getEnemyData("Walker"), nullptr);
}

TEST_F(EnemyCenterTest, ARandomKindIsAlwaysTheFirstOfItsName) {
    document("enemys/enemys.xml", "<e name=\"a\"/><e name=\"b\"/><e name=\"a\"/>");
    EnemyCenter* center = EnemyCenter::instance();
    std::set<const SEnemyInfo*> seen;
    // With two candidates, 200 draws make missing one all but impossible.
    for (int i = 0; i < 200; ++i) seen.insert(center->getEnemyData());
    EXPECT_EQ(seen, (std::set<const SEnemyInfo*>{enemysInfo[0], enemysInfo[1]}));
}

TEST_F(EnemyCenterTest, BadDocumentsGiveNoKindsAndNoRandomKind) {
    for (const std::string& text : testing_support::badDocuments()) {
        closeAll();
        dir.write("enemys/enemys.xml", text);
        EXPECT_TRUE(enemysInfo.empty()) << text;
        EXPECT_EQ(EnemyCenter::instance()->getEnemyData(), nullptr) << text;
    }
}

} // namespace
