/*
 * Checks the texts of message.xml, which InformationCenter groups by element name in the global
 * informations. A lookup needs both the category and the exact name, and gives null when either
 * has no match. The document is written before instance() loads it, and closeAll() makes the next
 * call load afresh.
 */
#include "CatalogueTest.h"

namespace {

class InformationCenterTest : public testing_support::CatalogueTest {};

TEST_F(InformationCenterTest, CategoriesKeepDocumentOrderAndTheFirstRecordOfANameWins) {
    document("message.xml",
             "<enemyGuide name=\"walker\" title=\"Walker\" message=\"Slow.\" image=\"walker.png\"/>"
             "<towerBar name=\"arrow1\" title=\"Arrows\" message=\"Fast shots.\"/>"
             "<enemyGuide name=\"brute\" title=\"Brute\"/>"
             "<enemyGuide name=\"walker\" title=\"Second walker\"/>");
    InformationCenter* center = InformationCenter::instance();
    // Both "walker" records stay in the list; it is the lookup that settles on the first, so the
    // size counts duplicates.
    ASSERT_EQ(informations["enemyGuide"].size(), 3u);
    EXPECT_EQ(informations["enemyGuide"][1]->name, "brute");

    const SInformationData* walker = center->getInformation("enemyGuide", "walker");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->title, "Walker");
    EXPECT_EQ(walker->message, "Slow.");
    EXPECT_EQ(walker->image, "walker.png");
    const SInformationData* arrow = center->getInformation("towerBar", "arrow1");
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->image.empty());

    EXPECT_EQ(center->getInformation("towerBar", "walker"), nullptr); // names are per category
    EXPECT_EQ(center->getInformation("enemyGuide", "Walker"), nullptr);
    EXPECT_EQ(center->getInformation("nothing", "walker"), nullptr);
}

TEST_F(InformationCenterTest, BadOrMissingDocumentsGiveNoMessages) {
    for (const std::string& text : testing_support::badDocuments()) {
        closeAll();
        dir.write("message.xml", text);
        EXPECT_EQ(InformationCenter::instance()->getInformation("enemyGuide", "a"), nullptr) << text;
    }
    closeAll();
    // The last bad text is still on disk, so it is removed to test a missing document.
    std::filesystem::remove(dir.path() + "message.xml");
    InformationCenter* center = InformationCenter::instance();
    EXPECT_EQ(center->getInformation("enemyGuide", "walker"), nullptr);
    // Clearing must also work when nothing was loaded.
    center->clear();
    EXPECT_TRUE(informations.empty());
}

} // namespace
