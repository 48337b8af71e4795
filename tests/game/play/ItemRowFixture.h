// The item row's tests share one real level with a counting zombie and the helpers that drive
// the row with a finger.
#pragma once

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

namespace item_row_test {

using engine::Point;
using testing_support::TestFinger;

// One frame at 60 per second, the step with which start() moves the level by hand out of its
// intro.
constexpr float kStep = 1.0f / 60;
// The order is that of the level's item flags: heal, napalm, firework, constructor, engineer.
// SetUp writes a pair of button pictures from each stem.
const char* const kStems[5] = {"UI/game/itemHeal", "UI/game/itemNapalm", "UI/game/itemFirework",
                               "UI/game/itemConstructor", "UI/game/itemEngineer"};

// An enemy that only counts the effects it is given.
class CountingEnemy : public TileObject, public EnemyInterface {
public:
    CountingEnemy() : TileObject(OBJECT_ENEMY, false) {}
    void loops(float) override {}
    void onCollideWithTileObject(int) override {}
    // Damage is ignored and there is no health to run out, so a hit leaves the enemy as it was and
    // only the counter below can change.
    bool upHpAndState(float, bool) override { return false; }
    // The comparison adds 1 for a firework and 0 for another effect: two fireworks and one other
    // effect leave the count at 2.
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
        // Each id is 1 plus a tile number, because 0 fills the cells that stay empty.
        const int road = 1 + 24, gate = 1 + 27, gateOne = 1 + 9, area = 1 + 44, decor = 1 + 68, slow = 1 + 47;
        // Both grids are stored row by row, 8 cells wide, so tile (c, r) sits at r * 8 + c: 8 + 5
        // is (5, 1) and 24 + 1 is (1, 3).
        std::vector<int> ground(8 * 6, 0), marks(8 * 6, 0);
        for (int c = 0; c < 7; ++c) ground[static_cast<size_t>(c)] = road;
        ground[7] = gate;
        // Both ends of the road carry the same gate number. The level's start point, at index (0,
        // 0) in start(), lies on the first of them.
        marks[0] = marks[7] = gateOne;
        ground[8 + 1] = area;
        // The mark on the area's top-left tile is what puts the slow tower on A from the
        // beginning; B and C get an area without a mark and so stay free.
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
        // The item values are fixed here, so expectations built on them do not move with the
        // game's own balance.
        resources.write("gameProperty.xml", "<iScript><property name=\"itemHealPoint\" value=\"3\" />"
                                            "<property name=\"fireworkActiveTime\" value=\"3\" />"
                                            "<property name=\"napalmRadius\" value=\"30\" />"
                                            "<property name=\"napalmActiveTime\" value=\"5\" />"
                                            "<property name=\"napalmDamage\" value=\"10\" /></iScript>");
        std::filesystem::create_directories(resources.path() + "/UI/game");
        for (const char* stem : kStems)
            shell_test::writeButtonPictures(resources, std::string("/") + stem, 60, 50);
        shell_test::writeButtonPictures(resources, "/UI/game/buttonPause", 70, 70);
        // A fixed seed makes the random draws repeat from run to run; TearDown unpins it so that
        // later tests are not bound to it.
        iRandom::pinSeed(7);
    }
    // The order matters: the test's hold on the layer goes first, then the director's scene, then
    // what waits in the autorelease pool. Only after that are the singletons closed and the audio
    // engine shut down, since objects being destroyed may still reach for them. hud and map must
    // not be used once this has begun.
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
        // Closed after the new level file is written, so that records read for an earlier level
        // are not used in place of it.
        WorldLevelMatching::close();
        XMLDocumentManager::close();
        GlobalVariable* store = GlobalVariable::instance();
        // The store can only be added to, so the difference is added: with 5 owned and a count of
        // 2 it adds -3. All five kinds are set, whether or not the level offers them.
        store->addHealItemCount(count - store->getItemHealCount());
        store->addNapalmItemCount(count - store->getItemNapalmCount());
        store->addFireworkItemCount(count - store->getItemFireworkCount());
        store->addConstructorItemCount(count - store->getItemConstuctorCount());
        store->addEngineerItemCount(count - store->getItemEngineerCount());
        store->setCurrentLevel(0);
        director()->setContentScaleFactor(GameApplication::contentScaleForFrame(
            director()->getWinSize().width, director()->getWinSize().height));
        director()->runWithScene(engine::Scene::create());
        // A frame passes so that the new scene is the running one before the layer is added to it.
        frames(1);
        game = new GameLayer(0, 0);
        intScene::ResizeLayerForRetina(game.get());
        director()->getRunningScene()->addChild(game.get());
        game->loops(kStep); // intro → play
        // Borrowed from the layer and valid only as long as it lives; the helpers below need
        // start() to have run.
        hud = game->getHud();
        map = game->getTileMap();
    }

    // The view point over the centre of tile (column, row), through the battlefield's transform.
    Point viewOfTile(int column, int row) {
        // Half a tile is added on each axis, 20 points for tiles of 40, to get from the tile's
        // corner to its centre.
        const Point local =
            map->getTilePosition(column, row) +
            Point(static_cast<float>(map->getTileWidth()) / 2, static_cast<float>(map->getTileHeight()) / 2);
        return director()->convertToUI(map->convertToWorldSpace(local));
    }
    Point viewOfButton(EUsableItemType item) {
        // Ask only for an item the level offers, as the row may have no button for the others. The
        // button's position is taken in the HUD's coordinates, hence the HUD's transform.
        ButtonItemLayer* button = hud->getItems().getItemButton(item);
        return director()->convertToUI(hud->convertToWorldSpace(button->getPosition()));
    }
    void tapItem(EUsableItemType item) { finger.tap(viewOfButton(item)); }
    // A slow tower's area: 2 × 2 from its top-left tile, touched on its lower-right tile.
    void tapArea(int column, int row) { finger.tap(viewOfTile(column + 1, row + 1)); }
    // Takes the getter to read, such as &GlobalVariable::getItemHealCount. Closing the store makes
    // any pointer to it taken earlier stale, so fetch the instance again afterwards.
    static int countSaved(int (GlobalVariable::*get)() const) {
        GlobalVariable::close(); // drops whatever was not saved
        return (GlobalVariable::instance()->*get)();
    }
    // One enabled button is enough for true, so only false speaks for the whole row. Items without
    // a button are skipped.
    bool rowEnabled() const {
        for (int i = 0; i < 5; ++i)
            if (ButtonItemLayer* b = hud->getItems().getItemButton(static_cast<EUsableItemType>(i));
                b && b->isEnable())
                return true;
        return false;
    }
    int napalms() const {
        int n = 0;
        // A napalm marked as destroyed can still be in the object table, so it is left out: three
        // in the table with one marked give 2.
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            n += object->getTileFunction() == OBJECT_NAPALM && !object->getDestroy();
        return n;
    }

    // Holds the layer for the length of the test; empty until start() and released first in
    // TearDown.
    engine::RefPtr<GameLayer> game;
    InterfaceLayer* hud = nullptr;
    TileMapLayer* map = nullptr;
    TestFinger finger;
};

} // namespace item_row_test
