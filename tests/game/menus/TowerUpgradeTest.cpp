// The shop's tower-upgrade tab on the packaged towers, texts and prices: what each owned set
// of levels shows and sells, buying with too few, just enough and more gems (inside a real
// shop), the arrow, the weapon pictures, and a catalogue with pieces missing. With
// BRINDLECAST_SHOTS set to a folder, the tab is also drawn there for a new and a rich player at
// 960 × 640 and 1280 × 720.
#include "data/GameProperty.h"
#include "data/TowerCenter.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "game/data/RealResourcesTest.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "menus/GemsCoinsLayer.h"
#include "menus/ShopItemRows.h"
#include "menus/ShopLayer.h"
#include "menus/TowerUpgradeColumn.h"
#include "menus/TowerUpgradeInfoBar.h"
#include "menus/TowerUpgradeLayer.h"
#include "program/GameApplication.h"
#include "shell/ButtonItemLayer.h"
#include "shell/iMenuItem.h"
#include "support/TestFinger.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Columns of the tab, counted from 0. Column 1 has no name here and is written as a plain number
// below.
constexpr int kArrow = 0, kBomb = 2, kMachine = 3;

// The tests change the store directly and then build the tab or a whole shop from it. Levels are
// counted from 0 in the code, so "level 2" in a comment or a trace is index 1.
class TowerUpgradeTest : public testing_support::RealResourcesTest {
protected:
    void SetUp() override {
        RealResourcesTest::SetUp();
        auto audio = std::make_unique<engine::NullAudioEngine>();
        // The audio engine takes ownership in the next step, so this plain pointer is good only
        // until shutdown in TearDown.
        m_audio = audio.get();
        engine::AudioEngine::setInstance(std::move(audio));
        prepareResource(); // a new player: every level 1 and a few gems
    }
    // Screens are purged before the audio engine and the resources go, so nothing on the stage
    // outlives what it uses.
    void TearDown() override {
        director()->purge();
        engine::AudioEngine::shutdown();
        RealResourcesTest::TearDown();
    }

    static GlobalVariable* progress() { return GlobalVariable::instance(); }
    // Writes all levels of the kind, so those not listed become locked again and nothing is left
    // from an earlier case. The store takes the level first and the kind second, the reverse of
    // this helper.
    static void own(int kind, const std::vector<int>& levels) {
        for (int level = 0; level < kTowerLevels; ++level)
            progress()->setTowerUnlocked(level, kind,
                                         std::find(levels.begin(), levels.end(), level) != levels.end());
    }
    // Sets an exact balance through the store's addition: with 30 gems and a target of 200 it adds
    // 170.
    static void setGems(int gems) { progress()->addPlayerGems(gems - progress()->getPlayersGems()); }
    // Takes the kind first, like the price table, while the store's unlock calls take the level
    // first. Both are plain ints, so a swap would compile.
    static int price(int kind, int level) {
        return GameProperty::instance()->getUnlockTowerGemValue(kind, level);
    }
    // The first call's result is not needed; it makes sure the centre exists before the global
    // list is read. An achievement is found by target and goal together, and -1 tells a missing
    // one from one with a count of 0.
    static int achievementCount(EAchievementsTargetType target, int goal) {
        AchievementsCenter::instance();
        for (SAchievementData* a : achievements)
            if (a->target == target && a->value == goal) return a->count;
        return -1;
    }

    // A plain screen on a running scene with the shop opened on it, as the world selection does.
    ShopLayer* openShop() {
        engine::Scene* scene = engine::Scene::create();
        auto* host = new UserInterfaceLayer(0, 0);
        scene->addChild(host, 0);
        director()->replaceScene(scene);
        frames(1);
        // Made after the host's frame and put on the host before the next one, since a frame
        // drains the pool that holds a new screen. It has no opener to tell.
        auto* shop = new ShopLayer(SHOP_TAB_UPGRADE_TOWER, false, nullptr, nullptr);
        host->addChildAsModal(shop, 10, 10);
        frames(1);
        return shop;
    }
    // The node's anchor point goes to world and then to UI coordinates, which is what this finger
    // call takes. The node has to be on the stage for the point to mean anything.
    void tap(engine::Node* node) {
        finger.tap(director()->convertToUI(node->convertToWorldSpaceAR(engine::Point())));
    }
    int clicks() const {
        return static_cast<int>(
            std::count_if(m_audio->calls().begin(), m_audio->calls().end(), [](const auto& c) {
                return c.operation == "playEffect" && c.path == "sound/sfx/click.mp3";
            }));
    }

    engine::NullAudioEngine* m_audio = nullptr;
    testing_support::TestFinger finger;
};

TEST_F(TowerUpgradeTest, OwnedLevelsGiveEachButtonItsLookAndEachPlusButtonItsState) {
    struct Case {
        std::vector<int> owned;
        std::array<int, 4> looks; // 0 owned, 1 buyable, 2 locked
    };
    for (const Case& c : {Case{{}, {1, 2, 2, 2}}, Case{{0}, {0, 1, 2, 2}}, Case{{0, 1}, {0, 0, 1, 1}},
                          Case{{0, 1, 3}, {0, 0, 1, 0}}, Case{{0, 1, 2, 3}, {0, 0, 0, 0}},
                          // Saves with a gap below their highest level: the gap is always for sale.
                          Case{{2}, {1, 1, 0, 1}}, Case{{1}, {1, 0, 1, 1}}, Case{{0, 2, 3}, {0, 1, 0, 0}}}) {
        std::string owned;
        for (int level : c.owned) owned += std::to_string(level + 1) + " ";
        SCOPED_TRACE("owned levels: " + owned);
        own(kBomb, c.owned);
        setGems(999); // the rule for sale alone; the price's own look is tested with the purchase
        engine::RefPtr<TowerUpgradeLayer> tab(new TowerUpgradeLayer());
        TowerUpgradeColumn* column = tab->getColumn(kBomb);
        for (int level = 0; level < kTowerLevels; ++level) {
            SCOPED_TRACE(level + 1);
            ASSERT_NE(column->getButton(level), nullptr);
            EXPECT_EQ(column->getButton(level)->getSelectedIndex(), c.looks[level]);
            EXPECT_EQ(towerLevelLook(kBomb, level), c.looks[level]);

            column->setArrowToLevel(level); // as a press on the button
            TowerUpgradeInfoBar* bar = tab->getInfoBar();
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->getSelectedIndex(), c.looks[level]);
            ASSERT_NE(bar->getPlusButton(), nullptr);
            EXPECT_EQ(bar->getPlusButton()->getTag(), kBomb * 1000 + level);
            EXPECT_EQ(bar->getPlusButton()->isEnabled(), c.looks[level] == 1) << "one rule for both";
            EXPECT_EQ(bar->getPriceLabel() != nullptr, c.looks[level] != 0);
            // The shop enabling its content again (after a dialog) opens no locked level.
            tab->setEnable(false);
            EXPECT_FALSE(bar->getPlusButton()->isEnabled());
            tab->setEnable(true);
            EXPECT_EQ(bar->getPlusButton()->isEnabled(), c.looks[level] == 1);
            // The pressed level's label is the yellow one; no other column keeps its arrow.
            for (int other = 0; other < kTowerLevels; ++other)
                EXPECT_EQ(column->getLevelLabel(other)->getColor().r, other == level ? 255 : 0);
            EXPECT_FALSE(tab->getColumn(kArrow)->getArrow()->isVisible());
        }
    }
}

TEST_F(TowerUpgradeTest, TheTabOpensOnTheFirstArrowLevelAndTheTopLevelsAreBothLabelledThree) {
    engine::RefPtr<TowerUpgradeLayer> tab(new TowerUpgradeLayer());
    ASSERT_NE(tab->getInfoBar(), nullptr);
    // Tag 0 is kind 0 and level 0 in the packed form kind * 1000 + level.
    EXPECT_EQ(tab->getInfoBar()->getPlusButton()->getTag(), 0);
    EXPECT_TRUE(tab->getColumn(kArrow)->getArrow()->isVisible());
    for (int kind = 0; kind < kTowerKinds; ++kind) {
        TowerUpgradeColumn* column = tab->getColumn(kind);
        // The last two levels are alternatives at the same height, so indexes 2 and 3 share one
        // label.
        const char* labels[] = {"LV.1", "LV.2", "LV.3", "LV.3"};
        for (int level = 0; level < kTowerLevels; ++level)
            EXPECT_EQ(column->getLevelLabel(level)->getString(), labels[level]);
    }
    EXPECT_EQ(tab->getColumn(kMachine)->getTitle()->getString(), "Gun");

    // The pictures named from the catalogue are all packaged.
    for (int kind = 0; kind < kTowerKinds; ++kind)
        for (int level = 0; level < kTowerLevels; ++level) {
            // The button, shooter and projectile pictures are named from the catalogue entry, so a
            // renamed tower without its pictures fails here.
            const STowerData* tower = TowerCenter::instance()->getTowerData(kind, level);
            for (const char* state : {".png", "Press.png", "Disable.png"})
                EXPECT_TRUE(resourceExists("UI/menu/up" + tower->name + state)) << tower->name << state;
            EXPECT_TRUE(resourceExists("UI/menu/shooterIcon/" + tower->shooters.at(0)->name + ".png"));
            // A weapon may have no projectile file; it is then shown by the dummy picture and
            // there is nothing to look for.
            if (!tower->bulletData->file.empty()) {
                EXPECT_TRUE(resourceExists("towers/" + tower->bulletData->file));
            }
        }
}

TEST_F(TowerUpgradeTest, APurchaseNeedsThePriceAndIsSavedAndShownAtOnce) {
    const int level = 1; // level 2 of the bomb tower, on a new player's level 1
    const int cost = price(kBomb, level);
    ASSERT_GT(cost, 0);
    for (int gems : {cost - 1, cost, cost + 10}) {
        SCOPED_TRACE(testing::Message() << gems << " gems for a price of " << cost);
        GlobalVariable::close();
        AchievementsCenter::close();
        std::remove(getDocumentFilePath("variable.xml").c_str());
        std::remove(getDocumentFilePath("achievements.xml").c_str());
        prepareResource();
        // Seven of sixteen cells owned, so that this purchase completes the eight-tower goal.
        for (int kind : {kArrow, 1, kMachine}) progress()->setTowerUnlocked(1, kind, true);
        setGems(gems);
        progress()->save();
        const bool enough = gems >= cost;

        ShopLayer* shop = openShop();
        auto* tab = dynamic_cast<TowerUpgradeLayer*>(shop->getContent());
        ASSERT_NE(tab, nullptr);
        tap(tab->getColumn(kBomb)->getButton(level));
        frames(1); // the new bar is the tab's alone now
        TowerUpgradeInfoBar* bar = tab->getInfoBar();
        ASSERT_NE(bar, nullptr);
        // Short of skulls looks as short of coins does on the item tab: red price, grey button.
        ASSERT_NE(bar->getPriceLabel(), nullptr);
        EXPECT_EQ(bar->getPriceLabel()->getColor(), shopPriceColour(enough));
        EXPECT_EQ(bar->getPlusButton()->isEnabled(), enough);
        const int clicksBefore = clicks();

        // The press lets go of its own bar (a new bar, or a new tab altogether). Short of
        // skulls, a press that reaches the handler all the same (a look older than the
        // balance) leads to the exchange.
        if (enough) {
            tap(bar->getPlusButton());
        } else {
            bar->onPlusePress(bar->getPlusButton());
        }
        if (enough) {
            EXPECT_EQ(bar->getParent(), nullptr);
        } else {
            EXPECT_NE(shop->getContent(), tab);
        }
        EXPECT_EQ(bar->getPlusButton()->getTag(), kBomb * 1000 + level) << "the bar lives to the frame's end";
        EXPECT_GE(clicks(), clicksBefore + 1);
        frames(1);

        EXPECT_EQ(progress()->getPlayersGems(), enough ? gems - cost : gems);
        EXPECT_GE(progress()->getPlayersGems(), 0);
        EXPECT_EQ(progress()->isTowerUnlocked(level, kBomb), enough);
        EXPECT_EQ(shop->getOpenTab(), enough ? SHOP_TAB_UPGRADE_TOWER : SHOP_TAB_BUY_SKULLS);
        EXPECT_EQ(shop->getNote().empty(), enough) << "the gem tab says why it opened";
        EXPECT_EQ(shop->getCurrencyBar()->getGemsLabel()->getString(),
                  std::to_string(progress()->getPlayersGems()));
        EXPECT_EQ(achievementCount(TARGET_UNLOCK_TOWER, 8), enough ? 8 : 0);
        EXPECT_EQ(achievementCount(TARGET_GEM_USED, 50), enough ? cost : 0);
        if (enough) {
            // The new bar shows the level owned: no price, nothing more to buy.
            TowerUpgradeInfoBar* owned = tab->getInfoBar();
            ASSERT_NE(owned, nullptr);
            EXPECT_NE(owned, bar);
            EXPECT_EQ(owned->getSelectedIndex(), 0);
            EXPECT_EQ(owned->getPriceLabel(), nullptr);
            EXPECT_FALSE(owned->getPlusButton()->isEnabled());
            EXPECT_EQ(tab->getColumn(kBomb)->getButton(level)->getSelectedIndex(), 0);
            EXPECT_EQ(tab->getColumn(kBomb)->getButton(2)->getSelectedIndex(), 1);
            EXPECT_EQ(tab->getColumn(kBomb)->getButton(3)->getSelectedIndex(), 1);
        }

        // Saved at once: a reload finds the same.
        GlobalVariable::close();
        EXPECT_EQ(progress()->getPlayersGems(), enough ? gems - cost : gems);
        EXPECT_EQ(progress()->isTowerUnlocked(level, kBomb), enough);
        director()->purge();
    }
}

TEST_F(TowerUpgradeTest, APressBuysOnlyWhatIsForSaleAtThatMoment) {
    setGems(200);
    own(kArrow, {0});
    // A locked top level, an owned level, and a level bought elsewhere after its bar was drawn:
    // each press is checked against the store as it stands, whatever the button showed.
    TowerUpgradeInfoBar* locked = new TowerUpgradeInfoBar(TOWER_ARROW, 2, 2);
    engine::RefPtr<TowerUpgradeInfoBar> hold1(locked);
    EXPECT_FALSE(locked->getPlusButton()->isEnabled());
    // A disabled button would stop a finger, so the handler is called directly to show that it
    // refuses on its own.
    locked->onPlusePress(locked->getPlusButton());
    EXPECT_FALSE(progress()->isTowerUnlocked(2, kArrow));

    TowerUpgradeInfoBar* forSale = new TowerUpgradeInfoBar(TOWER_ARROW, 1, 1);
    engine::RefPtr<TowerUpgradeInfoBar> hold2(forSale);
    EXPECT_TRUE(forSale->getPlusButton()->isEnabled());
    // The bar still shows the level for sale after this. A handler that went by the look would
    // take the price a second time for an owned level.
    progress()->setTowerUnlocked(1, kArrow, true); // bought elsewhere meanwhile
    forSale->onPlusePress(forSale->getPlusButton());
    EXPECT_EQ(progress()->getPlayersGems(), 200);

    // A bar on its own (no tab, no shop) still buys, and only once.
    own(kArrow, {0, 1});
    TowerUpgradeInfoBar* top = new TowerUpgradeInfoBar(TOWER_ARROW, 3, 1);
    engine::RefPtr<TowerUpgradeInfoBar> hold3(top);
    top->onPlusePress(top->getPlusButton());
    // The bar is not redrawn here and still has its old look, yet the second press finds the level
    // owned. With a price of 60 the balance would be 140, not 80.
    top->onPlusePress(top->getPlusButton());
    EXPECT_TRUE(progress()->isTowerUnlocked(3, kArrow));
    EXPECT_EQ(progress()->getPlayersGems(), 200 - price(kArrow, 3));
    EXPECT_TRUE(isTowerLevelBuyable(kArrow, 2)) << "buying level 4 first leaves level 3 for sale";
    GlobalVariable::close();
    EXPECT_TRUE(progress()->isTowerUnlocked(3, kArrow));
}

// A save that owns every level but level 2 of the arrow used to find that level locked for
// good, and with it every world after the first.
TEST_F(TowerUpgradeTest, ASaveMissingOnlyArrowLevelTwoBuysItThroughTheShop) {
    for (int kind = 0; kind < 4; ++kind) own(kind, {0, 1, 2, 3});
    progress()->setTowerUnlocked(1, kArrow, false);
    const int cost = price(kArrow, 1);
    setGems(cost);
    progress()->save();
    ShopLayer* shop = openShop();
    auto* tab = dynamic_cast<TowerUpgradeLayer*>(shop->getContent());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getColumn(kArrow)->getButton(1)->getSelectedIndex(), 1) << "shown for sale";
    tap(tab->getColumn(kArrow)->getButton(1));
    frames(1);
    ASSERT_NE(tab->getInfoBar(), nullptr);
    ASSERT_TRUE(tab->getInfoBar()->getPlusButton()->isEnabled());
    tap(tab->getInfoBar()->getPlusButton());
    frames(1);
    EXPECT_TRUE(progress()->isTowerUnlocked(1, kArrow));
    EXPECT_EQ(progress()->getPlayersGems(), 0);
    director()->purge();
}

TEST_F(TowerUpgradeTest, TheArrowStandsAboveThePressedButton) {
    engine::RefPtr<TowerUpgradeLayer> tab(new TowerUpgradeLayer());
    const float r = getRetinaRatio();
    for (int kind = 0; kind < kTowerKinds; ++kind) {
        TowerUpgradeColumn* column = tab->getColumn(kind);
        // The bomb column's arrow sits closer to its button than in the other columns. At a ratio
        // of 1 and a button at height 100, it stands at 128 instead of 140.
        const float lift = (kind == kBomb ? 28 : 40) * r;
        for (int level = 0; level < kTowerLevels; ++level) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " level " << level + 1);
            column->setArrowToLevel(level);
            const engine::Point button = column->getButton(level)->getPosition();
            EXPECT_FLOAT_EQ(column->getArrow()->getPositionX(), button.x);
            EXPECT_FLOAT_EQ(column->getArrow()->getPositionY(), button.y + lift);
            EXPECT_TRUE(column->getArrow()->isVisible());
        }
        // Clearing hides the arrow but keeps the sprite, so it can still be asked for its
        // visibility.
        column->clearArrow();
        EXPECT_FALSE(column->getArrow()->isVisible());
    }
}

TEST_F(TowerUpgradeTest, TheWeaponShowsItsProjectileOrTheDummyAndOnlyOwnedLevelsInColour) {
    // The reference picture that the bar's weapon is compared with, loaded by its path.
    engine::RefPtr<engine::Sprite> dummy(createAnimationSprite("towers/bulletGunDummy.png"));
    ASSERT_NE(dummy->getTexture(), nullptr);
    for (int level = 0; level < kTowerLevels; ++level) {
        SCOPED_TRACE(level + 1);
        const SBulletData* weapon = TowerCenter::instance()->getTowerData(kMachine, level)->bulletData;
        // Level 1 is drawn as owned and the others as locked, so both shades are covered whatever
        // the store says.
        engine::RefPtr<TowerUpgradeInfoBar> bar(
            new TowerUpgradeInfoBar(TOWER_MACHINE, level, level == 0 ? 0 : 2));
        ASSERT_NE(bar->getWeaponPicture(), nullptr);
        engine::Sprite* picture = bar->getWeaponPicture();
        ASSERT_NE(picture->getTexture(), nullptr);
        // Packaged pictures share one page: the frame tells them apart.
        const bool isDummy = picture->getTexture() == dummy->getTexture() &&
                             picture->getTextureRect().origin.x == dummy->getTextureRect().origin.x &&
                             picture->getTextureRect().origin.y == dummy->getTextureRect().origin.y;
        // The dummy must appear exactly when the weapon has no file: neither in place of a real
        // projectile nor missing when there is none.
        EXPECT_EQ(isDummy, weapon->file.empty());
        // Red at 255 leaves the picture in its own colours; 0 is the darkened picture of a level
        // not owned.
        const int shade = level == 0 ? 255 : 0;
        EXPECT_EQ(bar->getWeaponPicture()->getColor().r, shade);
        EXPECT_EQ(bar->getShooterIcon()->getColor().r, shade);
    }
    // Makes sure that at least one packaged weapon takes the dummy path; without one the
    // comparison above would never see it.
    EXPECT_TRUE(TowerCenter::instance()->getTowerData(kMachine, 3)->bulletData->file.empty())
        << "the packaged rail gun fires without a projectile";
}

TEST_F(TowerUpgradeTest, EveryPackagedTitleAndDescriptionStaysOnTheBarsLeftPanel) {
    const float r = getRetinaRatio();
    // At a ratio of 1 the text must stay between x 16 and 434, which is the left half of 450 less
    // its margin, and between y 10 and 114. The left, right and lower edges allow half a unit for
    // rounding.
    const float barWidth = 900 * r, barHeight = 124 * r; // UI/menu/towerupgradeInfobar.png
    for (int kind = 0; kind < kTowerKinds; ++kind)
        for (int level = 0; level < kTowerLevels; ++level) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " level " << level + 1);
            // The enum values run 10 above the column numbers, so column 2 is passed as type 12.
            engine::RefPtr<TowerUpgradeInfoBar> bar(
                new TowerUpgradeInfoBar(static_cast<ETowerType>(10 + kind), level, 0));
            for (engine::LabelBMFont* text : {bar->getTitle(), bar->getDescription()}) {
                ASSERT_NE(text, nullptr);
                const engine::Rect box = text->boundingBox(); // on the bar picture
                EXPECT_GE(box.getMinX(), 16 * r - 0.5f);
                EXPECT_LE(box.getMaxX(), barWidth / 2 - 16 * r + 0.5f) << text->getString();
                EXPECT_GE(box.getMinY(), 10 * r - 0.5f) << text->getString();
                EXPECT_LE(box.getMaxY(), barHeight - 10 * r) << text->getString();
            }
            // The description may reach into the lower half of the title's box, but not past its
            // middle.
            EXPECT_LT(bar->getDescription()->boundingBox().getMaxY(),
                      bar->getTitle()->boundingBox().getMidY());
        }
}

TEST_F(TowerUpgradeTest, MissingLevelsShootersAndTextsAreLeftOut) {
    // Two kinds only, the second short of its top levels; a level without a shooter; a weapon
    // document that does not exist; no texts at all.
    testing_support::TempDir overlay;
    // One arrow level without a shooter, and two levels of kind 1 of which the second has no
    // shooter. Bomb and machine towers are absent altogether.
    overlay.write(
        "towers/towers.xml",
        "<iScript><group name=\"arrow\"><tower name=\"arrow1\" tReload=\"1\" bullet=\"none\" /></group>"
        "<group name=\"slow\"><tower name=\"slow1\" bullet=\"slow1\"><shooter name=\"slow1Shooter\" />"
        "</tower><tower name=\"slow2\" bullet=\"slow2\" /></group></iScript>");
    overlay.write("message.xml", "<iScript />");
    // The overlay comes first, so its two documents win, while pictures and fonts are still found
    // in the packaged resources behind it.
    engine::FileUtils::instance()->setSearchPaths({overlay.path(), BRINDLECAST_SOURCE_RESOURCES});
    // The data already loaded is dropped, so that preparing again reads the documents from the
    // overlay.
    closeAll();
    prepareResource();
    setGems(500);
    // Kind 1 is left out and keeps the first level of a new player, which is what makes its second
    // level buyable below.
    for (int kind : {kArrow, kBomb, kMachine}) own(kind, {});

    engine::RefPtr<TowerUpgradeLayer> tab(new TowerUpgradeLayer());
    // A level the catalogue lacks has a null button, so callers must check before they use one.
    EXPECT_EQ(tab->getColumn(kArrow)->getButton(1), nullptr);
    EXPECT_EQ(tab->getColumn(kBomb)->getButton(0), nullptr);
    for (int kind = 0; kind < kTowerKinds; ++kind)
        for (int level = 0; level < kTowerLevels; ++level) {
            tab->getColumn(kind)->setArrowToLevel(level);
            // Puts in a bar drawn as locked for every cell, existing or not. The press still buys
            // the first arrow level, since the handler goes by the store and not by this look.
            tab->refresh(kind, level, 2);
            ASSERT_NE(tab->getInfoBar(), nullptr);
            EXPECT_EQ(tab->getInfoBar()->getTitle(), nullptr);
            // A bar may come without a plus button, and is then skipped.
            if (TowerUpgradeInfoBar* bar = tab->getInfoBar(); bar->getPlusButton())
                bar->onPlusePress(bar->getPlusButton());
        }
    // Only levels the catalogue has were bought, by the usual rule.
    struct Bought {
        int kind, level;
        bool bought;
    };
    // Each missing level stays unowned even though its cell was pressed where possible. The first
    // arrow level and the second level of kind 1 exist and were next in line, so they were bought.
    for (Bought b :
         {Bought{kArrow, 0, true}, Bought{kArrow, 1, false}, Bought{1, 1, true}, Bought{1, 2, false},
          Bought{1, 3, false}, Bought{kBomb, 0, false}, Bought{kMachine, 0, false}})
        EXPECT_EQ(progress()->isTowerUnlocked(b.level, b.kind), b.bought) << b.kind << " " << b.level;
    // Counts the log lines that contain the text, so a message may carry more words around it.
    const auto logged = [&](const std::string& text) {
        return std::count_if(logLines().begin(), logLines().end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // At least once, because the bar for this level is made more than once in the loop and may
    // report each time.
    EXPECT_GE(logged("no \"towerBar\" text for arrow1"), 1);
    EXPECT_GE(logged("slow2 has no shooter"), 1);
    // Type 12 is the bomb column. All of its levels are missing, but the column reports them
    // together in one line.
    EXPECT_EQ(logged("TowerUpgradeColumn: tower kind 12 lacks"), 1) << "one line for the column";
}

// The tab as the player sees it, for a look at the layout; drawn only when asked for.
class TowerUpgradeShotsTest : public TowerUpgradeTest, public ::testing::WithParamInterface<engine::Size> {};

TEST_P(TowerUpgradeShotsTest, DrawTheTabForANewAndARichPlayer) {
    const char* folder = std::getenv("BRINDLECAST_SHOTS");
    if (!folder) GTEST_SKIP() << "BRINDLECAST_SHOTS not set";
    const engine::Size window = GetParam();
    useSoftwareRenderer(static_cast<int>(window.width), static_cast<int>(window.height));
    GameApplication::fitToFrame(window.width, window.height);
    const std::string size = std::to_string(static_cast<int>(window.width)) + "x" +
                             std::to_string(static_cast<int>(window.height)) + "-towers-";
    for (bool rich : {false, true}) {
        if (rich) {
            for (int kind = 0; kind < kTowerKinds; ++kind) own(kind, {0, 1, kind == kBomb ? 3 : 2});
            setGems(742);
            progress()->addPlayerCoins(12840);
        }
        ShopLayer* shop = openShop();
        auto* tab = dynamic_cast<TowerUpgradeLayer*>(shop->getContent());
        ASSERT_NE(tab, nullptr);
        // The new player looks at the first arrow level, then at a second level the skulls do
        // not cover; the rich one at a bomb top level.
        const auto shot = [&](const std::string& name) {
            frames(1);
            director()->drawScene();
            engine::saveScreenshot(*director()->renderer(), std::string(folder) + "/" + size + name + ".png");
        };
        if (rich) tab->getColumn(kBomb)->setArrowToLevel(2);
        shot(rich ? "rich" : "new");
        if (!rich) {
            tab->getColumn(kBomb)->setArrowToLevel(1);
            shot("new-short");
        }
        director()->purge();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TowerUpgradeShotsTest,
                         ::testing::Values(engine::Size(960, 640), engine::Size(1280, 720)),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // size is written as 960x640 instead of being printed as a value.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
