// The world selection on the packaged campaign: which levels a player can start, the page it
// opens on, the arrows, and buying a world with gems (the box it opens, what is spent and
// kept after a reload).
#include "menus/MapWorldSelection.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "game/data/RealResourcesTest.h"
#include "media/PageScrollLayer.h"
#include "menus/GemsCoinsLayer.h"
#include "menus/MapLevelSelection.h"
#include "menus/MessageBox.h"
#include "menus/ShopLayer.h"
#include "program/LoadingScene.h"
#include "program/MapSelectScene.h"
#include "shell/iMenuItem.h"
#include "support/TestFinger.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// With 18 levels to a world, level numbers run from 0 to 71 across all four, and level / 18 gives
// the world: 17 is the last level of world 0, 18 the first of world 1.
constexpr int kWorlds = 4;
constexpr int kSecondWorldCost = 25; // worlds.xml

// Tests set up progress through the GlobalVariable singleton, then enter() builds the selection
// from it, and taps or direct handler calls act on its pages. Results are read from three places:
// the page's buttons and locks, the progress itself, and the recorded audio calls, which stand in
// for started loads. Progress generally has to be set before enter(), because the pages and the
// opening page are made from it.
class MapWorldSelectionTest : public testing_support::RealResourcesTest {
protected:
    void SetUp() override {
        RealResourcesTest::SetUp();
        auto audio = std::make_unique<engine::NullAudioEngine>();
        // The raw pointer is taken before ownership moves to AudioEngine, and may be used only
        // until TearDown shuts that engine down.
        m_audio = audio.get();
        engine::AudioEngine::setInstance(std::move(audio));
        prepareResource(); // a new player's progress
    }
    void TearDown() override {
        // Scenes are purged first, while the audio engine and the base fixture's resources that
        // they may use still exist.
        director()->purge();
        engine::AudioEngine::shutdown();
        RealResourcesTest::TearDown();
    }

    // The screen as the Play button reaches it, one frame in.
    MapWorldSelection* enter() {
        auto* scene = new MapSelectScene();
        scene->Run();
        // Gives up the reference that came with new; from here on the director keeps the scene
        // alive.
        scene->release();
        frames(1);
        for (engine::Node* child : director()->getRunningScene()->getChildren())
            if (auto* screen = dynamic_cast<MapWorldSelection*>(child)) return screen;
        return nullptr;
    }
    // Asked for afresh on each use and never stored, because some tests close the singleton in the
    // middle and a kept pointer would then dangle.
    static GlobalVariable* progress() { return GlobalVariable::instance(); }
    // Owning every tower is a condition for buying a world. This changes only the progress in
    // memory; a test that needs it on disk calls save() itself.
    static void buyEveryTower() {
        for (int level = 0; level < kTowerLevels; ++level)
            for (int kind = 0; kind < kTowerKinds; ++kind) progress()->setTowerUnlocked(level, kind, true);
    }
    // The same tag is also used for the shop, so the cast matters: the result is null both when
    // nothing is open and when the open dialog is not a message box.
    static messageBoxLayer* openBox(MapWorldSelection* screen) {
        return dynamic_cast<messageBoxLayer*>(screen->getChildByTag(MapLevelSelection::TAG_HOSTED_DIALOG));
    }
    // Place 0 is Yes, or OK on a notice, and place 1 is No. at() throws if the box has no such
    // button, instead of reading past the end.
    static engine::MenuItem* boxButton(messageBoxLayer* box, int place) {
        return static_cast<engine::MenuItem*>(box->getMenu(0, 1)->getChildren().at(place));
    }
    static int unlockWorldCount() {
        // Asking for the instance first makes sure the achievements exist before the global list
        // is walked. A result of -1 means that no achievement has this target, which differs from
        // a count of 0.
        AchievementsCenter::instance();
        for (SAchievementData* a : achievements)
            if (a->target == TARGET_UNLOCK_WORLD) return a->count;
        return -1;
    }
    int loadsStarted() const { // every loading screen silences the effects as it starts
        return static_cast<int>(std::count_if(m_audio->calls().begin(), m_audio->calls().end(),
                                              [](const auto& c) { return c.operation == "stopAllEffects"; }));
    }
    bool logged(const std::string& text) const {
        return std::any_of(logLines().begin(), logLines().end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    void tap(engine::MenuItem* item) { finger.tapAtDesign(item->convertToWorldSpaceAR(engine::Point())); }

    engine::NullAudioEngine* m_audio = nullptr;
    testing_support::TestFinger finger;
};

TEST_F(MapWorldSelectionTest, ANewPlayerCanStartOnlyTheFirstLevel) {
    MapWorldSelection* screen = enter();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getPageCount(), kWorlds);
    for (int world = 0; world < kWorlds; ++world) {
        MapLevelSelection* page = screen->getPage(world);
        EXPECT_EQ(page->isShownLocked(), world > 0);
        ASSERT_EQ(page->getItems().size(), 18u);
        for (const SLevelItemData& item : page->getItems()) {
            // The tag is the level's number across all worlds, not its place on the page, so among
            // the 72 buttons only one has tag 0.
            const int level = item.button->getTag();
            SCOPED_TRACE(level);
            const bool first = level == 0;
            EXPECT_EQ(item.button->isEnabled(), first);
            EXPECT_EQ(item.lock != nullptr, !first);
            // Yellow and white differ only in blue, 0 against 255, so one channel is enough to
            // tell them apart.
            EXPECT_EQ(item.number->getColor().b, first ? 0 : 255) << "yellow when playable, else white";
        }
    }
    // Enabling the pages again (as a closing dialog does) opens no locked level.
    screen->setEnable(false);
    screen->setEnable(true);
    EXPECT_FALSE(screen->getPage(0)->getItems()[1].button->isEnabled());
}

TEST_F(MapWorldSelectionTest, ALevelIsPlayableWhenReachedOrCurrentAndItsWorldIsOpen) {
    struct Case {
        int score;
        bool current;
        bool worldOpen;
        bool playable;
    };
    // Level 22: 22 / 18 = 1, so it lies in the world at index 1, the one each case opens or shuts
    // below.
    const int level = 18 + 4; // in the second world
    // The rule behind the table: the world must be open, and the level must either have a score of
    // 0 or more or be the current one. A score of -1 means not reached, so {-1, current, open} is
    // playable through the second condition alone, while {250, current, shut} fails on the world
    // in spite of meeting both others.
    for (Case c : {Case{-1, false, true, false}, Case{0, false, true, true}, Case{250, false, true, true},
                   Case{-1, true, true, true}, Case{0, false, false, false}, Case{-1, true, false, false},
                   Case{250, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.score << " current " << c.current << " open " << c.worldOpen);
        progress()->setLevelScore(level, c.score);
        // Progress carries over from case to case, so a level that is not current is actively
        // replaced by level 0.
        progress()->setCurrentLevel(c.current ? level : 0);
        progress()->setUnlockWorld(1, c.worldOpen);
        EXPECT_EQ(MapLevelSelection::isLevelPlayable(level), c.playable);
    }
    EXPECT_FALSE(MapLevelSelection::isLevelPlayable(-1));
    // 4 * 18 = 72 is one past the last level, and must be refused just as -1 is.
    EXPECT_FALSE(MapLevelSelection::isLevelPlayable(kWorlds * 18));
}

TEST_F(MapWorldSelectionTest, APlayableLevelOfALockedWorldDoesNotStart) {
    // An edited save: the second world's first level reached and current, the world shut.
    progress()->setLevelScore(18, 0);
    progress()->setCurrentLevel(18);
    MapWorldSelection* screen = enter();
    ASSERT_NE(screen, nullptr);
    const SLevelItemData& first = screen->getPage(1)->getItems()[0];
    EXPECT_FALSE(first.button->isEnabled());
    // Calls the handler directly, since a disabled button would never pass the press on. The
    // handler therefore has to check for itself that the level is playable.
    screen->getPage(1)->onLevelPress(first.button.get());
    frames(1);
    EXPECT_EQ(loadsStarted(), 0);
    EXPECT_NE(dynamic_cast<MapSelectScene*>(director()->getRunningScene()), nullptr);
}

TEST_F(MapWorldSelectionTest, TwoTapsOnALevelInOneFrameStartOneLoad) {
    MapWorldSelection* screen = enter();
    ASSERT_NE(screen, nullptr);
    engine::MenuItem* first = screen->getPage(0)->getItems()[0].button.get();
    tap(first);
    // The first tap has already started the load, but the selection is still on stage because no
    // frame has run; a second load here would be counted as 2.
    tap(first);
    EXPECT_EQ(loadsStarted(), 1);
    frames(1);
    EXPECT_NE(dynamic_cast<LoadingScene*>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(progress()->getCurrentLevel(), 0);
}

TEST_F(MapWorldSelectionTest, TheStartPageFollowsTheCurrentLevelWithinTheWorldsAndTheArrowsItsEnds) {
    struct Case {
        int currentLevel;
        int page; // from 1
    };
    // The cases sit on the borders of the worlds: 17 / 18 = 0 gives page 1, 18 gives page 2 and 71
    // / 18 = 3 gives page 4. Level 72 would give page 5 and is held to 4, and -1 is held to 1.
    for (Case c : {Case{0, 1}, Case{17, 1}, Case{18, 2}, Case{71, 4}, Case{72, 4}, Case{-1, 1}}) {
        SCOPED_TRACE(c.currentLevel);
        progress()->setCurrentLevel(c.currentLevel);
        MapWorldSelection* screen = enter();
        ASSERT_NE(screen, nullptr);
        // startPage counts from 0 while getCurrentID counts from 1, hence the subtraction.
        EXPECT_EQ(MapWorldSelection::startPage(), c.page - 1);
        EXPECT_EQ(screen->getScrollLayer()->getCurrentID(), c.page);
        EXPECT_EQ(screen->getLeftArrow()->isVisible(), c.page > 1);
        EXPECT_EQ(screen->getRightArrow()->isVisible(), c.page < kWorlds);
    }
    // The arrows turn the pages and follow them.
    progress()->setCurrentLevel(0);
    MapWorldSelection* screen = enter();
    ASSERT_NE(screen, nullptr);
    screen->onPressButton(screen->getRightArrow());
    // A pass of zero length gives the screen its turn to bring the arrows in line with the new
    // page before they are checked.
    screen->loops(0);
    EXPECT_EQ(screen->getScrollLayer()->getCurrentID(), 2);
    EXPECT_TRUE(screen->getLeftArrow()->isVisible());
    screen->onPressButton(screen->getLeftArrow());
    screen->loops(0);
    EXPECT_EQ(screen->getScrollLayer()->getCurrentID(), 1);
    EXPECT_FALSE(screen->getLeftArrow()->isVisible());
}

TEST_F(MapWorldSelectionTest, BuyingAWorldAsksOnlyWithEnoughGemsAndSpendsOnlyOnYes) {
    struct Case {
        int gems;
        bool yes;
        EMsgButtonType box; // MSG_BUTTON_NONE: none opens
        bool bought;
    };
    const int c0 = kSecondWorldCost;
    // With a cost of 25 the cases hold 24, 25 and 26 gems: one short, exactly enough, and one
    // over. Having exactly the price must count as enough and leave 0. For 24 the yes is never
    // used, because no question is asked.
    for (Case c : {Case{c0 - 1, true, MSG_BUTTON_NONE, false}, Case{c0, true, MSG_BUTTON_YES_NO, true},
                   Case{c0, false, MSG_BUTTON_YES_NO, false}, Case{c0 + 1, true, MSG_BUTTON_YES_NO, true},
                   Case{c0 + 1, false, MSG_BUTTON_YES_NO, false}}) {
        SCOPED_TRACE(testing::Message() << c.gems << " gems, yes " << c.yes);
        // Every case starts from a new player's saved progress.
        GlobalVariable::close();
        // Both singletons are closed before their files are removed, so nothing from the case
        // before lives on in memory. remove() merely returns an error for a file that is not
        // there, which is fine here.
        AchievementsCenter::close();
        std::remove(getDocumentFilePath("variable.xml").c_str());
        std::remove(getDocumentFilePath("achievements.xml").c_str());
        prepareResource();
        // There is only an add, so the balance is reached through the difference: a new player's
        // 10 gems and a wanted 24 give an addition of 14.
        progress()->addPlayerGems(c.gems - progress()->getPlayersGems());
        buyEveryTower();
        // Puts the gems and towers on disk, so the check after the reload has the right balance to
        // find even when nothing is bought.
        progress()->save();
        MapWorldSelection* screen = enter();
        ASSERT_NE(screen, nullptr);
        MapLevelSelection* page = screen->getPage(1);

        tap(page->getLockButton());
        messageBoxLayer* box = openBox(screen);
        if (c.box == MSG_BUTTON_NONE) {
            EXPECT_EQ(box, nullptr);
            // Too few gems: the exchange opens over the selection and says why.
            auto* shop =
                dynamic_cast<ShopLayer*>(screen->getChildByTag(MapLevelSelection::TAG_HOSTED_DIALOG));
            ASSERT_NE(shop, nullptr);
            EXPECT_EQ(shop->getOpenTab(), SHOP_TAB_BUY_SKULLS);
            EXPECT_EQ(shop->getNote(), "Not enough skulls to open this world");
            EXPECT_FALSE(page->getEnable());
        } else {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->getButtonType(), c.box);
            EXPECT_FALSE(page->getEnable()) << "the selection waits for the answer";
            tap(boxButton(box, c.yes ? 0 : 1));
            frames(1);
        }
        // Gems go only with a purchase: 25 becomes 0 and 26 becomes 1, while a No leaves the
        // balance untouched.
        EXPECT_EQ(progress()->getPlayersGems(), c.bought ? c.gems - c0 : c.gems);
        EXPECT_EQ(progress()->isUnlockWorld(1), c.bought);
        EXPECT_EQ(page->isShownLocked(), !c.bought);
        EXPECT_EQ(page->getLockButton() != nullptr, !c.bought);
        const SLevelItemData& first = page->getItems()[0];
        EXPECT_EQ(first.button->isEnabled(), c.bought) << "the first level opens at once";
        EXPECT_EQ(first.lock == nullptr, c.bought);
        EXPECT_FALSE(page->getItems()[1].button->isEnabled());
        // The currency bar is compared after a pass of the screen, which gives its label the
        // chance to take up the new balance.
        screen->loops(0);
        EXPECT_EQ(screen->getCurrencyBar()->getGemsLabel()->getString(),
                  std::to_string(progress()->getPlayersGems()));
        EXPECT_EQ(unlockWorldCount(), c.bought ? 1 : 0);
        // The lock, taken off once, is not taken off again by a later pass.
        page->checkEnableItems();
        screen->setEnable(true);

        // Drops the progress in memory, so the next call to progress() has to load it again and
        // the checks below see what was really kept.
        GlobalVariable::close();
        EXPECT_EQ(progress()->isUnlockWorld(1), c.bought);
        EXPECT_EQ(progress()->getPlayersGems(), c.bought ? c.gems - c0 : c.gems);
        // Buying raises the score of the world's first level from -1, not reached, to 0, and that
        // is what makes it playable at once.
        EXPECT_EQ(progress()->getLevelScore(18), c.bought ? 0 : -1);
        // Takes this case's scene away before the next round closes the singletons that its pages
        // were built from.
        director()->purge();
    }
}

TEST_F(MapWorldSelectionTest, TheAnswerBuysOnlyWhatStillHoldsAndKeepsAWonScore) {
    buyEveryTower();
    progress()->addPlayerGems(kSecondWorldCost - progress()->getPlayersGems());
    // Unlike a new player's -1, this score is already above the 0 that a purchase would give, so
    // the purchase must leave it alone.
    progress()->setLevelScore(18, 300); // won before, in an older save
    MapWorldSelection* screen = enter();
    ASSERT_NE(screen, nullptr);
    MapLevelSelection* page = screen->getPage(1);

    // The gems are spent elsewhere between the question and the answer.
    tap(page->getLockButton());
    messageBoxLayer* box = openBox(screen);
    ASSERT_NE(box, nullptr);
    // Leaves 24 gems after the question was asked with 25. The Yes below must check the balance
    // again; trusting the earlier check would open the world and take the balance to -1.
    progress()->addPlayerGems(-1);
    tap(boxButton(box, 0));
    frames(1);
    EXPECT_FALSE(progress()->isUnlockWorld(1));
    EXPECT_EQ(progress()->getPlayersGems(), kSecondWorldCost - 1);

    // Enough again, and a yes: the earlier score stays.
    progress()->addPlayerGems(1);
    tap(page->getLockButton());
    // Looked up again because the first box went away with its answer; the old pointer must not be
    // used any more.
    box = openBox(screen);
    ASSERT_NE(box, nullptr);
    tap(boxButton(box, 0));
    frames(1);
    EXPECT_TRUE(progress()->isUnlockWorld(1));
    EXPECT_EQ(progress()->getPlayersGems(), 0);
    EXPECT_EQ(progress()->getLevelScore(18), 300);
}

TEST_F(MapWorldSelectionTest, WithoutEveryTowerTheLockOnlyExplains) {
    // Added to the 10 a new player has, this makes 110 gems, far more than the 25 needed, so the
    // missing towers are the only thing in the way.
    progress()->addPlayerGems(100);
    MapWorldSelection* screen = enter();
    ASSERT_NE(screen, nullptr);
    MapLevelSelection* page = screen->getPage(1);
    tap(page->getLockButton());
    messageBoxLayer* box = openBox(screen);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getButtonType(), MSG_BUTTON_OK);
    // The towers are bought while the notice is up: its OK still buys nothing.
    buyEveryTower();
    // OK sits at place 0, just where Yes does on the question. By now both conditions for buying
    // hold, so only the kind of box keeps this press from being taken as a Yes.
    tap(boxButton(box, 0));
    frames(1);
    EXPECT_FALSE(progress()->isUnlockWorld(1));
    EXPECT_EQ(progress()->getPlayersGems(), 110);
    EXPECT_TRUE(page->getEnable());
}

TEST_F(MapWorldSelectionTest, DayTitlesNameFourWorldsAndNumberTheRest) {
    EXPECT_EQ(MapLevelSelection::dayTitle(0), "Day One");
    EXPECT_EQ(MapLevelSelection::dayTitle(3), "Day Four");
    // Worlds are counted from 0, so index 4 is the fifth: one past the four names, and shown as
    // the number 4 + 1.
    EXPECT_EQ(MapLevelSelection::dayTitle(4), "Day 5");
}

// A level whose data is broken is locked however far the player came, says why in one line,
// and a press on it starts nothing.
TEST_F(MapWorldSelectionTest, ALevelWithBrokenDataIsLockedWithItsReason) {
    testing_support::TempDir overlay;
    std::string level;
    {
        std::ifstream in(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/worlds/levels/level2.xml");
        level.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const size_t map = level.find("map=\"");
    ASSERT_NE(map, std::string::npos);
    // Swaps the whole attribute, quotes included. The value starts 5 characters after the match,
    // so for map="a.json" the closing quote is found at map + 11 and the length is 12, exactly the
    // text replaced.
    level.replace(map, level.find('"', map + 5) - map + 1, "map=\"nowhere.json\"");
    overlay.write("worlds/levels/level2.xml", level);
    closeAll();
    // The overlay stands first, so its level2.xml is found ahead of the packaged one, while every
    // other file still comes from the packaged resources.
    engine::FileUtils::instance()->setSearchPaths({overlay.path(), BRINDLECAST_SOURCE_RESOURCES});
    // Index 1 is the level shown as Level 2. With its world open and the level reached, it would
    // be playable, so the broken map is the only reason left for the lock.
    progress()->setLevelScore(1, 0); // reached
    // The page is built on its own, without a selection or scene around it, so the RefPtr is what
    // keeps it alive. The reference to its item below is valid only as long as the page is.
    engine::RefPtr<MapLevelSelection> page(new MapLevelSelection(0, nullptr));

    const SLevelItemData& broken = page->getItems().at(1);
    EXPECT_EQ(broken.refusal, "its map worlds/maps/nowhere.json is missing or can not be read");
    EXPECT_FALSE(broken.button->isEnabled());
    EXPECT_TRUE(broken.lock);
    EXPECT_TRUE(page->getItems().at(0).refusal.empty());
    EXPECT_TRUE(page->getItems().at(0).button->isEnabled());
    ASSERT_NE(page->getRefusalLabel(), nullptr);
    EXPECT_EQ(page->getRefusalLabel()->getString(),
              "Level 2 is locked: its map worlds/maps/nowhere.json is missing or can not be read");
    page->onLevelPress(broken.button.get());
    EXPECT_EQ(loadsStarted(), 0);
    // A refused press must also leave the current level alone, otherwise the saved progress would
    // point at a level that can not start.
    EXPECT_NE(progress()->getCurrentLevel(), 1);

    // The page as a player sees it, for a person to look at.
    if (const char* folder = std::getenv("BRINDLECAST_SHOTS")) {
        useSoftwareRenderer(960, 640);
        ASSERT_NE(enter(), nullptr);
        director()->drawScene();
        EXPECT_TRUE(
            engine::saveScreenshot(*director()->renderer(), std::string(folder) + "/brokenLevel.png"));
    }
}

} // namespace
