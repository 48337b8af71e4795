/*
 * Checks the cache of raw XML bytes and the reading and saving of iScript documents.
 * XMLDocumentManager looks a name up through the engine's search paths and keeps what it read, and
 * iScriptDocument::load parses a named document into a pugi document owned by the caller. Saving
 * goes through a temporary file, so a failure must leave the old document as it was. The cache and
 * the search paths are shared by the whole process, so the fixture resets them around each test.
 */
#include "data/XMLDocumentManager.h"
#include "data/iScriptDocument.h"
#include "engine/platform/FileUtils.h"
#include "support/EngineTest.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <filesystem>

namespace {

class XMLDocumentManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Entries left by an earlier test would be served again and would also spoil the count of
        // dics.
        XMLDocumentManager::close();
        // The search paths are replaced, not extended, so names resolve only inside the temporary
        // directory. TearDown puts the saved list back.
        savedPaths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({dir.path()});
    }
    void TearDown() override {
        XMLDocumentManager::close();
        engine::FileUtils::instance()->setSearchPaths(savedPaths);
        EngineTest::TearDown();
    }
    testing_support::TempDir dir;
    std::vector<std::string> savedPaths;
};

TEST_F(XMLDocumentManagerTest, ReadsEachNameOnceAndKeepsTheBytes) {
    dir.write("towers/towers.xml", "<iScript><tower name=\"a\"/></iScript>");
    SXmlBufferData* first = XMLDocumentManager::instance()->getFileBufferData("towers/towers.xml");
    dir.write("towers/towers.xml", "<iScript/>");
    SXmlBufferData* second = XMLDocumentManager::instance()->getFileBufferData("towers/towers.xml");
    // The file changed between the two calls, yet the same record comes back with the old bytes.
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::string(second->data, second->size), "<iScript><tower name=\"a\"/></iScript>");
    EXPECT_EQ(dics.size(), 1u);

    SXmlBufferData* missing = XMLDocumentManager::instance()->getFileBufferData("nothing.xml");
    // A missing file gives a record with size 0 and no data, not a null pointer, so callers have
    // to test the size.
    EXPECT_EQ(missing->size, 0u);
    EXPECT_EQ(missing->data, nullptr);
}

TEST_F(XMLDocumentManagerTest, OnlyAnIScriptRootGivesRecordsAndMissingAttributesReadAsDefaults) {
    struct Case {
        const char* text;
        bool hasRoot;
    };
    const Case cases[] = {
        {"<iScript><node a=\"7\"/></iScript>", true},
        {"<?xml version=\"1.0\"?>\n<iScript>\n\t<node a=\"7\"/>\n</iScript>", true},
        {"<other><node a=\"7\"/></other>", false},
        {"", false},
        {"<iScript><node a=\"7\"/><broken", true}, // what parsed before the error is kept
        {"not xml at all", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new name for each case, so that no case is served bytes kept from an earlier one.
        std::string name = "doc" + std::to_string(n++) + ".xml";
        dir.write(name, c.text);
        pugi::xml_document doc;
        pugi::xml_node root = iScriptDocument::load(name, doc);
        EXPECT_EQ(static_cast<bool>(root), c.hasRoot) << c.text;
        if (!root) continue;
        pugi::xml_node record = root.first_child();
        EXPECT_EQ(record.attribute("a").as_int(), 7);
        // Reading a missing attribute is allowed in pugixml: the empty handle converts to 0, 0.0,
        // false or an empty string.
        EXPECT_EQ(record.attribute("missing").as_int(), 0);
        EXPECT_EQ(record.attribute("missing").as_float(), 0.0f);
        EXPECT_FALSE(record.attribute("missing").as_bool());
        EXPECT_STREQ(record.attribute("missing").as_string(), "");
    }
}

TEST_F(XMLDocumentManagerTest, SavesWithTabsAndTheThreeRootAttributes) {
    pugi::xml_document doc;
    pugi::xml_node root = iScriptDocument::create(doc);
    pugi::xml_node node = root.append_child("node");
    node.append_attribute("_playersCoins") = 120;
    node.append_attribute("_music") = true;
    ASSERT_TRUE(iScriptDocument::save(doc, dir.path() + "variable.xml"));
    EXPECT_EQ(dir.read("variable.xml"),
              "<?xml version=\"1.0\"?>\n"
              "<iScript scml_version=\"1.0\" generator=\"Quenforth\" version=\"1.0\">\n"
              "\t<node _playersCoins=\"120\" _music=\"true\" />\n"
              "</iScript>\n");
    // The temporary file bears the target's name plus .saving and has to be gone after a
    // successful save.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "variable.xml.saving"));
}

TEST_F(XMLDocumentManagerTest, AFailedSaveKeepsTheOldDocument) {
    std::string target = dir.write("save/variable.xml", "<iScript><node old=\"1\"/></iScript>");
    pugi::xml_document doc;
    iScriptDocument::create(doc).append_child("node").append_attribute("new") = 1;
    {
        // The disk fills up half way through the temporary file.
        testing_support::FileSizeLimit full(40);
        // The XML declaration line takes 22 bytes and the root element goes past 40, so the write
        // starts and then fails.
        EXPECT_FALSE(iScriptDocument::save(doc, target));
    }
    // The one entry left is variable.xml itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() + "save"),
                            std::filesystem::directory_iterator()),
              1); // no temporary left behind
    EXPECT_EQ(dir.read("save/variable.xml"), "<iScript><node old=\"1\"/></iScript>");
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("variable.xml"), std::string::npos);
}

} // namespace
