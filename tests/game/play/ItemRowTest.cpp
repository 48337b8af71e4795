// The HUD's item row and its map touches on a real level, driven by a finger through the
// director's dispatcher: the row's layout, what a tap on the map does in each item mode, the
// constructor and the engineer with their saved counts, the napalm's drag on three windows,
// the heal's lock, the firework's bursts, and no item under a dialog.
#include "battlefield/ObjectManager.h"
#include "combat/CombatInterfaces.h"
#include "combat/ObjectTower.h"
#include "data/TowerCenter.h"
#include "data/WorldLevelMatching.h"
#include "data/XMLDocumentManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/particles/ParticleFlower.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "game/battlefield/BattlefieldFixture.h"
#include "game/shell/ShellTestSupport.h"
#include "iFunction.h"
#include "iRandom.h"
#include "menus/ShopLayer.h"
#include "play/EffectLayer.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/NapalmCursorLayer.h"
#include "play/PauseDialogLayer.h"
#include "program/GameApplication.h"
#include "progress/GlobalVariable.h"
#include "shell/ButtonItemLayer.h"
#include "shell/intScene.h"
#include "support/TestFinger.h"

#include <filesystem>
#include <string>

namespace {

using engine::Point;
using testing_support::TestFinger;

constexpr float kStep = 1.0f / 60;
const char* const kStems[5] = {"UI/game/itemHeal", "UI/game/itemNapalm", "UI/game/itemFirework",
                               "UI/game/itemConstructor", "UI/game/itemEngineer"};

// An enemy that only counts the effects it is given.
class CountingEnemy : public TileObject, public EnemyInterface {
public:
    CountingEnemy() : TileObject(OBJECT_ENEMY, false) {}
    void loops(float) override {}
    void onCollideWithTileObject(int) override {}
    bool upHpAndState(float, bool) override { return false; }
    void addHoldingEffectData(EBulletEffect effect) override { fireworks += effect == EFFECT_FIREWORK; }
    int fireworks = 0;
};

// Row 0: a road into gate 1. Below it, 2 × 2 areas with their top-left tiles at row 1: A (1, 1)
// carries a finished slow tower, a decoration D at (3, 1), a free area B at (5, 1), a free
// area C at (1, 3) where a construction can run. Tiles are 40 points.
class ItemRowTest : public testing_support::BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        auto audio = std::make_unique<engine::NullAudioEngine>();
        engine::AudioEngine::setInstance(std::move(audio));
        resources.write("worlds/worlds.xml", "<iScript><world name=\"Test Fields\" cost=\"0\" /></iScript>");
        const int road = 1 + 24, gate = 1 + 27, gateOne = 1 + 9, area = 1 + 44, decor = 1 + 68, slow = 1 + 47;
        std::vector<int> ground(8 * 6, 0), marks(8 * 6, 0);
        for (int c = 0; c < 7; ++c) ground[static_cast<size_t>(c)] = road;
        ground[7] = gate;
        marks[0] = marks[7] = gateOne;
        ground[8 + 1] = area;
        marks[8 + 1] = slow;
        ground[8 + 3] = decor;
        ground[8 + 5] = area;
        ground[24 + 1] = area;
        loadMap(8, 6, {ground, marks});
        resources.write("towers/towers.xml",
                        "<iScript><group name=\"slow\"><tower name=\"slow1\" atkRang=\"100\" tReload=\"1.0\" "
                        "cost=\"70\" buildTime=\"2\" bullet=\"hit\" /></group></iScript>");
        resources.write("towers/weapons/hit.xml",
                        "<iScript><bullet move=\"projectile\" atk=\"10\" /></iScript>");
        // One kind, so the level can be played; its zombie comes long after every test is done.
        resources.write("enemys/enemys.xml",
                        "<iScript><enemy name=\"walker\" speed=\"20\" hp=\"50\" atk=\"1\" "
                        "reword=\"5\" radius=\"10\" ax=\"0.5\" ay=\"0.1\" /></iScript>");
        resources.write("gameProperty.xml", "<iScript><property name=\"itemHealPoint\" value=\"3\" />"
                                            "<property name=\"fireworkActiveTime\" value=\"3\" />"
                                            "<property name=\"napalmRadius\" value=\"30\" />"
                                            "<property name=\"napalmActiveTime\" value=\"5\" />"
                                            "<property name=\"napalmDamage\" value=\"10\" /></iScript>");
        std::filesystem::create_directories(resources.path() + "/UI/game");
        for (const char* stem : kStems)
            shell_test::writeButtonPictures(resources, std::string("/") + stem, 60, 50);
        shell_test::writeButtonPictures(resources, "/UI/game/buttonPause", 70, 70);
        iRandom::pinSeed(7);
    }
    void TearDown() override {
        game.reset();
        director()->purge();
        engine::AutoreleasePool::current().drain();
        iRandom::unpinSeed();
        ObjectManager::close();
        TowerCenter::close();
        GlobalVariable::close();
        engine::AudioEngine::shutdown();
        BattlefieldTest::TearDown();
    }

    // items: heal, napalm, firework, constructor, engineer; every offered item gets `count`.
    void start(const std::string& items, int count = 2) {
        resources.write("worlds/levels/level1.xml",
                        "<iScript><level map=\"test.json\" hp=\"5\" budget=\"100\" guideEnemy=\"\" "
                        "towers=\"1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0\" items=\"" +
                            items +
                            "\" starScore=\"1,2,3\" rewordCoin=\"1,2,3\"><point indexX=\"0\" indexY=\"0\" "
                            "beginTime=\"100\"><wave><enemy name=\"walker\" delay=\"0\" /></wave></point>"
                            "</level></iScript>");
        WorldLevelMatching::close();
        XMLDocumentManager::close();
        GlobalVariable* store = GlobalVariable::instance();
        store->addHealItemCount(count - store->getItemHealCount());
        store->addNapalmItemCount(count - store->getItemNapalmCount());
        store->addFireworkItemCount(count - store->getItemFireworkCount());
        store->addConstructorItemCount(count - store->getItemConstuctorCount());
        store->addEngineerItemCount(count - store->getItemEngineerCount());
        store->setCurrentLevel(0);
        director()->setContentScaleFactor(GameApplication::contentScaleForFrame(
            director()->getWinSize().width, director()->getWinSize().height));
        director()->runWithScene(engine::Scene::create());
        frames(1);
        game = new GameLayer(0, 0);
        intScene::ResizeLayerForRetina(game.get());
        director()->getRunningScene()->addChild(game.get());
        game->loops(kStep); // intro → play
        hud = game->getHud();
        map = game->getTileMap();
    }

    // The view point over the centre of tile (column, row), through the battlefield's transform.
    Point viewOfTile(int column, int row) {
        const Point local =
            map->getTilePosition(column, row) +
            Point(static_cast<float>(map->getTileWidth()) / 2, static_cast<float>(map->getTileHeight()) / 2);
        return director()->convertToUI(map->convertToWorldSpace(local));
    }
    Point viewOfButton(EUsableItemType item) {
        ButtonItemLayer* button = hud->getItems().getItemButton(item);
        return director()->convertToUI(hud->convertToWorldSpace(button->getPosition()));
    }
    void tapItem(EUsableItemType item) { finger.tap(viewOfButton(item)); }
    // A slow tower's area: 2 × 2 from its top-left tile, touched on its lower-right tile.
    void tapArea(int column, int row) { finger.tap(viewOfTile(column + 1, row + 1)); }
    static int countSaved(int (GlobalVariable::*get)() const) {
        GlobalVariable::close(); // drops whatever was not saved
        return (GlobalVariable::instance()->*get)();
    }
    bool rowEnabled() const {
        for (int i = 0; i < 5; ++i)
            if (ButtonItemLayer* b = hud->getItems().getItemButton(static_cast<EUsableItemType>(i));
                b && b->isEnable())
                return true;
        return false;
    }
    int napalms() const {
        int n = 0;
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            n += object->getTileFunction() == OBJECT_NAPALM && !object->getDestroy();
        return n;
    }

    engine::RefPtr<GameLayer> game;
    InterfaceLayer* hud = nullptr;
    TileMapLayer* map = nullptr;
    TestFinger finger;
};

TEST_F(ItemRowTest, ThreeOfferedItemsStandUpTheColumnFromThePauseButtonWithCountsAndPlusIcons) {
    GlobalVariable::instance(); // counts set below
    start("1,1,1,0,0");
    GlobalVariable::instance()->addNapalmItemCount(-2);
    hud->loops(kStep);
    EXPECT_EQ(hud->getItems().getItemButton(ITEM_CONSTRUCTOR), nullptr);
    EXPECT_EQ(hud->getItems().getItemButton(ITEM_ENGINEER), nullptr);
    ButtonItemLayer* heal = hud->getItems().getItemButton(ITEM_HEAL);
    ButtonItemLayer* napalm = hud->getItems().getItemButton(ITEM_NAPALM);
    ButtonItemLayer* firework = hud->getItems().getItemButton(ITEM_FIREWORK);
    ASSERT_TRUE(heal && napalm && firework);
    // One finger (76 points) apart above the pause button, the highest item next to it.
    const Point pause = hud->convertToNodeSpace(
        hud->getPauseButton()->getParent()->convertToWorldSpace(hud->getPauseButton()->getPosition()));
    EXPECT_EQ(firework->getPosition(), Point(pause.x, pause.y + 76));
    EXPECT_EQ(napalm->getPosition(), Point(pause.x, pause.y + 152));
    EXPECT_EQ(heal->getPosition(), Point(pause.x, pause.y + 228));
    EXPECT_EQ(hud->getItems().getCountLabel(ITEM_HEAL)->getString(), "2");
    EXPECT_FALSE(hud->getItems().getPlusIcon(ITEM_HEAL)->isVisible());
    EXPECT_TRUE(hud->getItems().getPlusIcon(ITEM_NAPALM)->isVisible()) << "an empty stock shows the plus";

    // An empty stock opens the item shop over the level, which holds play; what was bought
    // shows on the row as the shop leaves.
    hud->getItems().cheackEnableAllItems();
    tapItem(ITEM_NAPALM);
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
    auto* shop = dynamic_cast<ShopLayer*>(game->getTopModal());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getParent(), game.get());
    EXPECT_EQ(shop->getTag(), 0);
    EXPECT_EQ(shop->getZOrder(), 4);
    EXPECT_EQ(shop->getOpenTab(), SHOP_TAB_BUY_ITEMS);
    EXPECT_FALSE(rowEnabled()) << "nothing under the shop answers";
    const int wave = game->getWave();
    for (int i = 0; i < 120; ++i) game->loops(kStep);
    EXPECT_EQ(game->getState(), GAME_STATE_DISABLED);
    EXPECT_EQ(game->getWave(), wave);
    GlobalVariable::instance()->addNapalmItemCount(3); // as a purchase in the shop does
    shop->onExitPress(shop->getExitButton());
    frames(1);
    EXPECT_EQ(game->getModalCount(), 0u);
    EXPECT_EQ(hud->getItems().getCountLabel(ITEM_NAPALM)->getString(), "3");
    EXPECT_FALSE(hud->getItems().getPlusIcon(ITEM_NAPALM)->isVisible());
    game->loops(kStep);
    EXPECT_NE(game->getState(), GAME_STATE_DISABLED) << "play goes on";
    EXPECT_TRUE(rowEnabled());
}

TEST_F(ItemRowTest, ALevelWithoutStartPointsShowsNoWaves) {
    SLevelData empty;
    engine::RefPtr<InterfaceLayer> alone(new InterfaceLayer(
        LevelState::start(&empty), &empty, layoutField(engine::Size(960, 640), 1, 24, 16, 40), nullptr));
    EXPECT_EQ(alone->getWaveId(), 1);
}

// What a tap on the map does, by item mode and by what lies under the finger.
TEST_F(ItemRowTest, MapTouchesFollowTheItemMode) {
    struct Case {
        const char* label;
        const char* items;
        int mode; // -1: none, else the item pressed first
        int column, row;
        EUsableItemType activeAfter;
        bool decorationSign;
        bool decorationCleared;
    };
    const Case cases[] = {
        {"no mode, decoration, constructor offered", "0,0,0,1,1", -1, 4, 2, ITEM_HEAL, true, false},
        {"no mode, decoration, no constructor", "0,0,0,0,1", -1, 4, 2, ITEM_HEAL, false, false},
        {"constructor, decoration", "0,0,0,1,1", ITEM_CONSTRUCTOR, 4, 2, ITEM_HEAL, false, true},
        {"constructor, empty ground cancels", "0,0,0,1,1", ITEM_CONSTRUCTOR, 7, 5, ITEM_HEAL, false, false},
        {"constructor, tower area cancels", "0,0,0,1,1", ITEM_CONSTRUCTOR, 2, 2, ITEM_HEAL, false, false},
        {"engineer, empty ground cancels", "0,0,0,1,1", ITEM_ENGINEER, 7, 5, ITEM_HEAL, false, false},
        {"engineer, decoration cancels", "0,0,0,1,1", ITEM_ENGINEER, 4, 2, ITEM_HEAL, false, false},
        {"engineer, free area waits for a tower", "0,0,0,1,1", ITEM_ENGINEER, 6, 2, ITEM_ENGINEER, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        start(c.items);
        const size_t hudChildren = hud->getChildrenCount();
        if (c.mode >= 0) {
            tapItem(static_cast<EUsableItemType>(c.mode));
            EXPECT_EQ(game->getState(), GAME_STATE_WAITING) << "the tap on the button is no choice";
        }
        finger.press(viewOfTile(c.column, c.row));
        EXPECT_EQ(hud->getChildrenCount() >
                      hudChildren + (c.mode >= 0 ? 1u + hud->getItems().getMarkerCount() : 0u),
                  c.decorationSign);
        finger.release();
        EXPECT_EQ(hud->getItems().getActiveItem(), c.activeAfter);
        EXPECT_EQ(map->getTileTypeData(3, 1)->function == TILE_TOWER_AREA, c.decorationCleared);
        EXPECT_EQ(game->getState(), c.activeAfter == ITEM_HEAL ? GAME_STATE_PLAYING : GAME_STATE_WAITING);
        if (c.activeAfter == ITEM_HEAL) {
            EXPECT_TRUE(hud->getItems().getItemButton(ITEM_ENGINEER)->isVisible());
        }
        EXPECT_EQ(countSaved(&GlobalVariable::getItemConstuctorCount), c.decorationCleared ? 1 : 2)
            << "a cleared decoration is paid for, and saved";
        game.reset();
        director()->purge();
        engine::AutoreleasePool::current().drain();
        ObjectManager::instance()->clear();
    }
}

TEST_F(ItemRowTest, TheEngineerMovesAFinishedTowerOnlyToAFreeAreaAndSavesItsCount) {
    start("0,0,0,0,1");
    STileTypeData* a = map->getTileTypeData(1, 1);
    STileTypeData* b = map->getTileTypeData(5, 1);
    STileTypeData* c = map->getTileTypeData(1, 3);
    ASSERT_EQ(a->towerLevel, 1);
    // C is under construction: no marker, no target.
    ObjectManager::instance()->addTileObject(new ObjectTower("slow1", c, map, false));
    ASSERT_GT(c->buildTime, 0);

    tapItem(ITEM_ENGINEER);
    EXPECT_EQ(hud->getItems().getMarkerCount(), 1u) << "one finished tower to move";
    tapArea(1, 1);
    EXPECT_EQ(hud->getItems().getEngineerStep(), 2);
    EXPECT_EQ(hud->getItems().getMarkerCount(), 2u) << "the sign and B's marker; C is being built";
    tapArea(1, 3);
    EXPECT_EQ(hud->getItems().getEngineerStep(), 2) << "an area under construction takes nothing";
    EXPECT_EQ(a->towerLevel, 1);
    tapArea(5, 1);
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
    EXPECT_EQ(b->towerLevel, 1);
    EXPECT_EQ(b->shape, TOWER_SLOW);
    EXPECT_GT(b->buildTime, 0) << "the moved tower is built again";
    EXPECT_EQ(a->towerLevel, 0);
    EXPECT_NE(a->sprite, nullptr) << "the old area shows its free base";
    EXPECT_EQ(game->getState(), GAME_STATE_PLAYING);
    EXPECT_TRUE(hud->getItems().getItemButton(ITEM_ENGINEER)->isEnable());
    EXPECT_EQ(countSaved(&GlobalVariable::getItemEngineerCount), 1);
}

// The napalm drag on three windows: the finger's tile is the one the napalm lands on.
TEST_F(ItemRowTest, TheNapalmLandsOnTheTileUnderTheFingerOnEveryWindow) {
    struct Window {
        float w, h;
    };
    for (Window win : {Window{960, 640}, Window{1280, 720}, Window{1024, 768}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(win.w)) + "x" + std::to_string(static_cast<int>(win.h)));
        director()->setWinSize(engine::Size(win.w, win.h));
        start("0,1,0,0,0");
        for (int column : {0, 6}) {
            finger.press(viewOfButton(ITEM_NAPALM));
            finger.dragTo(viewOfTile(column, 3));
            auto* cursor = dynamic_cast<NapalmCursorLayer*>(game->getEffectLayer()->getNapalmCursor());
            ASSERT_NE(cursor, nullptr);
            int c = -1, r = -1;
            EXPECT_TRUE(cursor->tileUnder(viewOfTile(column, 0), &c, &r));
            EXPECT_EQ(c, column);
            EXPECT_EQ(r, 0);
            finger.releaseAt(viewOfTile(column, 0));
        }
        EXPECT_EQ(game->getEffectLayer()->getNapalmCursor(), nullptr);
        EXPECT_EQ(napalms(), 2);
        const Point centre = map->getTilePosition(6, 0) + Point(static_cast<float>(map->getTileWidth() / 2),
                                                                static_cast<float>(map->getTileHeight() / 2));
        bool onCentre = false;
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            if (object->getTileFunction() == OBJECT_NAPALM && object->getSprite())
                onCentre |= object->getSprite()->getPosition() == centre;
        EXPECT_TRUE(onCentre);
        EXPECT_EQ(countSaved(&GlobalVariable::getItemNapalmCount), 0);
        game.reset();
        director()->purge();
        engine::AutoreleasePool::current().drain();
        ObjectManager::instance()->clear();
    }
}

TEST_F(ItemRowTest, TheNapalmDropsOnlyOnRoadsOncePerDragAndNeverBelowZero) {
    struct Case {
        const char* label;
        int column, row; // -1: off the map
        bool drops;
    };
    const Case cases[] = {{"road", 3, 0, true},          {"gate", 7, 0, true},
                          {"tower area", 1, 1, false},   {"decoration", 3, 1, false},
                          {"empty ground", 7, 5, false}, {"off the map", -1, -1, false}};
    start("0,1,0,0,0", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GlobalVariable* store = GlobalVariable::instance();
        store->addNapalmItemCount(1 - store->getItemNapalmCount());
        const int before = napalms();
        const Point at = c.column < 0 ? Point(600, 300) : viewOfTile(c.column, c.row);
        TestFinger second(1);
        finger.press(viewOfButton(ITEM_NAPALM));
        second.press(viewOfTile(7, 5));
        finger.dragTo(at);
        second.dragTo(at);
        // Both fingers lifted in one event.
        finger.touch()->moveTo(at);
        director()->touchDispatcher()->touchesEnded({finger.touch(), second.touch()});
        EXPECT_EQ(napalms() - before, c.drops ? 1 : 0);
        EXPECT_EQ(GlobalVariable::instance()->getItemNapalmCount(), c.drops ? 0 : 1);
        EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
    }
    // A cancelled drag uses nothing.
    GlobalVariable::instance()->addNapalmItemCount(1 - GlobalVariable::instance()->getItemNapalmCount());
    finger.press(viewOfButton(ITEM_NAPALM));
    finger.dragTo(viewOfTile(3, 0));
    finger.cancel();
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
    EXPECT_EQ(game->getEffectLayer()->getNapalmCursor(), nullptr);
    EXPECT_EQ(GlobalVariable::instance()->getItemNapalmCount(), 1);
    // The stock spent elsewhere during the drag: the lift drops nothing and stays at 0.
    finger.press(viewOfButton(ITEM_NAPALM));
    finger.dragTo(viewOfTile(3, 0));
    GlobalVariable::instance()->addNapalmItemCount(-1);
    finger.release();
    EXPECT_EQ(GlobalVariable::instance()->getItemNapalmCount(), 0);
}

// Touch sequences that used to drop a napalm nobody meant: a second finger's lift, and a lift
// under a dialog that opened during the drag.
TEST_F(ItemRowTest, ANapalmDragFollowsItsOwnFingerAndDropsNothingOnceADialogOpens) {
    start("0,1,0,0,0", 3);
    const Point centre = map->getTilePosition(3, 0) + Point(static_cast<float>(map->getTileWidth() / 2),
                                                            static_cast<float>(map->getTileHeight() / 2));
    finger.press(viewOfButton(ITEM_NAPALM));
    finger.dragTo(viewOfTile(3, 0));
    TestFinger second(1);
    second.press(viewOfTile(5, 0));
    second.dragTo(viewOfTile(6, 0));
    second.release();
    EXPECT_EQ(napalms(), 0) << "the second finger drops nothing";
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_NAPALM) << "and does not end the drag";
    EXPECT_NE(game->getEffectLayer()->getNapalmCursor(), nullptr);
    second.cancel();
    EXPECT_NE(game->getEffectLayer()->getNapalmCursor(), nullptr);
    finger.release();
    ASSERT_EQ(napalms(), 1);
    for (const auto& [id, object] : ObjectManager::instance()->getObjects())
        if (object->getTileFunction() == OBJECT_NAPALM) {
            ASSERT_NE(object->getSprite(), nullptr);
            EXPECT_EQ(object->getSprite()->getPosition(), centre) << "under the first finger";
        }
    EXPECT_EQ(GlobalVariable::instance()->getItemNapalmCount(), 2);

    struct Case {
        const char* label;
        void (*interrupt)(GameLayer*);
    };
    const Case cases[] = {
        {"the back key", [](GameLayer* level) { level->onBackPressed(); }},
        {"the last heart lost",
         [](GameLayer* level) {
             level->getHud()->addHP(-level->getHud()->getHP());
             for (int i = 0; i < 3; ++i) level->loops(kStep);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int before = napalms();
        finger.press(viewOfButton(ITEM_NAPALM));
        finger.dragTo(viewOfTile(3, 0));
        c.interrupt(game.get());
        ASSERT_EQ(game->getModalCount(), 1u);
        EXPECT_EQ(game->getEffectLayer()->getNapalmCursor(), nullptr) << "the dialog ends the drag";
        finger.releaseAt(viewOfTile(3, 0));
        EXPECT_EQ(napalms(), before);
        EXPECT_EQ(GlobalVariable::instance()->getItemNapalmCount(), 2);
        EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
        game->removeChildModal(game->getTopModal());
        EXPECT_TRUE(rowEnabled()) << "the row is usable again";
    }
}

// A kill's "+N" keeps the play clock: it waits under the pause dialog and leaves after play.
TEST_F(ItemRowTest, ACoinPopupRisesOnThePlayClockAndGoes) {
    start("0,0,0,0,0");
    engine::Node* play = game->getEffectLayer()->getPlayNode();
    const size_t before = play->getChildrenCount();
    game->createCoinPopup(Point(100, 100), 5);
    ASSERT_EQ(play->getChildrenCount(), before + 1);
    engine::RefPtr<engine::LabelBMFont> label(dynamic_cast<engine::LabelBMFont*>(play->getChildren().back()));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "+5");
    const float start = label->getPositionY();
    hud->onPausePress(nullptr);
    for (int i = 0; i < 60; ++i) game->loops(kStep);
    EXPECT_FLOAT_EQ(label->getPositionY(), start) << "still under the dialog";
    game->removeChildModal(game->getTopModal());
    for (int i = 0; i < 20; ++i) game->loops(kStep);
    EXPECT_GT(label->getPositionY(), start);
    for (int i = 0; i < 120; ++i) game->loops(kStep);
    EXPECT_EQ(label->getParent(), nullptr) << "gone after its rise and fade";
    game->createCoinPopup(Point(100, 100), 0);
    EXPECT_EQ(play->getChildrenCount(), before) << "nothing for no reward";
}

TEST_F(ItemRowTest, ACancelledTouchEndsTheConstructorAndTheEngineerWithoutUsingThem) {
    for (EUsableItemType item : {ITEM_CONSTRUCTOR, ITEM_ENGINEER}) {
        start("0,0,0,1,1");
        // The system takes away the touch that pressed the button.
        finger.press(viewOfButton(item));
        ASSERT_EQ(hud->getItems().getActiveItem(), item);
        finger.cancel();
        EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL);
        EXPECT_EQ(hud->getItems().getMarkerCount(), 0u);
        EXPECT_EQ(game->getState(), GAME_STATE_PLAYING);
        EXPECT_TRUE(hud->getItems().getItemButton(item)->isEnable());
        EXPECT_EQ(map->getTileTypeData(3, 1)->function, TILE_DECORATE);
        game.reset();
        director()->purge();
        engine::AutoreleasePool::current().drain();
        ObjectManager::instance()->clear();
    }
}

TEST_F(ItemRowTest, TheHealLocksTheRowForAMomentButNotPastADialog) {
    start("1,1,1,0,0");
    tapItem(ITEM_HEAL);
    EXPECT_EQ(hud->getHP(), 8);
    EXPECT_FALSE(rowEnabled());
    for (int i = 0; i < 30; ++i) game->loops(kStep);
    EXPECT_FALSE(rowEnabled()) << "locked for 0.6 s";
    // Paused within the lock: the lock's end must not bring the row back under the dialog.
    hud->onPausePress(nullptr);
    ASSERT_EQ(game->getModalCount(), 1u);
    for (int i = 0; i < 60; ++i) game->loops(kStep);
    EXPECT_FALSE(rowEnabled());
    tapItem(ITEM_FIREWORK);
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL) << "no item under a dialog";
    EXPECT_EQ(GlobalVariable::instance()->getItemFireworkCount(), 2);
    game->removeChildModal(dynamic_cast<UserInterfaceLayer*>(game->getChildByTag(0)));
    for (int i = 0; i < 40; ++i) game->loops(kStep);
    EXPECT_TRUE(rowEnabled());
    EXPECT_EQ(countSaved(&GlobalVariable::getItemHealCount), 1);
}

TEST_F(ItemRowTest, APauseDuringTheConstructorKeepsTheHiddenRowOff) {
    start("0,0,0,1,1");
    tapItem(ITEM_CONSTRUCTOR);
    hud->onPausePress(nullptr);
    auto* dialog = dynamic_cast<UserInterfaceLayer*>(game->getChildByTag(0));
    ASSERT_NE(dialog, nullptr);
    game->removeChildModal(dialog);
    EXPECT_FALSE(rowEnabled()) << "the hidden row stays off while the constructor waits";
    EXPECT_EQ(game->getState(), GAME_STATE_WAITING);
    finger.tap(viewOfTile(4, 2));
    EXPECT_EQ(map->getTileTypeData(3, 1)->function, TILE_TOWER_AREA);
    EXPECT_TRUE(rowEnabled());
}

TEST_F(ItemRowTest, TheFireworkBurstsManyTimesAndSlowsEveryEnemy) {
    start("0,0,1,0,0");
    auto* first = new CountingEnemy();
    auto* second = new CountingEnemy();
    ObjectManager::instance()->addTileObject(first);
    ObjectManager::instance()->addTileObject(second);
    tapItem(ITEM_FIREWORK);
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_FIREWORK);
    int steps = 0, bursts = 0;
    while (hud->getItems().getActiveItem() == ITEM_FIREWORK && steps < 400) {
        const int before = first->fireworks;
        game->loops(kStep);
        ++steps;
        bursts += first->fireworks - before;
        if (first->fireworks > before) {
            EXPECT_GE(hud->getItems().getBurstTimer(), 0.05f - 1e-4f);
            EXPECT_LT(hud->getItems().getBurstTimer(), 0.2f);
        }
    }
    EXPECT_NEAR(steps, 180, 2) << "three seconds";
    EXPECT_GE(bursts, 15);
    EXPECT_LE(bursts, 61);
    EXPECT_LT(bursts, steps / 2) << "not a burst every step";
    EXPECT_EQ(second->fireworks, first->fireworks) << "every enemy is slowed at each burst";
    EXPECT_EQ(hud->getItems().getActiveItem(), ITEM_HEAL) << "the firework ends";
    EXPECT_TRUE(rowEnabled());
}

} // namespace
