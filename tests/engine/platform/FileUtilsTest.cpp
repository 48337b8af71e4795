/*
 * Checks file reading, the writable folder, the choice of resource root and property list loading
 * against real files on disk. Most tests use a fixture that makes a fresh temporary folder, fills
 * it through write() and restores the shared FileUtils settings afterwards, since those would
 * carry over to later tests. Environment variables are changed through a scoped helper that puts
 * the old values back. The property list test stands apart: it reads shared fixture files and
 * captures the log with a sink of its own.
 */
#include "engine/platform/FileUtils.h"
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fresh temporary folder per test; FileUtils is a singleton, so its state is put back too.
class FileUtilsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "brindlecast-files-XXXXXX").string();
        // mkdtemp() replaces the X characters in place and creates the folder, so it needs the
        // string's own buffer, and root can be set only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        m_savedSearchPaths = files()->getSearchPaths();
    }
    void TearDown() override {
        files()->setSearchPaths(m_savedSearchPaths);
        // An empty path cancels the one a test has set and brings back the default.
        files()->setWritablePath("");
        std::error_code ec;
        fs::remove_all(root, ec);
        EngineTest::TearDown();
    }

    FileUtils* files() { return FileUtils::instance(); }
    // Creates the parent folders, writes the bytes unchanged and returns the full path. The stream
    // is a temporary that closes at the end of its statement, so the content is in the file when
    // the caller reads it.
    std::string write(const std::string& relative, const std::string& bytes) {
        fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path root;

private:
    std::vector<std::string> m_savedSearchPaths;
};

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value unsets the variable, while an empty string sets it to empty. The old value is
    // copied first, because a later setenv() may invalidate the pointer that getenv() returned.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // An empty optional means that the variable did not exist before, so it is removed and not
    // left as an empty string.
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    // The pointer is kept without copying the text, so the name must outlive the object; string
    // literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST_F(FileUtilsTest, TextModeKeepsBytesAndAddsUncountedTerminator) {
    // CR LF and an inner NUL must survive: text mode is not a line-ending or C-string filter.
    const std::string bytes("a\r\nb\0c", 6);
    files()->setSearchPaths({root.string()});
    write("levels/one.txt", bytes);

    // 99 is a size that none of these reads can produce, so a call that forgot to write the size
    // would be noticed.
    size_t size = 99;
    std::vector<unsigned char> binary = files()->getFileData("levels/one.txt", false, &size);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(std::string(binary.begin(), binary.end()), bytes);

    size = 99;
    std::vector<unsigned char> text = files()->getFileData("levels/one.txt", true, &size);
    EXPECT_EQ(size, 6u);
    // Six bytes of content and one terminator. The reported size stays at 6, so a caller that
    // trusts it does not take the terminator for data.
    ASSERT_EQ(text.size(), 7u);
    EXPECT_EQ(text.back(), '\0');
    EXPECT_EQ(std::string(text.begin(), text.begin() + 6), bytes);

    EXPECT_EQ(files()->getFileData("levels/one.txt"), binary);
    EXPECT_EQ(files()->getStringFromFile("levels/one.txt"), bytes);
}

TEST_F(FileUtilsTest, MissingFileGivesNoBytesButEmptyFileStillTerminatesInTextMode) {
    write("empty.txt", "");
    fs::create_directories(root / "folder");
    for (bool text : {false, true}) {
        // A folder and an empty path must behave like an absent file: no bytes, a size of 0 and,
        // in text mode, no terminator either.
        for (const fs::path& missing : {root / "absent.txt", root / "folder", fs::path()}) {
            size_t size = 99;
            EXPECT_TRUE(files()->getFileData(missing.string(), text, &size).empty()) << missing;
            EXPECT_EQ(size, 0u) << missing;
        }
        size_t size = 99;
        std::vector<unsigned char> empty = files()->getFileData((root / "empty.txt").string(), text, &size);
        EXPECT_EQ(size, 0u);
        // In text mode an empty file gives one NUL byte and a missing file gives none, which lets
        // callers tell them apart. In binary mode both results are empty.
        EXPECT_EQ(empty, text ? std::vector<unsigned char>{'\0'} : std::vector<unsigned char>{});
    }
    EXPECT_TRUE(files()->getFileData((root / "absent.txt").string(), true, nullptr).empty());
    EXPECT_TRUE(logLines().empty()) << "callers log missing files, not FileUtils";
}

TEST_F(FileUtilsTest, WritablePathIsCreatedWithParentsAndEndsWithSlash) {
    // Neither "saves" nor "slot" exists yet, and the path is given without a trailing slash.
    files()->setWritablePath((root / "saves/slot").string());
    const std::string path = files()->getWritablePath();
    EXPECT_EQ(path, (root / "saves/slot").string() + "/");
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(FileUtilsTest, WritablePathDefaultsFollowXdgThenHome) {
    const std::string xdg = (root / "xdg").string();
    const std::string home = (root / "home").string();
    struct Case {
        const char* xdgValue;
        std::string expected;
    };
    const Case cases[] = {
        {xdg.c_str(), xdg + "/brindlecast/"},
        {"relative/data", home + "/.local/share/brindlecast/"}, // relative XDG values are ignored
        {"", home + "/.local/share/brindlecast/"},
        {nullptr, home + "/.local/share/brindlecast/"},
    };
    ScopedEnv homeEnv("HOME", home.c_str());
    // Clears any explicit path so that the defaults apply. The loop changes the variable without
    // setting the path again, so the environment has to be looked up on each call and not
    // remembered from the first.
    files()->setWritablePath("");
    for (const Case& c : cases) {
        ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);
        EXPECT_EQ(files()->getWritablePath(), c.expected) << (c.xdgValue ? c.xdgValue : "(unset)");
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(FileUtilsTest, UncreatableWritablePathIsLoggedOnceAndStillReturned) {
    // A regular file stands where a parent folder is needed, so the folder cannot be created,
    // whatever rights the test runs with.
    write("blocker", "a file where a folder should be");
    const std::string wanted = (root / "blocker/saves").string();
    files()->setWritablePath(wanted);
    EXPECT_EQ(files()->getWritablePath(), wanted + "/");
    EXPECT_EQ(files()->getWritablePath(), wanted + "/");
    // Two calls fail in the same way, but the failure is logged once.
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find(wanted), std::string::npos);
}

// Two executables are set up, one with a resources folder beside it and one without. The first
// must win over the source folder, the second falls back to it, and when neither folder exists the
// result is an empty string.
TEST_F(FileUtilsTest, ResourceRootPrefersFolderBesideExecutable) {
    const std::string installed = write("install/brindlecast", "");
    fs::create_directories(root / "install/resources");
    const std::string bare = write("bare/brindlecast", "");
    fs::create_directories(root / "source/resources");
    const std::string source = (root / "source/resources").string();

    EXPECT_EQ(FileUtils::defaultResourceRoot(installed, source), (root / "install/resources").string() + "/");
    EXPECT_EQ(FileUtils::defaultResourceRoot(bare, source), source + "/");
    // A slash already present is not doubled.
    EXPECT_EQ(FileUtils::defaultResourceRoot(bare, source + "/"), source + "/");
    EXPECT_EQ(FileUtils::defaultResourceRoot(bare, (root / "source/missing").string()), "");
    EXPECT_EQ(FileUtils::defaultResourceRoot(bare, ""), "");
}

TEST_F(FileUtilsTest, ResourceRootMakesRelativePathsAbsolute) {
    fs::create_directories(root / "tree/resources");
    fs::create_directories(root / "bin");
    // The working directory belongs to the whole process, so it is saved here and restored before
    // the checks. That also takes the process out of the temporary folder before TearDown deletes
    // it.
    const fs::path previous = fs::current_path();
    fs::current_path(root / "bin");
    // "./game" is how a launcher started from its own folder sees itself.
    const std::string fromSource = FileUtils::defaultResourceRoot("./game", "../tree/resources");
    // Making this folder between two calls with the same arguments changes the answer: the first
    // falls back to the source path, the second finds the folder beside the executable.
    fs::create_directories(root / "bin/resources");
    const std::string beside = FileUtils::defaultResourceRoot("./game", "../tree/resources");
    fs::current_path(previous);

    // The ".." is resolved as well: seen from bin, "../tree/resources" comes back as the plain
    // path to tree/resources.
    EXPECT_EQ(fromSource, (root / "tree/resources").string() + "/");
    EXPECT_EQ(beside, (root / "bin/resources").string() + "/");
}

} // namespace

namespace {

TEST(FileUtilsPropertyListTest, ReadsADictionaryAndTurnsGarbageIntoAnEmptyOne) {
    std::vector<std::string> lines;
    // The sink writes to a local vector by reference, so the previous sink has to be put back
    // before the test returns.
    engine::LogSink previous = engine::setLogSink([&](const std::string& l) { lines.push_back(l); });
    std::string dir = std::string(BRINDLECAST_SHARED_FIXTURES) + "/plist/";
    engine::PropertyList good =
        engine::FileUtils::instance()->getPropertyList(dir + "ftp-core-format2.plist");
    EXPECT_NE(good.find("frames"), nullptr);
    EXPECT_TRUE(lines.empty());
    // The image is a readable file that is not a property list. The result must still be a
    // dictionary, so callers can look up keys without checking its type, and the failure shows as
    // one log line.
    engine::PropertyList bad = engine::FileUtils::instance()->getPropertyList(dir + "ftp-core-format2.png");
    EXPECT_EQ(bad.type(), engine::PropertyList::Type::Dictionary);
    EXPECT_EQ(bad.size(), 0u);
    EXPECT_EQ(lines.size(), 1u);
    engine::setLogSink(previous);
}

} // namespace
