// The tower ring in a running level: which options the coins, the level and the unlocks
// allow, the money of building, upgrading and selling, the ring opening and closing, its
// place near the window's edges, the range circle, and the purchases it must refuse.
#include "battlefield/ObjectManager.h"
#include "combat/ObjectSprite.h"
#include "combat/ObjectTower.h"
#include "combat/StandardEnemy.h"
#include "data/GameProperty.h"
#include "data/TowerCenter.h"
#include "data/WorldLevelMatching.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "game/battlefield/BattlefieldFixture.h"
#include "game/shell/ShellTestSupport.h"
#include "menus/ShopLayer.h"
#include "play/EffectLayer.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/PauseDialogLayer.h"
#include "play/TowerRingOption.h"
#include "progress/GlobalVariable.h"
#include "shell/ButtonItemLayer.h"
#include "shell/iMenuItem.h"
#include "support/TestFinger.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kRingWidth = 200, kRangeWidth = 256, kButton = 60, kLockWidth = 44;
const char* const kKinds[4] = {"arrow", "slow", "bomb", "machine"};
// Prices by kind and level; arrow2 gives a sale of 91 × 60 % = 54.6, so truncation shows.
const int kCost[4][4] = {{70, 91, 150, 160}, {80, 95, 155, 165}, {120, 130, 170, 180}, {100, 110, 175, 185}};

// A level of world 1 with three free areas: (4, 2) and (8, 2) in the open, (0, 0) in the
// top-left corner; a road along the bottom whose only zombie comes after the tests are over.
class TowerRingTest : public testing_support::BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        writeData();
        writePictures();
        GlobalVariable::instance()->setCurrentLevel(0);
        GlobalVariable::instance()->addEngineerItemCount(2 -
                                                         GlobalVariable::instance()->getItemEngineerCount());
        allowEverything(true);
        stage = engine::Scene::create();
        director()->runWithScene(stage.get());
        frames(1);
        game = new GameLayer(0, 0);
        stage->addChild(game.get());
        effects = game->getEffectLayer();
        hud = game->getHud();
    }
    void TearDown() override {
        stage->removeChild(game.get(), true);
        game.reset();
        stage.reset();
        engine::AutoreleasePool::current().drain();
        ObjectManager::close();
        TowerCenter::close();
        GameProperty::close();
        engine::AudioEngine::shutdown();
        BattlefieldTest::TearDown();
    }

    void writeData() {
        resources.write("worlds/worlds.xml", "<iScript><world name=\"Test Fields\" cost=\"0\" /></iScript>");
        const int road = 1 + 24, gate = 1 + 27, gateOne = 1 + 9, area = 1 + 44;
        std::vector<int> ground(12 * 6, 0), marks(12 * 6, 0);
        for (int c = 0; c < 11; ++c) ground[5 * 12 + c] = road;
        ground[5 * 12 + 11] = gate;
        marks[5 * 12] = marks[5 * 12 + 11] = gateOne;
        for (int at : {2 * 12 + 4, 2 * 12 + 8, 0}) ground[static_cast<size_t>(at)] = area;
        loadMap(12, 6, {ground, marks});
        resources.write("worlds/levels/level1.xml",
                        "<iScript><level map=\"test.json\" hp=\"20\" budget=\"0\" guideEnemy=\"\" "
                        "towers=\"1\" items=\"0,0,0,0,1\" starScore=\"1,2,3\" rewordCoin=\"1,2,3\">"
                        "<point indexX=\"0\" indexY=\"5\" beginTime=\"1000\"><wave>"
                        "<enemy name=\"shambler\" delay=\"0\" /></wave></point></level></iScript>");
        resources.write("enemys/enemys.xml", "<iScript><enemy name=\"shambler\" speed=\"20\" hp=\"50\" "
                                             "atk=\"1\" reword=\"5\" radius=\"10\" /></iScript>");
        // Ranges of 100 + 5 × kind + 10 × (level - 1) points, arrow1 reaching 100; reloads of
        // 1 s, 0.8 s from level 2; a harder weapon from level 2. slow1 carries a range aura over
        // 200 points.
        std::string towers = "<iScript>";
        for (int k = 0; k < 4; ++k) {
            towers += std::string("<group name=\"") + kKinds[k] + "\">";
            for (int l = 0; l < 4; ++l)
                towers += std::string("<tower name=\"") + kKinds[k] + std::to_string(l + 1) +
                          "\" atkRang=\"" + std::to_string(100 + 5 * k + 10 * l) + "\" tReload=\"" +
                          (l ? "0.8" : "1") + "\" buildTime=\"3\" bullet=\"" + (l ? "hard" : "hit") +
                          "\" cost=\"" + std::to_string(kCost[k][l]) + "\"" +
                          (k == 1 && l == 0 ? " bufRadius=\"200\" bufType=\"rang\"" : "") +
                          "><shooter name=\"s\" posX=\"0\" posY=\"40\" /></tower>";
            towers += "</group>";
        }
        resources.write("towers/towers.xml", towers + "</iScript>");
        resources.write("towers/weapons/hit.xml", "<iScript><bullet atk=\"10\" /></iScript>");
        resources.write("towers/weapons/hard.xml", "<iScript><bullet atk=\"14\" /></iScript>");
        resources.write("gameProperty.xml", "<iScript><property name=\"percentSellTower\" value=\"60\" />"
                                            "<property name=\"percentAuraRange\" value=\"20\" />"
                                            "<property name=\"towerUpgradeGem\" "
                                            "value=\"5,6,7,8,20,21,22,23,40,41,42,43,60,61,62,63\" />"
                                            "</iScript>");
        documents.write("achievements.xml", "<iScript><node name=\"Builder\" target=\"TARGET_UNLOCK_TOWER\" "
                                            "value=\"1000\" count=\"0\" /></iScript>");
    }
    // Pictures of known sizes, so that the options can be hit and the range circle measured.
    void writePictures() {
        std::filesystem::create_directories(resources.path() + "UI/game");
        for (const char* kind : kKinds)
            for (int l = 1; l <= 4; ++l)
                shell_test::writeButtonPictures(resources,
                                                "UI/game/" + std::string(kind) + std::to_string(l) + "Build",
                                                kButton, kButton);
        shell_test::writeButtonPictures(resources, "UI/game/sellBtn", kButton, kButton);
        shell_test::writeButtonPictures(resources, "UI/game/itemEngineer", kButton, kButton);
        shell_test::writePicture(resources, "UI/game/towerRing.png", kRingWidth, kRingWidth);
        std::filesystem::create_directories(resources.path() + "UI/menu");
        shell_test::writePicture(resources, "UI/menu/lockLevel.png", kLockWidth, kLockWidth);
        shell_test::writePicture(resources, "UI/game/towerRange.png", kRangeWidth, kRangeWidth);
    }

    void allowEverything(bool allowed) {
        SLevelData* level = game ? effects->getLevel() : nullptr;
        for (int l = 0; l < 4; ++l)
            for (int k = 0; k < 4; ++k) {
                if (level) level->towers[l][k] = allowed;
                GlobalVariable::instance()->setTowerUnlocked(l, k, allowed);
            }
    }
    void setCoins(int coins) {
        hud->addCoins(coins - hud->getCoins());
        effects->updateRingStatus();
    }
    // A finished tower of that level on the area, as the ring would have left it.
    ObjectTower* standTower(int kind, int level, int column, int row) {
        STileTypeData* area = game->getTileMap()->getTileTypeData(column, row);
        const std::string name = kKinds[kind - TOWER_ARROW] + std::to_string(level);
        auto* tower = new ObjectTower(name.c_str(), area, game->getTileMap(), true);
        ObjectManager::instance()->addTileObject(tower);
        area->towerLevel = level;
        area->value = area->shape = kind;
        return tower;
    }
    // Opens the ring of the area as the HUD does and lets it grow.
    void open(int column, int row, bool play = true) {
        effects->createTowerSelection(game->getTileMap()->getTileTypeData(column, row)->towerLevel, column,
                                      row);
        settle(12, play);
    }
    // Real time and play steps together, past any ring animation. Without play, a tower taken
    // down stays in the registry, marked, as it does until the next play step.
    void settle(int steps = 12, bool play = true) {
        for (int i = 0; i < steps; ++i) {
            frames(1, kStep);
            if (play) {
                game->loops(kStep);
            } else {
                effects->loops(kStep);
            }
        }
    }
    // Takes any tower off the area and closes the ring, as between two cases.
    void freeArea(int column, int row) {
        while (ObjectTower* tower = liveTower(column, row)) tower->setDestroy();
        area(column, row)->towerLevel = 0;
        effects->clearTowerSelection();
        settle();
    }
    // The shown option with that tag, or null.
    iMenuItem* option(int tag) const {
        for (int menu : {0, 1})
            for (engine::Node* child : effects->getMenu(menu, 1)->getChildren())
                if (child->getTag() == tag && child->isVisible() && effects->getMenu(menu, 1)->isVisible())
                    return dynamic_cast<iMenuItem*>(child);
        return nullptr;
    }
    static bool lockShown(const engine::Node* item) {
        for (engine::Node* child : item->getChildren())
            if (shell_test::pictureWidth(child) == kLockWidth) return child->isVisible();
        return false;
    }
    // The price is the option's last child.
    static engine::LabelBMFont* priceLabel(const engine::Node* item) {
        return dynamic_cast<engine::LabelBMFont*>(item->getChildren().back());
    }
    // The mouse rests over the node (null: it leaves the window); the ring looks on its next step.
    void hover(const engine::Node* node) {
        auto* touches = director()->touchDispatcher();
        if (!node) {
            touches->clearHoverPoint();
        } else {
            const engine::Rect box = worldBox(node);
            touches->setHoverPoint(director()->convertToUI(engine::Point(box.getMidX(), box.getMidY())));
        }
        settle(1);
    }
    int shownOptions() const {
        int n = 0;
        for (int menu : {0, 1})
            if (effects->getMenu(menu, 1)->isVisible())
                for (engine::Node* child : effects->getMenu(menu, 1)->getChildren()) n += child->isVisible();
        return n;
    }
    engine::Rect worldBox(const engine::Node* item) const {
        const engine::Size size = item->getContentSize();
        const engine::Point low = item->convertToWorldSpace(engine::Point(0, 0));
        const engine::Point high = item->convertToWorldSpace(engine::Point(size.width, size.height));
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    // A tap on the area as the player makes it: through the HUD, on its lower-right tile.
    void tapArea(int column, int row) {
        TileMapLayer* map = game->getTileMap();
        const engine::Point local = map->getTilePosition(column + 1, row + 1) +
                                    engine::Point(static_cast<float>(map->getTileWidth()) / 2,
                                                  static_cast<float>(map->getTileHeight()) / 2);
        finger.tap(director()->convertToUI(map->convertToWorldSpace(local)));
    }
    void tap(const engine::Node* item) {
        const engine::Rect box = worldBox(item);
        finger.tapAtDesign(
            engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    }
    std::vector<engine::Sprite*> pictures(int width) const {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : effects->getChildren())
            if (shell_test::pictureWidth(child) == width)
                found.push_back(static_cast<engine::Sprite*>(child));
        return found;
    }
    static ObjectTower* liveTower(int column, int row) {
        for (const auto& [id, object] : ObjectManager::instance()->getObjects()) {
            auto* tower = dynamic_cast<ObjectTower*>(object);
            if (tower && !tower->getDestroy() && tower->getTileTypeData()->column == column &&
                tower->getTileTypeData()->row == row)
                return tower;
        }
        return nullptr;
    }
    static int coinDrops() {
        int n = 0;
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            n += dynamic_cast<ObjectSprite*>(object) != nullptr;
        return n;
    }
    STileTypeData* area(int column, int row) const {
        return game->getTileMap()->getTileTypeData(column, row);
    }
    int played(const std::string& path) const {
        auto* audio = static_cast<engine::NullAudioEngine*>(engine::AudioEngine::instance());
        const auto effectsPlayed = audio->playedEffects();
        return static_cast<int>(std::count(effectsPlayed.begin(), effectsPlayed.end(), path));
    }

    engine::RefPtr<engine::Scene> stage;
    engine::RefPtr<GameLayer> game;
    EffectLayer* effects = nullptr;
    InterfaceLayer* hud = nullptr;
    testing_support::TestFinger finger;
};

// Every option answers a tap; what stands in its way shows on it: a lock when the level or
// the shop forbids it, a red price when only coins are missing.
TEST_F(TowerRingTest, EachOptionShowsWhetherTheLevelTheShopOrTheCoinsStandInItsWay) {
    struct Option {
        int towerLevel; // of the area
        int tag, cost, levelIndex, kind;
    };
    const Option options[] = {
        {0, 1010, 70, 0, 0}, {0, 1011, 80, 0, 1},  {0, 1012, 120, 0, 2}, {0, 1013, 100, 0, 3},
        {1, 2011, 95, 1, 1}, {2, 3011, 155, 2, 1}, {2, 4011, 165, 3, 1},
    };
    int opened = -1;
    for (const Option& o : options) {
        if (opened != o.towerLevel) {
            freeArea(4, 2);
            if (o.towerLevel > 0) standTower(TOWER_SLOW, o.towerLevel, 4, 2);
            open(4, 2);
            opened = o.towerLevel;
        }
        iMenuItem* item = option(o.tag);
        ASSERT_NE(item, nullptr) << o.tag;
        for (int delta : {-1, 0, 1})
            for (bool levelFlag : {false, true})
                for (bool unlocked : {false, true}) {
                    allowEverything(true);
                    effects->getLevel()->towers[o.levelIndex][o.kind] = levelFlag;
                    GlobalVariable::instance()->setTowerUnlocked(o.levelIndex, o.kind, unlocked);
                    setCoins(o.cost + delta);
                    const int expected = !levelFlag  ? RING_OPTION_NOT_ON_LEVEL
                                         : !unlocked ? RING_OPTION_LOCKED
                                         : delta < 0 ? RING_OPTION_SHORT
                                                     : RING_OPTION_READY;
                    const std::string trace = "option " + std::to_string(o.tag) + ", coins " +
                                              std::to_string(o.cost + delta) + ", level flag " +
                                              std::to_string(levelFlag) + ", unlocked " +
                                              std::to_string(unlocked);
                    EXPECT_EQ(effects->getOptionState(o.tag), expected) << trace;
                    EXPECT_TRUE(item->isEnabled()) << trace;
                    EXPECT_EQ(lockShown(item), expected >= RING_OPTION_NOT_ON_LEVEL) << trace;
                    // A price beside a lock would read as "too expensive".
                    EXPECT_EQ(priceLabel(item)->isVisible(), expected < RING_OPTION_NOT_ON_LEVEL) << trace;
                    if (priceLabel(item)->isVisible()) {
                        EXPECT_EQ(priceLabel(item)->getColor() == engine::Color3B(255, 255, 255),
                                  expected == RING_OPTION_READY)
                            << trace;
                    }
                }
    }
}

TEST_F(TowerRingTest, EachAreaLevelOffersItsOptionsWithPricesAndASellButtonThatIsNeverGreyedOut) {
    struct Case {
        int level;
        std::vector<int> tags;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {0, {1010, 1011, 1012, 1013}, {"70", "80", "120", "100"}},
        {1, {2010, TOWER_ARROW}, {"91", "42"}}, // 70 × 60 %
        {2, {3010, 4010, TOWER_ARROW}, {"150", "160", "54"}},
        {3, {TOWER_ARROW}, {"90"}},
        {4, {TOWER_ARROW}, {"96"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("area level " + std::to_string(c.level));
        freeArea(4, 2);
        if (c.level > 0) standTower(TOWER_ARROW, c.level, 4, 2);
        setCoins(0);
        open(4, 2);
        EXPECT_EQ(shownOptions(), static_cast<int>(c.tags.size()));
        for (size_t i = 0; i < c.tags.size(); ++i) {
            iMenuItem* item = option(c.tags[i]);
            ASSERT_NE(item, nullptr) << c.tags[i];
            auto* label = dynamic_cast<engine::LabelBMFont*>(item->getChildren().back());
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), c.labels[i]);
            const engine::Rect price = label->boundingBox();
            const float height = item->getContentSize().height;
            EXPECT_TRUE(price.getMinY() >= height - 0.5f || price.getMaxY() <= 0.5f)
                << c.tags[i] << ": the price stands off its button, clear of the icon and its lock";
            const bool sell = c.tags[i] < 1000;
            EXPECT_EQ(effects->getOptionState(c.tags[i]), sell ? RING_OPTION_READY : RING_OPTION_SHORT)
                << "no coins: only the sell button";
        }
    }
}

TEST_F(TowerRingTest, BuildingUpgradingAndSellingMoveTheRightCoins) {
    setCoins(300);
    open(4, 2);
    tap(option(1010));
    EXPECT_EQ(hud->getCoins(), 230);
    ObjectTower* first = liveTower(4, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getState(), TOWER_STATE_BUILD);
    EXPECT_EQ(area(4, 2)->towerLevel, 1);
    EXPECT_EQ(area(4, 2)->shape, TOWER_ARROW);
    EXPECT_EQ(played("sound/sfx/construction.mp3"), 1);
    EXPECT_EQ(shownOptions(), 0) << "the ring closes";

    for (int i = 0; i < 200; ++i) settle(1); // the construction ends
    open(4, 2);
    tap(option(2010));
    EXPECT_EQ(hud->getCoins(), 230 - 91) << "the full price of level 2";
    ObjectTower* second = liveTower(4, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->getDestroy());
    EXPECT_EQ(area(4, 2)->towerLevel, 2);
    EXPECT_FLOAT_EQ(area(4, 2)->buildTime, 3) << "taking the old tower down left the new site's countdown";

    // Sold before any play step, while the old tower still waits in the registry and is the
    // first one found on the area.
    settle(12, false);
    ASSERT_EQ(ObjectManager::instance()->getObjectTower(4, 2), first);
    const int drops = coinDrops();
    const engine::RefPtr<engine::Sprite> site(area(4, 2)->sprite); // held: a new picture gets a new address
    open(4, 2, false);
    tap(option(TOWER_ARROW));
    EXPECT_EQ(hud->getCoins(), 230 - 91 + 54) << "trunc(91 × 60 %)";
    EXPECT_TRUE(second->getDestroy());
    EXPECT_EQ(liveTower(4, 2), nullptr);
    EXPECT_EQ(area(4, 2)->towerLevel, 0);
    EXPECT_NE(area(4, 2)->sprite, site.get()) << "the free base replaces the building site";
    EXPECT_EQ(coinDrops(), drops + 1);
    EXPECT_EQ(played("sound/sfx/click.mp3"), 1);
}

TEST_F(TowerRingTest, OpeningAnotherAreaOrTappingTheSameOneClosesTheRing) {
    effects->createTowerSelection(0, 4, 2);
    EXPECT_EQ(shownOptions(), 4) << "pressable at once: the growth is only the ring's picture";
    settle();
    EXPECT_EQ(shownOptions(), 4);
    ASSERT_EQ(pictures(kRingWidth).size(), 1u);
    EXPECT_FLOAT_EQ(pictures(kRingWidth)[0]->getScale(), 1.2f);

    effects->createTowerSelection(0, 8, 2);
    EXPECT_EQ(pictures(kRingWidth).size(), 2u) << "the first ring is still shrinking";
    settle();
    EXPECT_EQ(pictures(kRingWidth).size(), 1u);
    EXPECT_EQ(shownOptions(), 4);
    EXPECT_FLOAT_EQ(effects->getMenu(0, 1)->getPositionX(), game->getTileMap()->getTilePosition(9, 2).x);

    effects->createTowerSelection(0, 8, 2); // the HUD routes a tap on the open ring's area here
    EXPECT_EQ(shownOptions(), 0);
    // Again while it shrinks: the shrinking picture gives way and the ring opens at once, so
    // what a tap does never hangs on how far a picture has moved.
    effects->createTowerSelection(0, 8, 2);
    EXPECT_EQ(pictures(kRingWidth).size(), 1u);
    EXPECT_EQ(shownOptions(), 4);
    effects->clearTowerSelection();
    settle();
    EXPECT_EQ(pictures(kRingWidth).size(), 0u);
}

TEST_F(TowerRingTest, NearTheWindowsEdgesTheOptionsStayOnScreen) {
    const engine::Size win = director()->getWinSize();
    for (int level : {0, 1, 2, 3}) {
        for (auto [column, row] : {std::pair{0, 0}, std::pair{4, 2}}) {
            SCOPED_TRACE("level " + std::to_string(level) + " at " + std::to_string(column) + "," +
                         std::to_string(row));
            freeArea(column, row);
            if (level > 0) standTower(TOWER_BOMB, level, column, row);
            open(column, row);
            int seen = 0;
            for (int menu : {0, 1})
                for (engine::Node* item : effects->getMenu(menu, 1)->getChildren()) {
                    const engine::Rect box = worldBox(item);
                    constexpr float slack = 0.01f; // rounding of the moved ring
                    EXPECT_GE(box.origin.x, -slack);
                    EXPECT_GE(box.origin.y, -slack);
                    EXPECT_LE(box.origin.x + box.size.width, win.width + slack);
                    EXPECT_LE(box.origin.y + box.size.height, win.height + slack);
                    ++seen;
                }
            EXPECT_GT(seen, 0);
        }
    }
    // In the open the ring stands on its area.
    const engine::Point centre = game->getTileMap()->getTilePosition(5, 2);
    ASSERT_FALSE(pictures(kRingWidth).empty());
    EXPECT_FLOAT_EQ(pictures(kRingWidth).back()->getPositionX(), centre.x);
    EXPECT_FLOAT_EQ(pictures(kRingWidth).back()->getPositionY(), centre.y);
}

TEST_F(TowerRingTest, TheRangeCircleShowsTheAttackRadiusWithARangeAura) {
    for (bool aura : {false, true}) {
        SCOPED_TRACE(aura ? "with a range aura" : "without");
        freeArea(4, 2);
        freeArea(8, 2);
        standTower(TOWER_ARROW, 1, 4, 2);
        if (aura) standTower(TOWER_SLOW, 1, 8, 2);
        settle(); // a collision pass hands out the aura
        open(4, 2);
        ASSERT_EQ(pictures(kRangeWidth).size(), 1u);
        engine::Sprite* range = pictures(kRangeWidth)[0];
        EXPECT_FLOAT_EQ(range->getScale() * kRangeWidth / 2, aura ? 120.0f : 100.0f);
        EXPECT_FLOAT_EQ(range->getScale() * kRangeWidth / 2,
                        static_cast<float>(liveTower(4, 2)->getAttackRadius()));
    }
    freeArea(8, 2);
    open(8, 2); // a free area has no range circle
    EXPECT_TRUE(pictures(kRangeWidth).empty());
}

TEST_F(TowerRingTest, APurchaseTheCoinsDoNotCoverIsRefusedEvenFromAnEnabledButton) {
    setCoins(100);
    open(4, 2);
    iMenuItem* bomb = option(1012);
    ASSERT_NE(bomb, nullptr);
    ASSERT_EQ(effects->getOptionState(1012), RING_OPTION_SHORT);
    effects->onTowerOptionPress(bomb);
    EXPECT_EQ(hud->getCoins(), 100);
    EXPECT_EQ(liveTower(4, 2), nullptr);
    EXPECT_EQ(area(4, 2)->towerLevel, 0);
    EXPECT_EQ(shownOptions(), 4) << "the ring stays for when the coins are there";
}

// The press itself counts the coins again, whatever the button showed.
TEST_F(TowerRingTest, ExactlyThePriceBuildsOrUpgradesAndOneCoinLessDoesNot) {
    struct Case {
        int towerLevel, tag, price;
    };
    for (Case c : {Case{0, 1010, 70}, Case{1, 2010, 91}})
        for (int short_ : {1, 0}) {
            SCOPED_TRACE(std::to_string(c.tag) + (short_ ? ", one coin short" : ", exactly"));
            freeArea(4, 2);
            ObjectTower* before = c.towerLevel ? standTower(TOWER_ARROW, c.towerLevel, 4, 2) : nullptr;
            setCoins(c.price - short_);
            open(4, 2);
            iMenuItem* item = option(c.tag);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(effects->getOptionState(c.tag), short_ ? RING_OPTION_SHORT : RING_OPTION_READY);
            effects->onTowerOptionPress(item);
            EXPECT_EQ(hud->getCoins(), short_ ? c.price - 1 : 0);
            EXPECT_EQ(area(4, 2)->towerLevel, short_ ? c.towerLevel : c.towerLevel + 1);
            EXPECT_EQ(liveTower(4, 2) == before, short_ == 1);
        }
}

TEST_F(TowerRingTest, AnUpgradeThatCannotBeBuiltLeavesTheTowerAndTheCoins) {
    ObjectTower* tower = standTower(TOWER_ARROW, 1, 4, 2);
    setCoins(500);
    open(4, 2);
    engine::RefPtr<engine::MenuItem> unknown(engine::MenuItem::create());
    unknown->setTag(2000 + 14); // a kind no tower has: no name to build
    effects->onTowerOptionPress(unknown.get());
    EXPECT_FALSE(tower->getDestroy());
    EXPECT_EQ(liveTower(4, 2), tower);
    EXPECT_EQ(hud->getCoins(), 500);
    EXPECT_EQ(area(4, 2)->towerLevel, 1);

    // The tower gone behind the ring's back, still marked in the registry or already deleted:
    // neither an upgrade nor a sale pays out.
    for (int tag : {2010, static_cast<int>(TOWER_ARROW)})
        for (bool deleted : {false, true}) {
            SCOPED_TRACE(std::to_string(tag) + (deleted ? ", deleted" : ", marked"));
            freeArea(4, 2);
            standTower(TOWER_ARROW, 1, 4, 2)->setDestroy();
            open(4, 2, deleted);
            ASSERT_NE(option(tag), nullptr);
            tap(option(tag));
            EXPECT_EQ(hud->getCoins(), 500);
            EXPECT_EQ(liveTower(4, 2), nullptr);
            EXPECT_EQ(area(4, 2)->towerLevel, 1);
            EXPECT_EQ(shownOptions(), 0) << "the ring closes";
        }
}

TEST_F(TowerRingTest, CoinsChangingWithNoRingOpenLeaveItsOptionsAlone) {
    setCoins(0);
    open(4, 2);
    engine::RefPtr<iMenuItem> arrow(option(1010));
    ASSERT_NE(arrow.get(), nullptr);
    effects->clearTowerSelection();
    setCoins(500);
    EXPECT_NE(priceLabel(arrow.get())->getColor(), engine::Color3B(255, 255, 255))
        << "a closing ring is not refreshed";
    settle();
    open(8, 2); // empties the menus the first ring's options were in
    effects->clearTowerSelection();
    for (int coins : {0, 500, -20}) setCoins(coins);
    effects->setEnable(false);
    effects->setEnable(true);
    settle();
    EXPECT_EQ(shownOptions(), 0);
    EXPECT_EQ(arrow->getParent(), nullptr);
}

TEST_F(TowerRingTest, ARingLeftOpenOnAnAreaTheEngineerFillsBuildsNothingThere) {
    setCoins(580);
    tapArea(4, 2);
    settle();
    tap(option(1011));
    settle(200); // a slow tower built on (4, 2)
    ASSERT_EQ(hud->getCoins(), 500);
    tapArea(8, 2);
    settle();
    ASSERT_NE(option(1010), nullptr) << "the build ring of the free area stands open";
    finger.tap(director()->convertToUI(
        hud->convertToWorldSpace(hud->getItems().getItemButton(ITEM_ENGINEER)->getPosition())));
    tapArea(4, 2);
    tapArea(8, 2); // the slow tower moves onto the area under the ring
    ObjectTower* moved = liveTower(8, 2);
    ASSERT_NE(moved, nullptr);
    ASSERT_EQ(area(8, 2)->towerLevel, 1);
    ASSERT_NE(option(1010), nullptr) << "the ring is still up";

    tap(option(1010));
    EXPECT_EQ(hud->getCoins(), 500) << "nothing paid";
    int towers = 0;
    for (const auto& [id, object] : ObjectManager::instance()->getObjects())
        towers += dynamic_cast<ObjectTower*>(object) && !object->getDestroy();
    EXPECT_EQ(towers, 1) << "one tower per area";
    EXPECT_EQ(liveTower(8, 2), moved);
    EXPECT_EQ(area(8, 2)->shape, TOWER_SLOW);
    EXPECT_EQ(shownOptions(), 0) << "the stale ring closes";
}

// A tap on an option that cannot be bought takes nothing and says why, in one line that stays
// a few seconds; the shop's reason opens the shop's tower tab, and what was bought there
// shows on the ring at once.
TEST_F(TowerRingTest, ATapOnAnOptionThatCannotBeBoughtSaysWhy) {
    struct Case {
        const char* what;
        int towerLevel, tag;
        bool levelFlag, unlocked;
        int coins;
        std::string reason;
    };
    const Case cases[] = {
        {"build, not on the level", 0, 1011, false, true, 500, "Not on this level"},
        {"build, locked", 0, 1011, true, false, 500, "Unlock it in the shop: 6 skulls"},
        {"build, short", 0, 1011, true, true, 50, "30 more coins needed"},
        {"upgrade, not on the level", 1, 2011, false, true, 500, "Not on this level"},
        {"upgrade, locked", 1, 2011, true, false, 500, "Unlock it in the shop: 21 skulls"},
        {"upgrade, short", 1, 2011, true, true, 94, "1 more coin needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freeArea(4, 2);
        if (c.towerLevel) standTower(TOWER_SLOW, c.towerLevel, 4, 2);
        allowEverything(true);
        const int levelIndex = c.tag / 1000 - 1;
        effects->getLevel()->towers[levelIndex][1] = c.levelFlag;
        GlobalVariable::instance()->setTowerUnlocked(levelIndex, 1, c.unlocked);
        setCoins(c.coins);
        open(4, 2);
        ASSERT_NE(option(c.tag), nullptr);
        tap(option(c.tag));
        settle(1);
        EXPECT_EQ(hud->getCoins(), c.coins);
        EXPECT_EQ(area(4, 2)->towerLevel, c.towerLevel);
        EXPECT_EQ(effects->getRingPanelText().reason, c.reason);
        EXPECT_EQ(shownOptions(), c.towerLevel ? 2 : 4) << "the ring stays";
        settle(60 * 3 + 5);
        EXPECT_EQ(effects->getRingPanel(), nullptr) << "the line goes after a while";
    }

    // The shop's reason is a way into the shop.
    freeArea(4, 2);
    allowEverything(true);
    GlobalVariable::instance()->setTowerUnlocked(0, 2, false);
    setCoins(500);
    open(4, 2);
    tap(option(1012));
    settle(1);
    ASSERT_NE(effects->getRingPanel(), nullptr);
    tap(effects->getRingPanel());
    auto* shop = dynamic_cast<ShopLayer*>(game->getTopModal());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getOpenTab(), SHOP_TAB_UPGRADE_TOWER);
    GlobalVariable::instance()->setTowerUnlocked(0, 2, true); // bought there
    game->removeChildModal(shop);
    settle(1);
    EXPECT_EQ(effects->getOptionState(1012), RING_OPTION_READY);
    tap(option(1012));
    EXPECT_EQ(hud->getCoins(), 500 - 120);
}

// A dialog over the level takes the ring's panel with it, reason and all: under the pause
// dialog it would speak for buttons out of reach.
TEST_F(TowerRingTest, ADialogOverTheLevelHidesTheRingsPanel) {
    allowEverything(true);
    GlobalVariable::instance()->setTowerUnlocked(0, 2, false);
    setCoins(500);
    open(4, 2);
    tap(option(1012));
    settle(1);
    ASSERT_NE(effects->getRingPanel(), nullptr);
    auto* pause = new PauseDialogLayer();
    game->addChildAsModal(pause, 4, 0);
    EXPECT_EQ(effects->getRingPanel(), nullptr);
    hover(option(1010));
    EXPECT_EQ(effects->getRingPanel(), nullptr) << "not even for the option under the mouse";
    game->removeChildModal(pause);
    settle(1);
    EXPECT_NE(effects->getRingPanel(), nullptr) << "back in play, the mouse is heard again";
    hover(nullptr);
}

// The option under the mouse (or a finger held on it) shows its name and numbers, an upgrade
// with the change from the tower standing there; on a free area its reach is drawn too.
TEST_F(TowerRingTest, TheOptionUnderThePointerShowsItsNumbersAndItsReach) {
    setCoins(500);
    open(4, 2);
    EXPECT_EQ(effects->getRingPanel(), nullptr);
    hover(option(1012));
    EXPECT_EQ(effects->getRingPanelText().title, "bomb1") << "the catalogue name without the shop's text";
    EXPECT_EQ(effects->getRingPanelText().facts, "Damage 10  Range 110  Reload 1.0 s");
    EXPECT_EQ(effects->getRingPanelText().reason, "");
    ASSERT_NE(effects->getPreviewRange(), nullptr);
    EXPECT_FLOAT_EQ(effects->getPreviewRange()->getScale() * kRangeWidth / 2, 110);
    EXPECT_EQ(effects->getPreviewRange()->getPosition(), game->getTileMap()->getTilePosition(5, 2));
    hover(option(1013));
    EXPECT_FLOAT_EQ(effects->getPreviewRange()->getScale() * kRangeWidth / 2, 115);
    hover(nullptr);
    EXPECT_EQ(effects->getRingPanel(), nullptr);
    EXPECT_EQ(effects->getPreviewRange(), nullptr);

    // A finger held on an option does the same; lifted, it builds.
    finger.press(director()->convertToUI(
        engine::Point(worldBox(option(1011)).getMidX(), worldBox(option(1011)).getMidY())));
    settle(1);
    EXPECT_EQ(effects->getRingPanelText().title, "slow1");
    finger.release();
    settle(1);
    EXPECT_EQ(area(4, 2)->towerLevel, 1);
    EXPECT_EQ(effects->getRingPanel(), nullptr);

    // An upgrade and the two tops: the change from the level standing there, the tops named.
    for (int level : {1, 2}) {
        freeArea(8, 2);
        standTower(TOWER_ARROW, level, 8, 2);
        open(8, 2);
        hover(option((level + 1) * 1000 + TOWER_ARROW));
        EXPECT_EQ(effects->getRingPanelText().facts,
                  level == 1 ? "Damage 14 (+4)  Range 110 (+10)  Reload 0.8 s (-0.2)"
                             : "Damage 14  Range 120 (+10)  Reload 0.8 s");
        EXPECT_EQ(effects->getPreviewRange(), nullptr) << "a built tower shows its own reach";
    }
    for (int tag : {3010, 4010}) {
        std::vector<std::string> names;
        for (engine::Node* child : option(tag)->getChildren())
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(child);
                label && label != priceLabel(option(tag)))
                names.push_back(label->getString());
        EXPECT_EQ(names, std::vector<std::string>{tag == 3010 ? "arrow3" : "arrow4"});
    }
    hover(nullptr);
}

// The ring, its options and the panel draw after every zombie and its life bar, whichever
// layer either lives in.
TEST_F(TowerRingTest, TheRingDrawsAboveTheZombiesAndTheirLifeBars) {
    auto* zombie = new StandardEnemy("shambler", game->getTileMap(), 4, 5);
    ObjectManager::instance()->addTileObject(zombie);
    setCoins(500);
    open(4, 2);
    hover(option(1010));
    std::vector<const engine::Node*> order;
    std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
        const auto& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getZOrder() < 0; ++i) visit(children[i]);
        order.push_back(node);
        for (; i < children.size(); ++i) visit(children[i]);
    };
    visit(game.get());
    auto place = [&](const engine::Node* node) {
        return std::find(order.begin(), order.end(), node) - order.begin();
    };
    const engine::Sprite* body = zombie->getSprite();
    ASSERT_NE(body, nullptr);
    ASSERT_FALSE(body->getChildren().empty()) << "the life bar";
    std::vector<const engine::Node*> ring = {pictures(kRingWidth).at(0), option(1010), option(1013),
                                             effects->getRingPanel()};
    for (const engine::Node* part : ring) {
        ASSERT_NE(part, nullptr);
        EXPECT_GT(place(part), place(body));
        for (const engine::Node* bar : body->getChildren()) EXPECT_GT(place(part), place(bar));
    }
    hover(nullptr);
}

} // namespace
