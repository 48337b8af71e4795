// The first-start copy of the two masters: each document is made from its master when it is
// missing, and only then, whatever state the other one is in.
#include "game/support/GameResourceTest.h"
#include "iFunction.h"

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using testing_support::GameResourceTest;

class FirstStartCopyTest : public GameResourceTest {
protected:
    const std::string progressMaster = "<iScript>\n\t<node _playersCoins=\"300\"/>\n</iScript>\n";
    const std::string achievementsMaster =
        "<iScript>\n\t<node name=\"M\" target=\"TARGET_RATEUS\" value=\"1\"/>\n</iScript>\n";
    const std::string earned =
        "<iScript><node name=\"M\" target=\"TARGET_RATEUS\" value=\"1\" count=\"1\"/></iScript>";
};

TEST_F(FirstStartCopyTest, AnExistingDocumentIsNeverReplacedByItsMaster) {
    // variable.xml in every state that is not a readable document, beside earned achievements.
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        bool progressCopied;
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, true},
        {"a directory", [](const std::string& p) { fs::create_directories(p); }, false},
        {"a dangling link", [](const std::string& p) { fs::create_symlink("/nonexistent/variable.xml", p); },
         false},
    };
    resources.write("variableMaster.xml", progressMaster);
    resources.write("achievementsMaster.xml", achievementsMaster);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(documents.path());
        fs::create_directories(documents.path());
        documents.write("achievements.xml", earned);
        c.make(documents.path() + "variable.xml");
        prepareResource();
        EXPECT_EQ(documents.read("achievements.xml"), earned) << "the player's achievements were replaced";
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(documents.path() + "variable.xml")),
                  c.progressCopied);
        if (c.progressCopied) {
            EXPECT_EQ(documents.read("variable.xml"), progressMaster);
        }
    }
}

} // namespace
