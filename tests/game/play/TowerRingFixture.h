// The tower ring's tests share one running level of world 1 and the helpers that read the ring.
#pragma once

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

namespace tower_ring_test {

// One frame at 60 per second. settle() hands the same step to the director and to the level, so
// both clocks move together; its usual 12 steps make 0.2 s.
constexpr float kStep = 1.0f / 60;
// Helpers tell pictures apart by width alone, so these sizes must stay different: a button 44 wide
// would pass for a lock in lockShown().
constexpr int kRingWidth = 200, kRangeWidth = 256, kButton = 60, kLockWidth = 44;
// Indexed by tower kind minus TOWER_ARROW, so the order must follow the kind constants. The same
// words name the groups in towers.xml and begin the picture file names.
const char* const kKinds[4] = {"arrow", "slow", "bomb", "machine"};
// Prices by kind and level; arrow2 gives a sale of 91 × 60 % = 54.6, so truncation shows.
const int kCost[4][4] = {{70, 91, 150, 160}, {80, 95, 155, 165}, {120, 130, 170, 180}, {100, 110, 175, 185}};

// A level of world 1 with three free areas: (4, 2) and (8, 2) in the open, (0, 0) in the
// top-left corner; a road along the bottom whose only zombie comes after the tests are over.
class TowerRingTest : public testing_support::BattlefieldTest {
protected:
    // Data and pictures are written before the level is built, because the layer is made from
    // them. Each test then starts with the ring closed, no coins and two engineers.
    void SetUp() override {
        BattlefieldTest::SetUp();
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        writeData();
        writePictures();
        GlobalVariable::instance()->setCurrentLevel(0);
        // Adds the difference, so the count ends at 2 whatever the store held: from 0 it adds 2,
        // from 5 it adds -3.
        GlobalVariable::instance()->addEngineerItemCount(2 -
                                                         GlobalVariable::instance()->getItemEngineerCount());
        // No level exists yet, so this opens just the player's unlocks; the level's own table
        // comes from the towers attribute in its document.
        allowEverything(true);
        stage = engine::Scene::create();
        director()->runWithScene(stage.get());
        frames(1);
        game = new GameLayer(0, 0);
        stage->addChild(game.get());
        effects = game->getEffectLayer();
        hud = game->getHud();
    }
    // The layer and the scene go first, then the pool lets go of what it still holds, and the
    // singletons close last, so that objects on their way out do not outlive the registry and the
    // tower data.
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
        // An empty cell is 0, so a tile is written as 1 plus its index: road is 25, gate 28,
        // gateOne 10 and area 45.
        const int road = 1 + 24, gate = 1 + 27, gateOne = 1 + 9, area = 1 + 44;
        // Both grids run row by row, 12 columns to a row: the cell at (column, row) is row × 12 +
        // column.
        std::vector<int> ground(12 * 6, 0), marks(12 * 6, 0);
        for (int c = 0; c < 11; ++c) ground[5 * 12 + c] = road;
        ground[5 * 12 + 11] = gate;
        marks[5 * 12] = marks[5 * 12 + 11] = gateOne;
        // Each number is the one cell that names an area: 2 × 12 + 4 = 28 is (4, 2), 32 is (8, 2)
        // and 0 is (0, 0).
        for (int at : {2 * 12 + 4, 2 * 12 + 8, 0}) ground[static_cast<size_t>(at)] = area;
        loadMap(12, 6, {ground, marks});
        // The start point (0, 5) is the left end of the road drawn above, so the two must change
        // together. With a budget of 0, a test gets its money through setCoins().
        resources.write("worlds/levels/level1.xml",
                        "<iScript><level map=\"test.json\" hp=\"20\" budget=\"0\" guideEnemy=\"\" "
                        "towers=\"1\" items=\"0,0,0,0,1\" starScore=\"1,2,3\" rewordCoin=\"1,2,3\">"
                        "<point indexX=\"0\" indexY=\"5\" beginTime=\"1000\"><wave>"
                        "<enemy name=\"shambler\" delay=\"0\" /></wave></point></level></iScript>");
        // The name must match the enemy in the level's wave.
        resources.write("enemys/enemys.xml", "<iScript><enemy name=\"shambler\" speed=\"20\" hp=\"50\" "
                                             "atk=\"1\" reword=\"5\" radius=\"10\" /></iScript>");
        // Ranges of 100 + 5 × kind + 10 × (level - 1) points, arrow1 reaching 100; reloads of
        // 1 s, 0.8 s from level 2; a harder weapon from level 2. slow1 carries a range aura over
        // 200 points.
        std::string towers = "<iScript>";
        for (int k = 0; k < 4; ++k) {
            // l counts from 0 while the names count from 1, so a non-zero l means level 2 or
            // higher. For k = 2 and l = 3 this writes bomb4: range 100 + 10 + 30 = 140, reload
            // 0.8, weapon hard, cost 180.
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
        // The two weapon files carry the names used in the towers' bullet attribute; 10 against 14
        // lets a test see the harder weapon.
        resources.write("towers/weapons/hit.xml", "<iScript><bullet atk=\"10\" /></iScript>");
        resources.write("towers/weapons/hard.xml", "<iScript><bullet atk=\"14\" /></iScript>");
        // The sixteen gem prices all differ, so reading the wrong entry gives a wrong number
        // instead of passing by chance.
        resources.write("gameProperty.xml", "<iScript><property name=\"percentSellTower\" value=\"60\" />"
                                            "<property name=\"percentAuraRange\" value=\"20\" />"
                                            "<property name=\"towerUpgradeGem\" "
                                            "value=\"5,6,7,8,20,21,22,23,40,41,42,43,60,61,62,63\" />"
                                            "</iScript>");
        // The goal of 1000 is far above the sixteen unlocks that one call of allowEverything()
        // makes.
        documents.write("achievements.xml", "<iScript><node name=\"Builder\" target=\"TARGET_UNLOCK_TOWER\" "
                                            "value=\"1000\" count=\"0\" /></iScript>");
    }
    // Pictures of known sizes, so that the options can be hit and the range circle measured.
    void writePictures() {
        // The folder has to exist before a picture can be written into it.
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

    // A tower passes two gates, the level's table and the player's unlocks, both indexed
    // [level][kind] from 0. Once the game exists, both are set; an open ring is not refreshed
    // here.
    void allowEverything(bool allowed) {
        SLevelData* level = game ? effects->getLevel() : nullptr;
        for (int l = 0; l < 4; ++l)
            for (int k = 0; k < 4; ++k) {
                if (level) level->towers[l][k] = allowed;
                GlobalVariable::instance()->setTowerUnlocked(l, k, allowed);
            }
    }
    void setCoins(int coins) {
        // Coins can only be added, so the difference goes in: from 70 to 50 adds -20. The ring is
        // then refreshed at once, without waiting for a step.
        hud->addCoins(coins - hud->getCoins());
        effects->updateRingStatus();
    }
    // A finished tower of that level on the area, as the ring would have left it.
    ObjectTower* standTower(int kind, int level, int column, int row) {
        STileTypeData* area = game->getTileMap()->getTileTypeData(column, row);
        // kind is a tower constant, not an index, while level counts from 1: TOWER_ARROW at level
        // 2 gives "arrow2".
        const std::string name = kKinds[kind - TOWER_ARROW] + std::to_string(level);
        auto* tower = new ObjectTower(name.c_str(), area, game->getTileMap(), true);
        ObjectManager::instance()->addTileObject(tower);
        // No build ran, so the area's record is filled in by hand. open() reads towerLevel from
        // it; left at 0, the ring would be the one for a free area.
        area->towerLevel = level;
        area->value = area->shape = kind;
        return tower;
    }
    // Opens the ring of the area as the HUD does and lets it grow.
    void open(int column, int row, bool play = true) {
        // The area's level picks the ring: 0 offers towers to build, a higher one the upgrades and
        // the sale.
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
        // setDestroy() above just marks a tower, and liveTower() skips marked ones, which is what
        // ends the loop. The level goes back to 0 so that the next open() shows the building ring;
        // the settle() below includes play steps.
        area(column, row)->towerLevel = 0;
        effects->clearTowerSelection();
        settle();
    }
    // The shown option with that tag, or null.
    iMenuItem* option(int tag) const {
        // The options are spread over two menus. Tags are 1000 + kind to build, 2000 + kind for
        // level 2, 3000 and 4000 + kind for the two tops, and the bare kind for the sale. A hidden
        // match is passed over and the search goes on.
        for (int menu : {0, 1})
            for (engine::Node* child : effects->getMenu(menu, 1)->getChildren())
                if (child->getTag() == tag && child->isVisible() && effects->getMenu(menu, 1)->isVisible())
                    return dynamic_cast<iMenuItem*>(child);
        return nullptr;
    }
    static bool lockShown(const engine::Node* item) {
        // The lock is known by its width. An item without such a child counts as not locked.
        for (engine::Node* child : item->getChildren())
            if (shell_test::pictureWidth(child) == kLockWidth) return child->isVisible();
        return false;
    }
    // The price is the option's last child.
    static engine::LabelBMFont* priceLabel(const engine::Node* item) {
        // The item must have at least one child, since back() on an empty list is undefined. The
        // result is null when the last child is not a label.
        return dynamic_cast<engine::LabelBMFont*>(item->getChildren().back());
    }
    // The mouse rests over the node (null: it leaves the window); the ring looks on its next step.
    void hover(const engine::Node* node) {
        auto* touches = director()->touchDispatcher();
        if (!node) {
            touches->clearHoverPoint();
        } else {
            // The middle of the node is worked out in world space, then turned into the window
            // point that the dispatcher takes.
            const engine::Rect box = worldBox(node);
            touches->setHoverPoint(director()->convertToUI(engine::Point(box.getMidX(), box.getMidY())));
        }
        settle(1);
    }
    int shownOptions() const {
        // Adds each child's visibility as 0 or 1; children of a hidden menu do not count, even
        // when they are marked visible themselves.
        int n = 0;
        for (int menu : {0, 1})
            if (effects->getMenu(menu, 1)->isVisible())
                for (engine::Node* child : effects->getMenu(menu, 1)->getChildren()) n += child->isVisible();
        return n;
    }
    engine::Rect worldBox(const engine::Node* item) const {
        const engine::Size size = item->getContentSize();
        // Converting two opposite corners brings in the scale of the node and its parents: a
        // 60-point button at half scale gives a box 30 wide. Let the ring finish growing before
        // measuring.
        const engine::Point low = item->convertToWorldSpace(engine::Point(0, 0));
        const engine::Point high = item->convertToWorldSpace(engine::Point(size.width, size.height));
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    // A tap on the area as the player makes it: through the HUD, on its lower-right tile.
    void tapArea(int column, int row) {
        TileMapLayer* map = game->getTileMap();
        // An area covers 2 × 2 tiles and is named by its first one. For (4, 2) the tap lands in
        // the middle of tile (5, 3), so the HUD has to find the area from another of its tiles.
        const engine::Point local = map->getTilePosition(column + 1, row + 1) +
                                    engine::Point(static_cast<float>(map->getTileWidth()) / 2,
                                                  static_cast<float>(map->getTileHeight()) / 2);
        finger.tap(director()->convertToUI(map->convertToWorldSpace(local)));
    }
    void tap(const engine::Node* item) {
        // The box is taken at the moment of the tap, so an option still growing is hit where it
        // stands now.
        const engine::Rect box = worldBox(item);
        finger.tapAtDesign(
            engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    }
    std::vector<engine::Sprite*> pictures(int width) const {
        std::vector<engine::Sprite*> found;
        // Looks at direct children of the effect layer, not inside its menus. The cast is
        // unchecked, so ask for a width that just sprites have there.
        for (engine::Node* child : effects->getChildren())
            if (shell_test::pictureWidth(child) == width)
                found.push_back(static_cast<engine::Sprite*>(child));
        return found;
    }
    static ObjectTower* liveTower(int column, int row) {
        for (const auto& [id, object] : ObjectManager::instance()->getObjects()) {
            auto* tower = dynamic_cast<ObjectTower*>(object);
            // The tower is matched by the cell that names its area; another of the area's four
            // tiles finds nothing.
            if (tower && !tower->getDestroy() && tower->getTileTypeData()->column == column &&
                tower->getTileTypeData()->row == row)
                return tower;
        }
        return nullptr;
    }
    static int coinDrops() {
        int n = 0;
        // Counts every ObjectSprite in the registry, including those already marked for removal,
        // so compare the number before and after an action.
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            n += dynamic_cast<ObjectSprite*>(object) != nullptr;
        return n;
    }
    STileTypeData* area(int column, int row) const {
        return game->getTileMap()->getTileTypeData(column, row);
    }
    int played(const std::string& path) const {
        // The unchecked cast relies on SetUp() having installed the silent engine. The path must
        // match exactly, and repeated plays each count.
        auto* audio = static_cast<engine::NullAudioEngine*>(engine::AudioEngine::instance());
        const auto effectsPlayed = audio->playedEffects();
        return static_cast<int>(std::count(effectsPlayed.begin(), effectsPlayed.end(), path));
    }

    engine::RefPtr<engine::Scene> stage;
    engine::RefPtr<GameLayer> game;
    // Both are borrowed from game and set at the end of SetUp(); they must not be used once game
    // is released.
    EffectLayer* effects = nullptr;
    InterfaceLayer* hud = nullptr;
    testing_support::TestFinger finger;
};

} // namespace tower_ring_test
