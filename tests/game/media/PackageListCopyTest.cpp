// The copy of the package list in the writable directory ("package.txt") on a full disk and
// through a planted link, and a package list that holds nothing usable.
#include "game/support/GameResourceTest.h"
#include "media/resourcePackage.h"
#include "support/FileSizeLimit.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing_support::GameResourceTest;

class PackageListCopyTest : public GameResourceTest {
protected:
    const std::string list = "file=\"menu\";folder=\"UI/menu\";preload=0;\n";
    // The package and its list must be on disk before a test calls resourcePackage::instance(),
    // because that call reads them and makes the copy.
    void SetUp() override {
        GameResourceTest::SetUp();
        writePackage("menu", {{"play.png", "{{0,50},{60,20}}"}});
        resources.write("packages/packageList.txt", list);
    }
};

TEST_F(PackageListCopyTest, AFullDiskIsSaidAndLeavesNoEmptyCopy) {
    documents.write("package.txt", "an older copy");
    {
        // The list is longer than 8 bytes, so its copy cannot be completed. The block ends the
        // limit before the checks run.
        testing_support::FileSizeLimit full(8);
        resourcePackage::instance();
    }
    EXPECT_EQ(packages.size(), 1u) << "the tables come from the packaged list either way";
    EXPECT_TRUE(logged("can not write " + documents.path() + "package.txt"));
    EXPECT_EQ(documents.read("package.txt"), "an older copy");
    // The one entry is the older copy; a half-written temporary file left behind would make it
    // two.
    EXPECT_EQ(std::distance(fs::directory_iterator(documents.path()), fs::directory_iterator()), 1);
}

TEST_F(PackageListCopyTest, ALinkIsReplacedNotWrittenThrough) {
    const std::string outside = resources.write("precious.txt", "precious");
    fs::create_symlink(outside, documents.path() + "package.txt");
    resourcePackage::instance();
    EXPECT_EQ(resources.read("precious.txt"), "precious");
    // symlink_status looks at the entry itself. A plain status would follow a link that was still
    // there and report the regular file behind it.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(documents.path() + "package.txt")));
    EXPECT_EQ(documents.read("package.txt"), list);
}

TEST_F(PackageListCopyTest, AGarbageListIsSaid) {
    // Overwrites the usable list from SetUp, so no entry is left to build a table from.
    resources.write("packages/packageList.txt", "\x89PNG garbage where the list should be\n");
    resourcePackage::instance();
    EXPECT_TRUE(packages.empty());
    EXPECT_TRUE(logged("packages/packageList.txt holds no package entry"));
}

} // namespace
