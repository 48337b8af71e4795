/*
 * Drives the package loader from its text list to the sprites it hands out. The tests that go
 * through the singleton write the list and frame files first, because the first call to instance()
 * reads them and fills two global tables, packages and the name-sorted listDatas. Later requests
 * look a frame up in listDatas, follow its record to the owning package and load that package into
 * the engine's frame and texture caches if needed. The removal calls undo this by frame name,
 * folder, level or altogether. Parsing, list insertion and search are also called directly,
 * without any files.
 */
#include "media/resourcePackage.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "game/support/GameResourceTest.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

namespace {

using testing_support::GameResourceTest;

// The helpers are static where they only read the global package table, so they show whatever the
// last build left there and not a copy belonging to the test.
class resourcePackageTest : public GameResourceTest {
protected:
    void writeList(const std::string& text) { resources.write("packages/packageList.txt", text); }
    // Names come in table order, so comparing the whole vector checks the order of the list's
    // entries as well as which of them were taken.
    static std::vector<std::string> packageNames() {
        std::vector<std::string> names;
        for (SPackageDatas* p : packages) names.push_back(p->name);
        return names;
    }
    // Compares names exactly and gives null when none matches. The tests use the result without
    // checking it, so ask only for a package that the list has already built.
    static SPackageDatas* package(const std::string& name) {
        for (SPackageDatas* p : packages)
            if (p->name == name) return p;
        return nullptr;
    }
};

// A token needs all three parts, each closed by its semicolon, and must begin with the file key
// itself: a leading x is enough to reject it. The name may not be empty, while an empty folder
// passes.
TEST_F(resourcePackageTest, PackageTokensParseOrAreRejectedWithAReason) {
    struct Case {
        std::string token;
        bool ok;
        const char* name;
        const char* folder;
        bool preload;
    };
    const std::string longFolder(300, 'f'); // longer than any fixed-size token buffer
    // The folder column holds bare pointers, and one row points into longFolder, so that string
    // has to outlive this table. For the number, 12x reads as 12 and turns preload on, while a
    // missing number reads as 0 and leaves it off.
    const Case cases[] = {
        {"file=\"enemys\";folder=\"enemys\";preload=1;", true, "enemys", "enemys", true},
        {"file=\"ui\";folder=\"UI/menu\";preload=0;", true, "ui", "UI/menu", false},
        // The keys are only counted, never compared; the number follows C's leading-digit rule.
        {"file=\"a\";FOLDER=\"b\";PRELOAD=12x;", true, "a", "b", true},
        {"file=\"a\";folder=\"\";preload=;", true, "a", "", false},
        {"file=\"big\";folder=\"" + longFolder + "\";preload=1;", true, "big", longFolder.c_str(), true},
        {"xfile=\"a\";folder=\"b\";preload=1;", false, "", "", false},
        {"file=\"a\"", false, "", "", false},
        {"file=\"\";folder=\"b\";preload=1;", false, "", "", false},
        {"file=\"a\";folder=\"b\"", false, "", "", false},
        {"file=\"a\";folder=\"b\";pre", false, "", "", false},
        {"file=\"a\";folder=\"b\";preload=1", false, "", "", false},
        {"file=\"a\";fo", false, "", "", false},
    };
    for (const Case& c : cases) {
        // Both outputs are made anew for each row, so a reason or a field left by an earlier token
        // can't make a later one pass.
        SPackageDatas parsed;
        std::string problem;
        bool ok = parsePackageToken(c.token, parsed, problem);
        EXPECT_EQ(ok, c.ok) << c.token;
        // A rejected token must leave a reason, since the loader logs the entries it skips. What
        // was parsed before the failure is not looked at.
        if (!ok) {
            EXPECT_FALSE(problem.empty()) << c.token;
            continue;
        }
        EXPECT_EQ(parsed.name, c.name);
        EXPECT_EQ(parsed.folder, c.folder);
        EXPECT_EQ(parsed.preload, c.preload) << c.token;
        // Parsing describes a package but loads nothing, so even a preload entry starts out as not
        // cached.
        EXPECT_FALSE(parsed.cached);
    }
}

TEST_F(resourcePackageTest, FrameValuesReadLikeTheCLibrary) {
    struct Case {
        const char* text;
        float x, y, w, h;
    };
    // Numbers are cut to whole ones before they become floats, so 2.9 gives 2. One that is
    // missing, or not closed as in the row ending with {3, gives 0. Eleven nines don't fit an int
    // and stop at its maximum, 2147483647.
    const Case cases[] = {
        {"{{2,4},{30,40}}", 2, 4, 30, 40},  {"{{2.9,-4},{30.5,40}}", 2, -4, 30, 40}, // fractions are dropped
        {"{ {1, 2}, {3, 4} }", 1, 2, 3, 4}, {"{{1,2}}", 1, 2, 0, 0},
        {"{{1,2},{3", 1, 2, 0, 0},          {"", 0, 0, 0, 0},
        {"nonsense", 0, 0, 0, 0},           {"{{99999999999,1},{2,3}}", 2147483647.0f, 1, 2, 3},
    };
    for (const Case& c : cases) {
        // Starts from -1 because many rows expect 0: an output the conversion never wrote would
        // otherwise pass for a parsed zero.
        float x = -1, y = -1, w = -1, h = -1;
        convertStrTo4Int(c.text, &x, &y, &w, &h);
        EXPECT_EQ(x, c.x) << c.text;
        EXPECT_EQ(y, c.y) << c.text;
        EXPECT_EQ(w, c.w) << c.text;
        EXPECT_EQ(h, c.h) << c.text;
    }
    float a = -1, b = -1;
    convertStrTo2Int("{-1,0}", &a, &b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 0);
    // Only the part after the last slash is kept. Without a slash the whole name comes back, and a
    // name ending in one gives an empty string.
    EXPECT_EQ(splitName("enemys/batzombieDie__000.png"), "batzombieDie__000.png");
    EXPECT_EQ(splitName("a/b/c.png"), "c.png");
    EXPECT_EQ(splitName("plain.png"), "plain.png");
    EXPECT_EQ(splitName("folder/"), "");
}

TEST_F(resourcePackageTest, TheSearchFindsEveryNameAmongDuplicatesAtEverySize) {
    // Names with many duplicates, inserted out of order; sizes 0..40 cover the end checks and
    // every way the halving can fall.
    const char* pool[] = {"a.png", "b.png", "b.png", "c.png", "c.png", "c.png", "d.png", "e.png", "e.png"};
    // Records keep the addresses of these packages, so the vector is sized once and never grows.
    // 64 covers the largest index used, 39.
    std::vector<SPackageDatas> owners(64);
    for (size_t size = 0; size <= 40; ++size) {
        // Empties the list before the next size; otherwise the records of the previous round would
        // still be in it and the size under test would be wrong.
        resourcePackage::close();
        // Steps of 5 through nine names reach each one once in nine inserts, in the order a, c, b,
        // d, b, e, c, e, c. Inserts thus land at the front, in the middle and at the end, and
        // duplicates arrive apart from each other.
        for (size_t i = 0; i < size; ++i)
            insertIntoList(new SImagePackageData{pool[(i * 5) % 9], {}, &owners[i]});
        // The comparison is strict, so equal neighbours count as sorted. It compares bytes as
        // strcmp does, the order the search must agree with when it halves the range.
        ASSERT_TRUE(std::is_sorted(listDatas.begin(), listDatas.end(), [](auto* l, auto* r) {
            return std::strcmp(l->name.c_str(), r->name.c_str()) < 0;
        }));
        for (const char* name : pool) {
            // A plain scan gives the expected answer independently of the halving search. At small
            // sizes some pool names have not been inserted yet and must give -1.
            bool present =
                std::any_of(listDatas.begin(), listDatas.end(), [&](auto* d) { return d->name == name; });
            int index = getIndexFromSearchDataList(name);
            if (!present) {
                EXPECT_EQ(index, -1) << name << " size " << size;
                continue;
            }
            ASSERT_GE(index, 0) << name << " size " << size;
            // With duplicates the search may stop at any of the equal records, so the name at the
            // index is checked and not the index itself.
            EXPECT_EQ(listDatas[index]->name, name);
        }
        // Names that miss in different places: 0.png sorts before a.png, bb.png falls between
        // b.png and c.png, and z.png lies past the end.
        for (const char* absent : {"", "0.png", "bb.png", "z.png"})
            EXPECT_EQ(getIndexFromSearchDataList(absent), -1) << absent << " size " << size;
    }
    // Equal names keep their insertion order: each goes after those already there.
    resourcePackage::close();
    insertIntoList(new SImagePackageData{"x.png", {}, &owners[0]});
    insertIntoList(new SImagePackageData{"x.png", {}, &owners[1]});
    insertIntoList(new SImagePackageData{"a.png", {}, &owners[2]});
    ASSERT_EQ(listDatas.size(), 3u);
    // a.png came last but sorts first, which moves the two x.png records to places 1 and 2, still
    // in the order they were inserted.
    EXPECT_EQ(listDatas[1]->package, &owners[0]);
    EXPECT_EQ(listDatas[2]->package, &owners[1]);
    // The records point at this test's packages, which go with it: drop them first.
    for (SImagePackageData* data : listDatas) delete data;
    // The pointers are dangling after the deletes, so they must leave the global list before
    // anything else walks it.
    listDatas.clear();
}

TEST_F(resourcePackageTest, TheListIsCopiedAndItsTokensBuildTheTables) {
    writePackage("towers", {{"arrow__001.png", "{{50,0},{40,40}}"}, {"arrow__000.png", "{{0,0},{40,40}}"}});
    writePackage("menu", {{"play.png", "{{0,50},{60,20}}"}});
    // A token far longer than 224 characters is read whole.
    const std::string longFolder = "towers/" + std::string(400, 'd');
    // Four lines for four outcomes: a very long folder, a key with stray text before it, an entry
    // without its preload part, and a line with no file key at all. Only the first two become
    // packages.
    const std::string list = "file=\"towers\";folder=\"" + longFolder +
                             "\";preload=0;\n"
                             "x  file=\"menu\";folder=\"UI/menu\";preload=1;\n"
                             "file=\"broken\";folder=\"oops\"\n"
                             "comment without-key\n";
    writeList(list);

    resourcePackage::instance();
    EXPECT_EQ(packageNames(), (std::vector<std::string>{"towers", "menu"}));
    EXPECT_EQ(package("towers")->folder, longFolder);
    // The copy in the documents folder is the list as written, rejected entries and comment
    // included, not something rebuilt from the tables.
    EXPECT_EQ(documents.read("package.txt"), list);
    EXPECT_TRUE(logged("skipped the package entry file=\"broken\""));
    EXPECT_TRUE(logged("preload texture: packages/menu.png"));
    EXPECT_TRUE(logged("preload plist: packages/menu.plist"));
    // Preloaded frames are in the engine, but the package counts as cached only once asked for.
    EXPECT_NE(engine::SpriteFrameCache::instance()->spriteFrameByName("play.png"), nullptr);
    EXPECT_FALSE(package("menu")->cached);

    // One list holds the frames of both packages, sorted by name and not by package. The frames of
    // arrow were given with 001 first and come out with 000 first.
    ASSERT_EQ(listDatas.size(), 3u);
    EXPECT_EQ(listDatas[0]->name, "arrow__000.png");
    EXPECT_EQ(listDatas[1]->name, "arrow__001.png");
    EXPECT_EQ(listDatas[2]->name, "play.png");
    SImagePackageData* arrow = resourcePackage::instance()->getImagePackageData("towers/arrow__001.png");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->frame.origin.x, 50);
    EXPECT_EQ(arrow->frame.size.height, 40);
    EXPECT_EQ(arrow->package, package("towers"));
    // The folder in a request plays no part in the lookup: only the file name is searched, and the
    // record found tells which package it belongs to.
    EXPECT_EQ(getPackageData("anything/play.png"), package("menu"));
    EXPECT_EQ(resourcePackage::instance()->getImagePackageData("towers/missing.png"), nullptr);
    EXPECT_EQ(resourcePackage::instance()->getSpriteFromPackage("towers/missing.png"), nullptr);
}

TEST_F(resourcePackageTest, FramesLoadOnTheFirstRequestAndDropByNameFolderOrClear) {
    writePackage("menu", {{"play.png", "{{0,50},{60,20}}"}});
    writePackage("hud", {{"heart.png", "{{0,0},{10,10}}"}});
    writePackage("zombies", {{"walk.png", "{{0,0},{30,30}}"}});
    // Entries may share a line, parted by spaces. None is marked for preload, so the engine holds
    // no frame until a sprite is asked for.
    writeList("file=\"menu\";folder=\"UI/menu\";preload=0; file=\"hud\";folder=\"gameUI\";preload=0; "
              "file=\"zombies\";folder=\"enemys\";preload=0;");
    resourcePackage* cache = resourcePackage::instance();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::instance();
    EXPECT_EQ(frames->spriteFrameByName("play.png"), nullptr);

    engine::Sprite* play = cache->getSpriteFromPackage("UI/menu/play.png");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->getTexture(), nullptr);
    EXPECT_EQ(play->getContentSize(), engine::Size(60, 20));
    EXPECT_TRUE(package("menu")->cached);
    EXPECT_TRUE(logged("import cache : packages/menu.plist"));
    // The log is emptied so that the next check sees only what the second request writes.
    clearLog();
    cache->getSpriteFromPackage("UI/menu/play.png");
    EXPECT_FALSE(logged("import cache")) << "a cached package is not loaded again";

    // Removing by frame name takes the frame out of the engine and clears the package's cached
    // flag. The tables stay, which is why the same name can be requested again below.
    cache->removeSpriteFromPackage("UI/menu/play.png");
    EXPECT_EQ(frames->spriteFrameByName("play.png"), nullptr);
    EXPECT_FALSE(package("menu")->cached);
    EXPECT_TRUE(logged("Empty member remove cached : packages/menu.plist"));
    clearLog();
    cache->removeSpriteFromPackage("UI/menu/play.png"); // not cached: nothing to say
    EXPECT_TRUE(logLines().empty());

    for (const char* name : {"UI/menu/play.png", "gameUI/heart.png", "enemys/walk.png"})
        ASSERT_NE(cache->getSpriteFromPackage(name)->getTexture(), nullptr) << name;
    // The folder text matches anywhere in a package's folder: UI hits both UI/menu and gameUI, but
    // not enemys. A short text can therefore drop more than one package.
    cache->removeSpriteFromPackageByFolder("UI");
    EXPECT_EQ(frames->spriteFrameByName("play.png"), nullptr);
    EXPECT_EQ(frames->spriteFrameByName("heart.png"), nullptr);
    EXPECT_NE(frames->spriteFrameByName("walk.png"), nullptr);
    EXPECT_FALSE(package("menu")->cached);
    EXPECT_FALSE(package("hud")->cached);
    EXPECT_TRUE(package("zombies")->cached);
    EXPECT_TRUE(logged("folder remove cached gameUI: packages/hud.plist"));

    // Unlike the removals above, this also empties both tables, so no package or frame record can
    // be found afterwards.
    cache->clear();
    EXPECT_EQ(frames->spriteFrameByName("walk.png"), nullptr);
    EXPECT_TRUE(packages.empty());
    EXPECT_TRUE(listDatas.empty());
}

// The menus hold only the pages marked for preload; a level's come one a call on the loading
// screen and go on the way back, while a sprite still on screen keeps drawing from its page.
TEST_F(resourcePackageTest, ALevelsPackagesLoadOneACallAndGoWhileADrawnSpriteKeepsItsPage) {
    writePackage("menu", {{"play.png", "{{0,50},{60,20}}"}});
    writePackage("enemys", {{"walk__000.png", "{{0,0},{20,30}}"}});
    writePackage("towers", {{"arrow__000.png", "{{0,0},{50,40}}"}});
    writeList("file=\"menu\";folder=\"UI/menu\";preload=1;\nfile=\"enemys\";folder=\"enemys\";preload=0;\n"
              "file=\"towers\";folder=\"towers\";preload=0;\n");
    resourcePackage* cache = resourcePackage::instance();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::instance();
    engine::TextureCache* textures = engine::TextureCache::instance();
    EXPECT_NE(frames->spriteFrameByName("play.png"), nullptr);
    EXPECT_EQ(frames->spriteFrameByName("walk__000.png"), nullptr) << "a level's page waits for the level";

    // The loading screen's walker asks for its page first; the rest follow one a call.
    engine::RefPtr<engine::Sprite> walker(cache->getSpriteFromPackage("enemys/walk__000.png"));
    ASSERT_NE(walker->getTexture(), nullptr);
    clearLog();
    // The menu page was preloaded and the walker brought in enemys, so towers is the one package
    // left. The first call loads it and returns true, and the second has nothing to do and returns
    // false.
    EXPECT_TRUE(cache->decodeNextLevelPackage());
    EXPECT_TRUE(logged("decoded for the level: packages/towers.plist"));
    EXPECT_FALSE(logged("enemys")) << "a page asked for already is not read again";
    EXPECT_NE(frames->spriteFrameByName("arrow__000.png"), nullptr);
    EXPECT_FALSE(cache->decodeNextLevelPackage());

    engine::Texture2D* page = walker->getTexture();
    // Counted before the release, since two textures must leave the cache, those of enemys and
    // towers. The walker's page leaves it too, yet lives on through the sprite's own reference.
    const size_t texturesBefore = textures->size();
    cache->releaseLevelPackages();
    EXPECT_EQ(frames->spriteFrameByName("walk__000.png"), nullptr);
    EXPECT_EQ(frames->spriteFrameByName("arrow__000.png"), nullptr);
    EXPECT_NE(frames->spriteFrameByName("play.png"), nullptr) << "the menus' page stays";
    EXPECT_FALSE(package("enemys")->cached);
    EXPECT_EQ(textures->size(), texturesBefore - 2);
    EXPECT_EQ(walker->getTexture(), page);
    EXPECT_EQ(page->getPixelsWide(), walker->getTexture()->getPixelsWide()) << "still alive under the sprite";

    // Back in a level, the page is read again: the old sprite keeps the old one.
    engine::Sprite* again = cache->getSpriteFromPackage("enemys/walk__000.png");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->getTexture(), nullptr);
    EXPECT_TRUE(package("enemys")->cached);
}

// A package whose page is missing is said once, not on every frame of the loading screen.
TEST_F(resourcePackageTest, AnUnreadableLevelPackageIsTriedOnce) {
    writeList("file=\"ghost\";folder=\"ghost\";preload=0;");
    resourcePackage* cache = resourcePackage::instance();
    // True means that a package was tried, not that it loaded: this one has no files. The second
    // call must give false, or a loading loop waiting for that answer would never end.
    EXPECT_TRUE(cache->decodeNextLevelPackage());
    EXPECT_FALSE(cache->decodeNextLevelPackage());
}

TEST_F(resourcePackageTest, AFramePurgedFromTheEngineIsLoadedAgain) {
    writePackage("menu", {{"play.png", "{{0,50},{60,20}}"}});
    writeList("file=\"menu\";folder=\"UI/menu\";preload=0;");
    resourcePackage::instance()->getSpriteFromPackage("UI/menu/play.png");
    // Empties the engine's cache directly, without telling the package cache. A request that went
    // by the package's cached flag alone would then come back without a frame.
    engine::SpriteFrameCache::instance()->removeSpriteFrames();
    engine::Sprite* again = resourcePackage::instance()->getSpriteFromPackage("UI/menu/play.png");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->getTexture(), nullptr);
}

TEST_F(resourcePackageTest, AMissingListGivesEmptyTablesAndWritesNoCopy) {
    resourcePackage::instance();
    EXPECT_TRUE(packages.empty());
    EXPECT_TRUE(logged("can not open file packages/packageList.txt"));
    EXPECT_FALSE(std::filesystem::exists(documents.path() + "package.txt"));
}

TEST_F(resourcePackageTest, AnUnwritableCopyStillBuildsFromThePackagedList) {
    writePackage("menu", {{"play.png", "{{0,50},{60,20}}"}});
    writeList("file=\"menu\";folder=\"UI/menu\";preload=0;");
    // A folder standing where the copy should go makes opening that path for writing fail. The
    // tables must still be filled, so they can't depend on the copy.
    std::filesystem::create_directories(documents.path() + "package.txt");
    resourcePackage::instance();
    EXPECT_EQ(packageNames(), std::vector<std::string>{"menu"});
    EXPECT_TRUE(logged("can not write " + documents.path() + "package.txt"));
}

TEST_F(resourcePackageTest, ThirdPartyFrameListsAsPackages) {
    // Real packer output: format 2 with `frame`, format 3 with `textureRect` (one without its
    // picture), and a broken list whose frames are bare strings.
    copySharedFixture("plist/ftp-core-format2.plist", "packages/ftp.plist");
    copySharedFixture("plist/ftp-core-format2.png", "packages/ftp-core-format2.png");
    copySharedFixture("plist/tp-format3-multipack.plist", "packages/multipack.plist");
    copySharedFixture("plist/tp-format3-multipack.png", "packages/tp-format3-multipack.png");
    copySharedFixture("plist/texturepacker-format3-24frames.plist", "packages/tp24.plist");
    copySharedFixture("plist/spritesheetjs-malformed-format2.plist", "packages/broken.plist");
    writeList("file=\"ftp\";folder=\"a\";preload=0;\nfile=\"multipack\";folder=\"b\";preload=0;\n"
              "file=\"tp24\";folder=\"c\";preload=0;\nfile=\"broken\";folder=\"d\";preload=0;\n"
              "file=\"absent\";folder=\"e\";preload=0;\n");
    resourcePackage::instance();
    // A list entry makes a package even if its frame file is broken or absent; those two are in
    // the table but add no frames.
    ASSERT_EQ(packages.size(), 5u);

    // Counts records by owner. A package without records gets no key at all, so the map must hold
    // just three entries, 39 frames together.
    std::map<std::string, int> perPackage;
    for (SImagePackageData* d : listDatas) ++perPackage[d->package->name];
    EXPECT_EQ(perPackage, (std::map<std::string, int>{{"ftp", 10}, {"multipack", 5}, {"tp24", 24}}));
    EXPECT_TRUE(logged("broken.plist: 55 frame entries without a frame rectangle skipped"));
    EXPECT_TRUE(logged("package absent has no frame file packages/absent.plist"));

    struct Expected {
        const char* package;
        const char* key;
        engine::Rect rect;
    };
    const Expected expected[] = {
        {"ftp", "11.png", {1, 1, 128, 128}},
        {"multipack", "24.png", {1, 1, 108, 108}},
        {"tp24", "1.png", {361, 67, 32, 32}},
    };
    for (const Expected& e : expected) {
        // Searches by name and owner together, because the lookup by name alone may return another
        // package's frame of the same name.
        auto found = std::find_if(listDatas.begin(), listDatas.end(),
                                  [&](auto* d) { return d->name == e.key && d->package->name == e.package; });
        ASSERT_NE(found, listDatas.end()) << e.package << " " << e.key;
        EXPECT_EQ((*found)->frame, e.rect) << e.package << " " << e.key;
    }

    // "24.png" is in three packages: every folder finds one record, and its sprite comes from
    // the one engine frame of that key.
    SImagePackageData* any24 = getImageData("x/24.png");
    // Only the name of the record is checked, since which of the three packages supplies it is
    // left open.
    ASSERT_NE(any24, nullptr);
    EXPECT_EQ(getImageData("y/24.png"), any24);
    EXPECT_EQ(any24->name, "24.png");

    EXPECT_NE(resourcePackage::instance()->getSpriteFromPackage("a/11.png"), nullptr);
}

TEST_F(resourcePackageTest, TwoFoldersWithTheSameFileNameShareOneFrame) {
    writePackage("enemys", {{"shadow.png", "{{0,0},{20,10}}"}});
    writePackage("towers", {{"shadow.png", "{{0,100},{40,12}}"}});
    writeList("file=\"enemys\";folder=\"enemys\";preload=0; file=\"towers\";folder=\"towers\";preload=0;");
    // Whichever of the two records the search finds, 20 by 10 or 40 by 12, must serve both
    // folders. The sprites are compared with that record, so the test doesn't settle which one
    // wins.
    SImagePackageData* fromEnemys = resourcePackage::instance()->getImagePackageData("enemys/shadow.png");
    ASSERT_NE(fromEnemys, nullptr);
    EXPECT_EQ(resourcePackage::instance()->getImagePackageData("towers/shadow.png"), fromEnemys);
    engine::Sprite* a = resourcePackage::instance()->getSpriteFromPackage("enemys/shadow.png");
    engine::Sprite* b = resourcePackage::instance()->getSpriteFromPackage("towers/shadow.png");
    ASSERT_NE(a->getTexture(), nullptr);
    EXPECT_EQ(a->getTextureRect(), b->getTextureRect());
    EXPECT_EQ(a->getTextureRect().size, fromEnemys->frame.size);
}

} // namespace
