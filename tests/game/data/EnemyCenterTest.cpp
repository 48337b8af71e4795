/*
 * Checks how the enemy catalogue is read from `enemys/enemys.xml` and how kinds are looked up in
 * it, by name or at random. Each test writes its document first and then calls
 * `EnemyCenter::instance()`, which loads it and fills the global list `enemysInfo`. The tests
 * compare lookups with that list by pointer, so they can tell two kinds of one name apart. A
 * further document needs `closeAll()` first, or the catalogue already loaded would answer.
 */
#include "CatalogueTest.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

class EnemyCenterTest : public testing_support::CatalogueTest {};

TEST_F(EnemyCenterTest, ReadsKindsScaledByTheRetinaRatioAndFindsTheFirstOfAName) {
    // Has to precede the load, since distances are scaled as they are read: speed 30 becomes 60
    // and radius 12.5 becomes 25.
    retinaRatio(2.0f);
    document(
        "enemys/enemys.xml",
        "<zombie name=\"walker\" speed=\"30\" hp=\"120\" atk=\"1\" reword=\"8\" radius=\"12.5\" ax=\"0.5\""
        " ay=\"0.2\" deadSfx=\"groan\"/>"
        "<zombie name=\"brute\" speed=\"9kph\" hp=\"900x\"/>"
        "<other name=\"walker\" speed=\"1\" hp=\"1\"/>");
    EnemyCenter* center = EnemyCenter::instance();
    // The `<other>` record counts too: the element's name does not matter, only its attributes.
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

    // Numbers are read up to the first character that does not fit: "900x" gives 900, and "9kph"
    // gives 9, doubled to 18. Attributes left out read as 0 or empty text.
    const SEnemyInfo* brute = center->getEnemyData("brute");
    EXPECT_EQ(brute->hp, 900);
    EXPECT_FLOAT_EQ(brute->speed, 18.0f);
    EXPECT_EQ(brute->ax, 0.0f);
    EXPECT_TRUE(brute->deadSfx.empty());
    EXPECT_EQ(center->getEnemyData("Walker"), nullptr);
}

TEST_F(EnemyCenterTest, ARandomKindIsAlwaysTheFirstOfItsName) {
    document("enemys/enemys.xml",
             "<e name=\"a\" speed=\"1\"/><e name=\"b\" speed=\"1\"/><e name=\"a\" speed=\"1\"/>");
    EnemyCenter* center = EnemyCenter::instance();
    std::set<const SEnemyInfo*> seen;
    // With two names to draw, 200 tries make missing one of them practically impossible, while the
    // second "a", `enemysInfo[2]`, must not turn up at all.
    for (int i = 0; i < 200; ++i) seen.insert(center->getEnemyData());
    EXPECT_EQ(seen, (std::set<const SEnemyInfo*>{enemysInfo[0], enemysInfo[1]}));
}

TEST_F(EnemyCenterTest, AKindThatCannotWalkIsLeftOutWithALineNamingItsSpeed) {
    // It would stand on its road for ever and its wave would never end.
    document("enemys/enemys.xml",
             "<e name=\"still\" speed=\"0\" hp=\"5\"/><e name=\"back\" speed=\"-3\"/>"
             "<e name=\"lazy\"/><e name=\"nan\" speed=\"nan\"/><e name=\"ok\" speed=\"2\"/>");
    EnemyCenter* center = EnemyCenter::instance();
    ASSERT_EQ(enemysInfo.size(), 1u);
    EXPECT_NE(center->getEnemyData("ok"), nullptr);
    // "nan" needs its own case because it compares false with everything, so a plain `speed <= 0`
    // test would let it through.
    for (const char* kind : {"still", "back", "lazy", "nan"}) {
        EXPECT_EQ(center->getEnemyData(kind), nullptr) << kind;
        const std::string name = std::string("enemy ") + kind + " has speed";
        EXPECT_EQ(
            std::count_if(logLines().begin(), logLines().end(),
                          [&](const std::string& line) { return line.find(name) != std::string::npos; }),
            1)
            << kind;
    }
}

TEST_F(EnemyCenterTest, BadDocumentsGiveNoKindsAndNoRandomKind) {
    for (const std::string& text : testing_support::badDocuments()) {
        closeAll();
        dir.write("enemys/enemys.xml", text);
        // Looked at before the load: `closeAll()` must have emptied the global list, not merely
        // dropped the instance.
        EXPECT_TRUE(enemysInfo.empty()) << text;
        EXPECT_EQ(EnemyCenter::instance()->getEnemyData(), nullptr) << text;
    }
}

} // namespace
