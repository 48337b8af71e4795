// Resources read out of a zip the test builds, laid out as the Android package keeps them
// ("assets/resources/…"), through FileUtils as the game reads them. Entry names and sizes
// come from the file, so the hostile ones are part of the fixture.
#include "engine/platform/FileUtils.h"
#include "engine/platform/ZipPackage.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <zip.h>

using engine::FileUtils;
using engine::ZipPackage;
namespace fs = std::filesystem;

namespace {

// The name is the full path inside the archive, prefix included. It is written as given, so
// unusual names reach the reader unchanged.
struct ZipEntry {
    std::string name;
    std::string bytes;
};

// Stored, not deflated, so a test can find an entry's sizes in the file and make them lie.
void writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    // libzip reports a failed open through this code, as there is no archive handle to ask yet.
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << "libzip error " << error;
    for (const ZipEntry& entry : entries) {
        // The final 0 tells libzip not to free the buffer. It does not copy the bytes either, so
        // the entries must stay alive until zip_close has read them.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        ASSERT_NE(source, nullptr);
        // On success the archive takes over the source, so it is not freed here.
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name << ": " << zip_strerror(archive);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // The file is written at this point; the calls above only queue changes. A failure to write
    // would show up here.
    ASSERT_EQ(zip_close(archive), 0);
}

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string, so
// comparisons with expected content fail instead of crashing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// FileUtils is a single instance shared by the whole process, so the fixture saves the search
// paths, installs its own state and puts things back afterwards. Every test gets a fresh zip in
// its own temporary folder, but the package itself is set by the test, which picks the prefix and
// cache folder.
class ResourcePackageTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_savedSearchPaths = files()->getSearchPaths();
        // With no search paths, a file on disk cannot answer in place of the package.
        files()->setSearchPaths({});
        zipPath = dir.path() + "game.apk";
        // Four ordinary resources, three names that must be refused (two with .. and one with a
        // backslash) and one entry outside the prefix.
        writeZip(zipPath, {{"assets/resources/UI/menu/title.txt", "title"},
                           {"assets/resources/fonts/menu.fnt", "page=menu.png"},
                           {"assets/resources/fonts/menu.png", "picture"},
                           {"assets/resources/empty.txt", ""},
                           {"assets/resources/../escape.txt", "out"},
                           {"assets/resources/a/../../escape2.txt", "out"},
                           {"assets/resources/back\\slash.txt", "out"},
                           {"classes.dex", "code"}});
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the package is dropped while its zip
        // still exists.
        files()->clearResourcePackage();
        files()->setSearchPaths(m_savedSearchPaths);
        files()->setWritablePath("");
        EngineTest::TearDown();
    }
    FileUtils* files() { return FileUtils::instance(); }

    // The path ends in a separator, which is why names are appended to it directly.
    testing_support::TempDir dir;
    std::string zipPath;

private:
    std::vector<std::string> m_savedSearchPaths;
};

TEST_F(ResourcePackageTest, ReadsEntriesBelowThePrefixByTheirResourceNames) {
    // The prefix is cut from the entry names: "assets/resources/UI/menu/title.txt" is asked for as
    // "UI/menu/title.txt".
    ASSERT_TRUE(files()->setResourcePackage(zipPath, "assets/resources/", dir.path() + "cache"));
    EXPECT_TRUE(files()->isFileExist("UI/menu/title.txt"));
    EXPECT_EQ(files()->getStringFromFile("UI/menu/title.txt"), "title");
    EXPECT_FALSE(files()->isFileExist("classes.dex")); // outside the prefix
    EXPECT_FALSE(files()->isFileExist("UI/menu/missing.txt"));

    // Text mode appends the terminator the size does not count; an empty entry still has it,
    // so "empty" stays distinguishable from "missing", as for files on disk.
    size_t size = 99;
    std::vector<unsigned char> text = files()->getFileData("UI/menu/title.txt", true, &size);
    // "title" has 5 characters, so the size is 5 while the buffer holds 6 bytes with the
    // terminator.
    EXPECT_EQ(size, 5u);
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text.back(), '\0');
    EXPECT_EQ(files()->getFileData("empty.txt", true, &size).size(), 1u);
    EXPECT_EQ(size, 0u);
    // A missing file gives a buffer without even the terminator, against one byte for the empty
    // entry.
    EXPECT_TRUE(files()->getFileData("missing.txt", true, &size).empty());
}

TEST_F(ResourcePackageTest, LoadersThatOpenPathsGetACopyAndItsNeighbours) {
    ASSERT_TRUE(files()->setResourcePackage(zipPath, "assets/resources/", dir.path() + "cache"));
    const std::string font = files()->fullPathForFilename("fonts/menu.fnt");
    // Asking for a full path turns the entry into a real file in a "package-" folder below the
    // cache. The suffix is left open, so only the start is compared.
    ASSERT_EQ(font.rfind(dir.path() + "cache/package-", 0), 0u) << font;
    EXPECT_EQ(readFile(font), "page=menu.png");
    // A font loader opens its page beside the .fnt it read: that name is the copy's folder.
    const std::string page = fs::path(font).parent_path().string() + "/menu.png";
    // The lookup also accepts an absolute path inside the copy's folder and returns it unchanged;
    // after it, the page must be readable there.
    EXPECT_EQ(files()->fullPathForFilename(page), page);
    EXPECT_EQ(readFile(page), "picture");
    // No file with a temporary .part name may remain beside the finished copies.
    for (const auto& entry : fs::directory_iterator(fs::path(page).parent_path()))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
}

TEST_F(ResourcePackageTest, FilesInTheSearchPathsComeFirst) {
    testing_support::TempDir folder;
    folder.write("UI/menu/title.txt", "patched");
    files()->setSearchPaths({folder.path()});
    // The package is set after the search path, and the folder on disk still wins.
    ASSERT_TRUE(files()->setResourcePackage(zipPath, "assets/resources/", dir.path() + "cache"));
    EXPECT_EQ(files()->getStringFromFile("UI/menu/title.txt"), "patched");
    // The full path must agree with the content read above, or a loader that opens paths would get
    // different data from one that reads bytes.
    EXPECT_EQ(files()->fullPathForFilename("UI/menu/title.txt"), folder.path() + "UI/menu/title.txt");
}

TEST_F(ResourcePackageTest, NamesThatWouldLeaveTheFolderAreNeverListed) {
    ASSERT_TRUE(files()->setResourcePackage(zipPath, "assets/resources/", dir.path() + "cache/deep"));
    for (const char* name : {"../escape.txt", "a/../../escape2.txt", "back\\slash.txt"}) {
        EXPECT_FALSE(files()->isFileExist(name)) << name;
        // The result is ignored on purpose. The call gives the copying code a chance to write
        // something, and the checks below look for files outside the folder.
        files()->fullPathForFilename(name);
    }
    EXPECT_FALSE(fs::exists(dir.path() + "cache/escape.txt"));
    EXPECT_FALSE(fs::exists(dir.path() + "escape2.txt"));
    // The skipped entries are reported in one summary line; 3 is the two names with .. and the one
    // with a backslash.
    EXPECT_TRUE(std::any_of(logLines().begin(), logLines().end(), [](const std::string& l) {
        return l.find("skipped 3 entries") != std::string::npos;
    }));

    struct NameCase {
        const char* name;
        bool safe;
    };
    // Names are judged part by part between slashes. Empty parts, . and .. are refused, so "a//b"
    // and "a/" fail, and "a/../b" fails even though it would stay inside the folder. "..." is an
    // ordinary name because only the exact parts count.
    const NameCase cases[] = {{"UI/menu/play.png", true}, {"a", true},     {"", false},
                              {"/etc/passwd", false},     {"../x", false}, {"a/../b", false},
                              {"a/./b", false},           {"a//b", false}, {"a/", false},
                              {"a\\..\\b", false},        {"..", false},   {"...", true}};
    for (const NameCase& c : cases) EXPECT_EQ(ZipPackage::isSafeEntryName(c.name), c.safe) << c.name;
    // The explicit length of 3 keeps the zero byte in the string; without it the name would be
    // just "a" and pass.
    EXPECT_FALSE(ZipPackage::isSafeEntryName(std::string("a\0b", 3)));
}

TEST_F(ResourcePackageTest, AnEntryClaimingAnAbsurdSizeIsNotRead) {
    // Rewrite the size the central directory claims for the one entry to 3 GiB.
    const std::string path = dir.path() + "lying.zip";
    writeZip(path, {{"big.bin", "small"}});
    std::string bytes = readFile(path);
    // This signature starts a central directory record. The archive has one entry, so the first
    // match is the right one.
    const size_t central = bytes.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    // 3 * 1024 * 1024 * 1024 is 3221225472, which still fits in 32 bits; the unsigned suffixes
    // keep the multiplication from overflowing int.
    const std::uint32_t claimed = 3u * 1024u * 1024u * 1024u;
    std::memcpy(&bytes[central + 24], &claimed, 4); // uncompressed size, little-endian here
    // The temporary stream closes at the end of this statement, so the changed bytes are on disk
    // before the zip is opened below.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    // With an empty prefix the entries keep their full names.
    auto package = ZipPackage::open(path, "");
    ASSERT_TRUE(package);
    // The entry is still listed; the claimed size is checked when it is read, and the refusal is
    // an empty optional rather than an empty buffer.
    EXPECT_TRUE(package->contains("big.bin"));
    EXPECT_FALSE(package->read("big.bin").has_value());
    EXPECT_TRUE(std::any_of(logLines().begin(), logLines().end(), [](const std::string& l) {
        return l.find("claims 3221225472 bytes") != std::string::npos;
    }));
}

TEST_F(ResourcePackageTest, AMissingOrDamagedZipIsRefused) {
    EXPECT_FALSE(
        files()->setResourcePackage(dir.path() + "none.apk", "assets/resources/", dir.path() + "cache"));
    // The file exists but is no archive, which is a different failure from the missing one above.
    const std::string notZip = dir.write("not.apk", "this is no zip file at all");
    EXPECT_FALSE(files()->setResourcePackage(notZip, "assets/resources/", dir.path() + "cache"));
    // After the two failures no package is left in place, so lookups find nothing.
    EXPECT_FALSE(files()->hasResourcePackage());
    EXPECT_FALSE(files()->isFileExist("UI/menu/title.txt"));
}

TEST_F(ResourcePackageTest, CopiesOfAnOlderPackageAreRemoved) {
    const std::string cache = dir.path() + "cache/";
    // Looks like a copy left by another package. Setting the package removes it, so cleaning
    // happens without a separate call.
    fs::create_directories(cache + "package-1-1/UI");
    fs::create_directories(cache + "saves");
    ASSERT_TRUE(files()->setResourcePackage(zipPath, "assets/resources/", cache));
    EXPECT_FALSE(fs::exists(cache + "package-1-1"));
    EXPECT_TRUE(fs::exists(cache + "saves")); // not ours
}

} // namespace
