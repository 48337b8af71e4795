/*
 * Drives the achievement counters from hand-written documents and checks three results: the counts
 * in memory, the completions reported, and what reaches the disk. A test writes achievements.xml
 * first, because getting the centre loads it into the shared achievements list; it then reports
 * events and compares. The call backs capture nothing, so they reach their results through globals
 * and statics. A write is detected by replacing the document with a marker text and looking
 * whether it is still there.
 */
#include "game/progress/ProgressFixture.h"
#include "support/FileSizeLimit.h"

#include "engine/scene/Scene.h"
#include "program/GameApplication.h"

#include <climits>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using testing_support::ProgressTest;

// Outlives each fixture, so SetUp has to empty it; otherwise names completed in one test would
// show up in the next.
std::vector<std::string> g_completed;

class AchievementsCenterTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        g_completed.clear();
    }
    AchievementsCenter* centre() { return AchievementsCenter::instance(); }
    // Getting the centre may load the document, so write achievements.xml before calling this.
    void listen() {
        centre()->registerCallBackFunction(
            [](SAchievementData* record) { g_completed.push_back(record->name); });
    }
    // The texts go into the XML unescaped, so names must not contain quotes or markup characters.
    static std::string record(const char* name, const char* target, int value, int count = 0) {
        return std::string("<node name=\"") + name + "\" target=\"" + target + "\" value=\"" +
               std::to_string(value) + "\" count=\"" + std::to_string(count) + "\"/>\n";
    }
    // Reports the kills one by one, so that a goal of 10 is met at exactly the tenth report and
    // not overshot by a single large one.
    void kill(int times) {
        for (int i = 0; i < times; ++i) centre()->registerAchievements(TARGET_KILL_ZOMBIE, 1);
    }
    // Writes are counted by overwriting the document with a mark the centre never writes.
    static constexpr const char* kUnwritten = "not written since";
    // Load the centre before marking: the marker is no XML, and a centre opened afterwards would
    // read it as its document.
    void markUnwritten() const { dir.write("achievements.xml", kUnwritten); }
    bool writtenSinceMark() const { return dir.read("achievements.xml") != kUnwritten; }
};

TEST_F(AchievementsCenterTest, LoadsEveryRecordWithItsPosition) {
    writeDocument("achievements.xml", record("Butcher", "TARGET_KILL_ZOMBIE", 10, 3) +
                                          "<achievement name=\"Rater\" target=\"TARGET_RATEUS\"/>\n" +
                                          record("Odd", "TARGET_NOTHING", 5, 2) +
                                          record("Miser", "TARGET_COIN_USED", 500));
    // Called only for its side effect, the loading of the list.
    centre();
    ASSERT_EQ(achievements.size(), 4u);
    const SAchievementData& butcher = *achievements[0];
    EXPECT_EQ(butcher.target, TARGET_KILL_ZOMBIE);
    EXPECT_EQ(butcher.value, 10);
    EXPECT_EQ(butcher.count, 3);
    EXPECT_EQ(butcher.name, "Butcher");
    EXPECT_EQ(achievements[1]->target, TARGET_RATEUS); // the element name is free
    EXPECT_EQ(achievements[1]->value, 0);
    EXPECT_EQ(achievements[1]->count, 0);
    // Positions follow the document order, and the record with the unknown target keeps its slot,
    // so Miser is still at 3.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(achievements[i]->position, i);
    EXPECT_TRUE(logContains("names no known target \"TARGET_NOTHING\""));
    // Each target number must survive the way to its name and back, since the document stores the
    // name.
    for (int t = 0; t < kAchievementsTargetCount; ++t)
        EXPECT_EQ(achievementsTargetFromName(achievementsTargetName(t)), t);
}

// Ten kills bring both goals to 10 and complete the first; 90 more bring Hundred to 100 while Ten
// stays at 10. The gem goal between them must not move.
TEST_F(AchievementsCenterTest, TwoKillGoalsCountTogetherAndCompleteInTurn) {
    writeDocument("achievements.xml", record("Ten", "TARGET_KILL_ZOMBIE", 10) +
                                          record("Saver", "TARGET_GEM_USED", 5) +
                                          record("Hundred", "TARGET_KILL_ZOMBIE", 100));
    listen();
    kill(10);
    EXPECT_EQ(g_completed, std::vector<std::string>{"Ten"});
    kill(90);
    EXPECT_EQ(g_completed, (std::vector<std::string>{"Ten", "Hundred"}));
    EXPECT_EQ(achievements[0]->count, 10);
    EXPECT_EQ(achievements[1]->count, 0);
    EXPECT_EQ(achievements[2]->count, 100);
    // The 101st kill finds both goals complete, so it neither counts nor reports again.
    kill(1);
    EXPECT_EQ(achievements[2]->count, 100);
    EXPECT_EQ(g_completed.size(), 2u);
}

TEST_F(AchievementsCenterTest, CountingWaitsForAFlushButACompletionSavesAtOnce) {
    writeDocument("achievements.xml",
                  record("Ten", "TARGET_KILL_ZOMBIE", 10) + record("Thousand", "TARGET_KILL_ZOMBIE", 1000));
    listen();
    markUnwritten();
    std::vector<int> writtenAtKill;
    std::string completionSave;
    // Looks at the disk after each kill. Only the tenth, which completes Ten, may write; Thousand
    // merely counts.
    for (int k = 1; k <= 100; ++k) {
        kill(1);
        if (!writtenSinceMark()) continue;
        writtenAtKill.push_back(k);
        completionSave = dir.read("achievements.xml");
        // Marks again after a detected write, or each later kill would seem to have written too.
        markUnwritten();
    }
    EXPECT_EQ(writtenAtKill, std::vector<int>{10});
    EXPECT_EQ(g_completed, std::vector<std::string>{"Ten"});
    EXPECT_NE(completionSave.find("name=\"Ten\" target=\"TARGET_KILL_ZOMBIE\" value=\"10\" count=\"10\""),
              std::string::npos);
    // The save at kill 10 held Thousand at 10, so the 90 kills since then are in memory only.
    EXPECT_TRUE(centre()->hasUnsavedProgress());

    centre()->flush();
    EXPECT_NE(dir.read("achievements.xml")
                  .find("name=\"Thousand\" target=\"TARGET_KILL_ZOMBIE\" value=\"1000\" count=\"100\""),
              std::string::npos);
    EXPECT_FALSE(centre()->hasUnsavedProgress());
    markUnwritten();
    centre()->flush(); // nothing counted since: no write
    EXPECT_FALSE(writtenSinceMark());
}

TEST_F(AchievementsCenterTest, NothingCountedIsLostOnAnyWayToTheDisk) {
    GameApplication application;
    application.applicationDidFinishLaunching();
    frames(1);
    // Checked through existing(), because instance() would create the very centre that must not be
    // there.
    EXPECT_EQ(AchievementsCenter::existing(), nullptr) << "the frame's flush created the centre";

    const float kSecond = AchievementsCenter::kCountingSaveSeconds;
    struct Case {
        const char* way;
        std::function<void()> trigger;
    };
    // Each way has to bring the count from 7 to 7 + 25 = 32 on disk without an explicit flush by
    // the test.
    const Case cases[] = {
        {"a frame that replaces the scene",
         [&] {
             director()->replaceScene(engine::Scene::create());
             frames(1, kSecond);
         }},
        {"going to the background", [&] { application.applicationDidEnterBackground(); }},
        {"closing the centre", [] { AchievementsCenter::close(); }},
        {"a frame after a failed write",
         [&] {
             {
                 // A full disk fails every write until there is room again.
                 testing_support::FileSizeLimit full(10);
                 frames(1, kSecond);
             }
             // The failed write must leave the progress marked as unsaved, or the next frame would
             // have nothing to try again.
             EXPECT_TRUE(AchievementsCenter::existing()->hasUnsavedProgress());
             EXPECT_FALSE(writtenSinceMark());
             frames(1, kSecond); // tried again a second later
         }},
        {"a frame after the director was purged",
         [&] {
             director()->purge();
             application.applicationWillEnterForeground();
             frames(1, kSecond);
         }},
    };
    for (const Case& c : cases) {
        // Closing can itself write progress, so it comes before the new document; the other way
        // round it could overwrite it.
        AchievementsCenter::close();
        writeDocument("achievements.xml", record("Thousand", "TARGET_KILL_ZOMBIE", 1000, 7));
        centre();
        markUnwritten();
        kill(25);
        // Counting is written once a second, not every frame: a save waits for the disk.
        frames(1);
        EXPECT_FALSE(writtenSinceMark()) << c.way;
        c.trigger();
        EXPECT_NE(dir.read("achievements.xml").find("count=\"32\""), std::string::npos) << c.way;
        // Sets the director going again for the next case, whichever way this one left it.
        director()->startAnimation();
    }
}

// Medic goes from 8 to 13, past its goal of 10, and completes; the second report of 5 then changes
// nothing. Big stands one below INT_MAX, so adding INT_MAX must clamp to the goal instead of
// overflowing.
TEST_F(AchievementsCenterTest, AnAddingReportMayOvershootAndCompletesOnce) {
    writeDocument("achievements.xml", record("Medic", "TARGET_USEITEM_MEDIC", 10, 8) +
                                          record("Never", "TARGET_USEITEM_MEDIC", 0) +
                                          record("Big", "TARGET_COLLECT_COIN", INT_MAX, INT_MAX - 1));
    listen();
    centre()->registerAchievements(TARGET_USEITEM_MEDIC, 5);
    centre()->registerAchievements(TARGET_USEITEM_MEDIC, 5);
    EXPECT_EQ(achievements[0]->count, 13);
    EXPECT_EQ(achievements[1]->count, 0); // a goal of 0 never counts
    centre()->registerAchievements(TARGET_COLLECT_COIN, INT_MAX);
    EXPECT_EQ(achievements[2]->count, INT_MAX); // saturates instead of wrapping negative
    EXPECT_EQ(g_completed, (std::vector<std::string>{"Medic", "Big"}));
}

TEST_F(AchievementsCenterTest, SettingTargetsCompleteOnTheExactValueOnly) {
    writeDocument("achievements.xml", record("Four towers", "TARGET_UNLOCK_TOWER", 4) +
                                          record("World two", "TARGET_WORLDPASS", 2));
    listen();
    centre()->registerAchievements(TARGET_UNLOCK_TOWER, 3);
    // A report of 3 is above the goal of 2, yet it must not complete it: these targets compare for
    // equality, not for reaching the goal.
    centre()->registerAchievements(TARGET_WORLDPASS, 3);
    EXPECT_TRUE(g_completed.empty());
    EXPECT_EQ(achievements[1]->count, 0);
    // Relies on a saved document containing this word, which the hand-written one lacks.
    EXPECT_EQ(dir.read("achievements.xml").find("generator"), std::string::npos); // nothing saved

    centre()->registerAchievements(TARGET_UNLOCK_TOWER, 4);
    const std::string saved = dir.read("achievements.xml");
    EXPECT_NE(saved.find("count=\"4\""), std::string::npos);
    dir.write("achievements.xml", "left alone");
    centre()->registerAchievements(TARGET_UNLOCK_TOWER, 4); // re-reported: no call, no save
    centre()->registerAchievements(TARGET_WORLDPASS, 2);
    // Four towers is listed once although its value was reported twice.
    EXPECT_EQ(g_completed, (std::vector<std::string>{"Four towers", "World two"}));
    EXPECT_NE(dir.read("achievements.xml"), "left alone");
}

TEST_F(AchievementsCenterTest, TargetsOutsideTheThirteenAndUnknownNamesChangeNothing) {
    const std::string text = "<?xml version=\"1.0\"?>\n<iScript>\n" + record("Odd", "TARGET_SOMETHING", 1) +
                             record("Kills", "TARGET_KILL_ZOMBIE", 10) + "</iScript>\n";
    // Written as a whole text, so that the file can be compared with it byte for byte below.
    dir.write("achievements.xml", text);
    listen();
    // Valid targets run from 0 to 12, so 13 is the first beyond the end; the extremes and -1 cover
    // both sides of the range.
    for (int target : {13, 14, 100, INT_MAX, -1, INT_MIN})
        centre()->registerAchievements(static_cast<EAchievementsTargetType>(target), 1);
    EXPECT_TRUE(g_completed.empty());
    EXPECT_EQ(achievements[0]->count, 0);
    EXPECT_EQ(dir.read("achievements.xml"), text);

    // A save writes the unknown target back as the document had it.
    kill(1);
    // The flush writes only because the kill before it left something unsaved.
    centre()->flush();
    EXPECT_NE(dir.read("achievements.xml").find("name=\"Odd\" target=\"TARGET_SOMETHING\""),
              std::string::npos);
}

TEST_F(AchievementsCenterTest, CompletionWithoutCallBackStillCountsAndSaves) {
    writeDocument("achievements.xml", record("Rate", "TARGET_RATEUS", 1));
    // No listener is registered here, so completing must not depend on there being a call back to
    // run.
    centre()->registerAchievements(TARGET_RATEUS, 1);
    EXPECT_EQ(achievements[0]->count, 1);
    EXPECT_NE(dir.read("achievements.xml").find("count=\"1\""), std::string::npos);
}

TEST_F(AchievementsCenterTest, MissingDocumentGivesAnEmptyListThatNeverSaves) {
    // The first kill creates the centre with no document to load, and there is no record for it to
    // count in.
    kill(3);
    centre()->flush();
    EXPECT_TRUE(achievements.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "achievements.xml"));
}

TEST_F(AchievementsCenterTest, ASecondLoadInTheSameRunSeesWhatWasSaved) {
    writeDocument("achievements.xml",
                  record("Ten", "TARGET_KILL_ZOMBIE", 10) + record("Odd", "TARGET_X", 3, 1));
    kill(4);
    // Nothing has completed, so the four kills reach the disk only because closing saves them.
    AchievementsCenter::close();
    ASSERT_EQ(centre(), AchievementsCenter::instance());
    ASSERT_EQ(achievements.size(), 2u);
    EXPECT_EQ(achievements[0]->count, 4);
    EXPECT_EQ(achievements[0]->value, 10);
    EXPECT_EQ(achievements[0]->name, "Ten");
    // The unknown target's text has to survive the save, as it is all that identifies the target
    // on the next load.
    EXPECT_EQ(achievements[1]->unknownTargetText, "TARGET_X");
    EXPECT_EQ(achievements[1]->count, 1);
}

// 3,000 records completed by one coin: one save for the event, not one per record (which
// made the cost grow with the square of the list).
TEST_F(AchievementsCenterTest, AnEventCompletingManyRecordsSavesOnce) {
    std::string records;
    for (int i = 0; i < 3000; ++i)
        records += record(("Coin" + std::to_string(i)).c_str(), "TARGET_COLLECT_COIN", 1);
    writeDocument("achievements.xml", records);
    centre();
    markUnwritten();
    static int s_writesSeen = 0;
    // The static keeps its value if the test runs again in the same process, so it is reset apart
    // from its initialiser.
    s_writesSeen = 0;
    static const testing_support::TempDir* s_dir = nullptr;
    // Points at the current fixture's folder, so it is set anew on each run and holds only while
    // this test lives.
    s_dir = &dir;
    centre()->registerCallBackFunction([](SAchievementData*) {
        // Runs once per completed record. A save between two completions would remove the marker
        // and be seen by the next call, so zero means the save came after the last one.
        if (s_dir->read("achievements.xml") != kUnwritten) ++s_writesSeen;
    });
    centre()->registerAchievements(TARGET_COLLECT_COIN, 1);
    EXPECT_EQ(s_writesSeen, 0) << "the list was saved between completions";
    EXPECT_TRUE(writtenSinceMark());
    EXPECT_FALSE(centre()->hasUnsavedProgress());
    AchievementsCenter::close();
    centre();
    // The last record stands for the whole list: the single save must have included it.
    EXPECT_EQ(achievements.at(2999)->count, 1);
}

TEST_F(AchievementsCenterTest, ACountBelowZeroReadsAsZeroAndIsNamed) {
    // Kept at -5, the record would need 15 kills to reach its goal of 10.
    writeDocument("achievements.xml", record("Butcher", "TARGET_KILL_ZOMBIE", 10, -5));
    centre();
    EXPECT_EQ(achievements.at(0)->count, 0);
    EXPECT_TRUE(
        logContains(dir.path() + "achievements.xml: achievement \"Butcher\" count is -5, below zero"));
}

} // namespace
