/*
 * Tests how names become resource or document paths, how prepareResource seeds two documents from
 * their packaged masters, and how sprites load from the writable directory. Tests put files under
 * resources or documents, call the function, then check the resulting files and the log. The
 * fixture supplies both directories and the log.
 */
#include "game/support/GameResourceTest.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "support/FileSizeLimit.h"

#include <filesystem>

namespace {

using testing_support::GameResourceTest;

class ResourcePathsTest : public GameResourceTest {
protected:
    // The line breaks and the tab matter: a copy that parsed and reformatted the XML would no
    // longer compare equal.
    const std::string progressMaster = "<iScript>\n\t<node _playersCoins=\"300\"/>\n</iScript>\n";
    const std::string achievementsMaster = "<iScript>\n\t<node _count=\"0\"/>\n</iScript>\n";
    void writeMasters() {
        resources.write("variableMaster.xml", progressMaster);
        resources.write("achievementsMaster.xml", achievementsMaster);
    }
    bool documentExists(const std::string& name) const {
        // Joined without a separator, so documents.path() has to end with one.
        return std::filesystem::exists(documents.path() + name);
    }
};

TEST_F(ResourcePathsTest, ResourceAndDocumentPaths) {
    std::string full = resources.write("towers/towers.xml", "<iScript/>");
    EXPECT_EQ(getResourceFilePath("towers/towers.xml"), full);
    // An unknown name comes back as it is, so a later open fails with that name.
    EXPECT_EQ(getResourceFilePath("towers/none.xml"), "towers/none.xml");
    // Nothing has written variable.xml here: unlike a resource path, a document path is built
    // whether or not the file exists.
    EXPECT_EQ(getDocumentFilePath("variable.xml"), documents.path() + "variable.xml");
    EXPECT_EQ(getDocumentFilePath(""), documents.path());
    EXPECT_TRUE(fileExists(full.c_str()));
    EXPECT_FALSE(fileExists((resources.path() + "none.xml").c_str()));
    EXPECT_FALSE(fileExists(nullptr));
}

TEST_F(ResourcePathsTest, AnEmptyResourceNameIsAnAssertion) {
#ifdef NDEBUG
    getResourceFilePath("");
    EXPECT_TRUE(logged("Assert failed: GetAnimationData: fileName MUST not be NULL"));
#else
    // EXPECT_DEATH runs the call in a child process, so the abort does not end the test run.
    EXPECT_DEATH(getResourceFilePath(""), "");
#endif
}

TEST_F(ResourcePathsTest, TheFirstStartCopiesBothMastersByteForByte) {
    writeMasters();
    prepareResource();
    EXPECT_EQ(documents.read("variable.xml"), progressMaster);
    EXPECT_EQ(documents.read("achievements.xml"), achievementsMaster);
    EXPECT_TRUE(logged("check Path " + documents.path() + "variable.xml"));
    EXPECT_TRUE(logged("writable Path " + documents.path()));
    EXPECT_FALSE(documentExists("variable.xml.copying"));
}

// A start killed between the two copies: the next one makes the missing document only.
TEST_F(ResourcePathsTest, ALaterStartCopiesOnlyTheMissingDocument) {
    writeMasters();
    // 999 coins differ from the master's 300, so overwriting the player's document would show.
    documents.write("variable.xml", "<iScript><node _playersCoins=\"999\"/></iScript>");
    prepareResource();
    EXPECT_EQ(documents.read("variable.xml"), "<iScript><node _playersCoins=\"999\"/></iScript>");
    EXPECT_EQ(documents.read("achievements.xml"), achievementsMaster);
    EXPECT_TRUE(logged("check Path"));
    // Drops the first call's messages, so the check below sees only what the second call logs.
    clearLog();
    prepareResource();
    EXPECT_FALSE(logged("writable Path")) << "both documents are there: nothing to copy";
}

TEST_F(ResourcePathsTest, AMissingMasterWritesNoEmptyDocument) {
    // Only one master is written: the failed copy of the other must not stop this one.
    resources.write("achievementsMaster.xml", achievementsMaster);
    prepareResource();
    EXPECT_FALSE(documentExists("variable.xml"));
    EXPECT_TRUE(logged("can not open file variableMaster.xml"));
    EXPECT_EQ(documents.read("achievements.xml"), achievementsMaster);
    // Once the master is there, the next start still makes the progress document.
    writeMasters();
    prepareResource();
    EXPECT_EQ(documents.read("variable.xml"), progressMaster);
}

TEST_F(ResourcePathsTest, AFullDiskSkipsTheCopyAndTheNextStartMakesIt) {
    writeMasters();
    {
        // Both masters are longer than 10 characters, so neither copy fits. The limit ends with
        // this block, which lets the later prepareResource succeed.
        testing_support::FileSizeLimit full(10);
        prepareResource();
    }
    EXPECT_TRUE(logged("can not write " + documents.path() + "variable.xml"));
    EXPECT_TRUE(logged("can not write " + documents.path() + "achievements.xml"));
    EXPECT_FALSE(documentExists("variable.xml"));
    EXPECT_FALSE(documentExists("achievements.xml"));
    // Counting entries also catches a leftover temporary file, whatever its name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(documents.path()),
                            std::filesystem::directory_iterator()),
              0); // no half copies
    prepareResource();
    EXPECT_EQ(documents.read("achievements.xml"), achievementsMaster);
}

TEST_F(ResourcePathsTest, PicturesFromTheWritableDirectory) {
    std::filesystem::copy_file(std::string(BRINDLECAST_SHARED_FIXTURES) + "/plist/tp-format3-multipack.png",
                               documents.path() + "photo.png");
    // With true the picture is found among the documents. With false, below, the same name yields
    // a sprite without a texture, not a null pointer, as the result is dereferenced at once.
    engine::Sprite* sprite = getSpriteSingle("photo.png", true);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(110, 182));
    EXPECT_EQ(getSpriteSingle("photo.png", false)->getTexture(), nullptr) << "not a packaged resource";
}

} // namespace
