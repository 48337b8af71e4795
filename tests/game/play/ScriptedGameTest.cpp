// A level played by touches, as a player plays it: on the real third map with the real towers
// and zombies, taps build two towers, upgrade one to a final level, sell the other, drop a
// napalm and use every item; then the level is played to its end. With BRINDLECAST_SHOTS set to
// a folder, the script also leaves its screenshots there (ring, range circle, napalm cursor,
// firework) at the windows of the screenshot table. Two more scripts play the first level as it ships:
// lost twice (guide, pause, game over with and without the heal offer) and won (the result).
#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "combat/ObjectTower.h"
#include "data/TowerRecords.h"
#include "data/WorldLevelMatching.h"
#include "data/XMLDocumentManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Screenshot.h"
#include "game/support/ShotWindows.h"
#include "iFunction.h"
#include "play/EffectLayer.h"
#include "play/EnemyGuideDialog.h"
#include "play/GameLayer.h"
#include "play/GameOverDialog.h"
#include "play/InterfaceLayer.h"
#include "play/PauseDialogLayer.h"
#include "program/GameApplication.h"
#include "program/GameScene.h"
#include "program/GameSingletons.h"
#include "progress/GlobalVariable.h"
#include "shell/ButtonItemLayer.h"
#include "shell/iMenuItem.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/TestFinger.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ScriptedGameTest : public testing_support::EngineTest,
                         public ::testing::WithParamInterface<engine::Size> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const engine::Size window = GetParam();
        const char* shots = std::getenv("BRINDLECAST_SHOTS");
        if (!shots && testing_support::drawnOnly(window)) GTEST_SKIP() << "drawn only with BRINDLECAST_SHOTS";
        closeGameSingletons();
        useSoftwareRenderer(static_cast<int>(window.width), static_cast<int>(window.height));
        GameApplication::fitToFrame(window.width, window.height);
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        // Thousands of frames: only the screenshots are drawn.
        director()->setDrawEnabled(false);
        // The third level's own document, opened to every tower level and item, with money to
        // spend; everything else is the game's own data.
        std::string level = readFile(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/worlds/levels/level3.xml");
        level = std::regex_replace(level, std::regex("towers=\"[^\"]*\""), "towers=\"1\"");
        level = std::regex_replace(level, std::regex("items=\"[^\"]*\""), "items=\"1\"");
        level = std::regex_replace(level, std::regex("budget=\"[^\"]*\""), "budget=\"2500\"");
        level = std::regex_replace(level, std::regex("guideEnemy=\"[^\"]*\""), "guideEnemy=\"\"");
        overlay.write("worlds/levels/level1.xml", level);
        overlay.write("worlds/worlds.xml", "<iScript><world name=\"Ashen Fields\" cost=\"0\" /></iScript>");
        m_paths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({overlay.path(), BRINDLECAST_SOURCE_RESOURCES});
        engine::FileUtils::instance()->setWritablePath(documents.path());
        prepareResource();
        GlobalVariable* store = GlobalVariable::instance();
        for (int lvl = 0; lvl < 4; ++lvl)
            for (int kind = 0; kind < 4; ++kind) store->setTowerUnlocked(lvl, kind, true);
        store->addHealItemCount(2);
        store->addNapalmItemCount(2);
        store->addFireworkItemCount(2);
        store->addConstructorItemCount(2);
        store->addEngineerItemCount(2);
        store->setCurrentLevel(0);
        store->save();
        if (shots) m_shots = std::string(shots) + "/" + testing_support::windowName(window) + "-";
    }
    void TearDown() override {
        scene.reset();
        director()->purge();
        closeGameSingletons();
        engine::AudioEngine::shutdown();
        engine::FileUtils::instance()->setSearchPaths(m_paths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }

    void start() {
        scene = new GameScene();
        director()->replaceScene(scene.get());
        scene->Run();
        scene->release();
        frames(2);
        game = scene->getGameLayer();
        ASSERT_NE(game, nullptr);
        hud = game->getHud();
        effects = game->getEffectLayer();
        map = game->getTileMap();
    }
    void tapWorld(engine::Point world) { finger.tap(director()->convertToUI(world)); }
    static engine::Point worldCentre(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    // The middle of a 2 × 2 area in world space.
    engine::Point areaCentre(const STileTypeData* area) const {
        return map->convertToWorldSpace(map->getTilePosition(area->column, area->row) +
                                        engine::Point(static_cast<float>(map->getTileWidth()), 0));
    }
    engine::Point tileCentre(int column, int row) const {
        return map->convertToWorldSpace(map->getTilePosition(column, row) +
                                        engine::Point(static_cast<float>(map->getTileWidth() / 2),
                                                      static_cast<float>(map->getTileHeight() / 2)));
    }
    engine::Node* option(int tag) const {
        for (int menu : {0, 1})
            for (engine::Node* child : effects->getMenu(menu, 1)->getChildren())
                if (child->getTag() == tag && child->isVisible() && effects->getMenu(menu, 1)->isVisible())
                    return child;
        return nullptr;
    }
    void openRingAndTap(const STileTypeData* area, int tag) {
        tapWorld(areaCentre(area));
        frames(20); // the ring grows
        engine::Node* chosen = option(tag);
        ASSERT_NE(chosen, nullptr) << "option " << tag << " on " << area->column << "," << area->row;
        shot("ring");
        tapWorld(worldCentre(chosen));
        frames(1);
    }
    void waitBuilt(const STileTypeData* area) {
        for (int i = 0; i < 60 * 10 && area->buildTime > 0; ++i) frames(1);
        frames(1);
    }
    void tapItem(EUsableItemType item) {
        ButtonItemLayer* button = hud->getItems().getItemButton(item);
        ASSERT_NE(button, nullptr) << item;
        const engine::Rect box = button->boundingBox();
        tapWorld(hud->convertToWorldSpace(engine::Point(box.getMidX(), box.getMidY())));
    }
    void shot(const std::string& name) {
        if (m_shots.empty()) return;
        director()->drawScene();
        engine::saveScreenshot(*director()->renderer(), m_shots + name + ".png");
    }
    // The first level as it ships, but for its hearts.
    void useFirstLevel(int hearts) {
        std::string level = readFile(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/worlds/levels/level1.xml");
        level =
            std::regex_replace(level, std::regex(" hp=\"[^\"]*\""), " hp=\"" + std::to_string(hearts) + "\"");
        overlay.write("worlds/levels/level1.xml", level);
        WorldLevelMatching::close();
        XMLDocumentManager::close();
    }
    void playUntil(int state) {
        for (int i = 0; i < 60 * 60 * 15 && game->getState() != state; ++i) frames(1);
        ASSERT_EQ(game->getState(), state);
    }
    int count(ETileObjectFunction kind) const {
        int n = 0;
        for (const auto& [id, object] : ObjectManager::instance()->getObjects())
            if (object->getTileFunction() == kind && !object->getDestroy()) ++n;
        return n;
    }

    testing_support::TempDir overlay, documents;
    testing_support::TestFinger finger;
    engine::RefPtr<GameScene> scene;
    GameLayer* game = nullptr;
    InterfaceLayer* hud = nullptr;
    EffectLayer* effects = nullptr;
    TileMapLayer* map = nullptr;

private:
    std::vector<std::string> m_paths;
    std::string m_shots;
};

TEST_P(ScriptedGameTest, BuildUpgradeSellDropANapalmUseEveryItemAndPlayToTheEnd) {
    start();
    ASSERT_EQ(game->getState(), GAME_STATE_PLAYING);
    std::vector<STileTypeData*> areas = map->getTileDatasByType(TILE_TOWER_AREA);
    ASSERT_GE(areas.size(), 3u);
    STileTypeData* first = areas[0];
    STileTypeData* second = areas[1];
    STileTypeData* third = areas[2];

    // Two towers, then the first up to a final level.
    const int budget = hud->getCoins();
    openRingAndTap(first, 1000 + TOWER_ARROW);
    openRingAndTap(second, 1000 + TOWER_SLOW);
    EXPECT_LT(hud->getCoins(), budget);
    waitBuilt(first);
    waitBuilt(second);
    ASSERT_NE(ObjectManager::instance()->getObjectTower(first->column, first->row), nullptr);
    openRingAndTap(first, 2000 + TOWER_ARROW);
    waitBuilt(first);
    openRingAndTap(first, 3000 + TOWER_ARROW);
    waitBuilt(first);
    auto* top =
        dynamic_cast<ObjectTower*>(ObjectManager::instance()->getObjectTower(first->column, first->row));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getTowerData()->name, "arrow3");
    tapWorld(areaCentre(first));
    frames(20);
    shot("range");
    tapWorld(areaCentre(first)); // the same area again closes the ring
    frames(20);

    // Sell the second: a refund and a free plot.
    const int beforeSale = hud->getCoins();
    openRingAndTap(second, TOWER_SLOW);
    EXPECT_GT(hud->getCoins(), beforeSale);
    EXPECT_EQ(second->towerLevel, 0);

    // A napalm dragged from its button onto the road.
    const int napalms = GlobalVariable::instance()->getItemNapalmCount();
    ButtonItemLayer* napalm = hud->getItems().getItemButton(ITEM_NAPALM);
    ASSERT_NE(napalm, nullptr);
    const engine::Rect box = napalm->boundingBox();
    finger.press(
        director()->convertToUI(hud->convertToWorldSpace(engine::Point(box.getMidX(), box.getMidY()))));
    const SStartPointData* west = game->getLevelData()->startPoints[0];
    const engine::Point road = tileCentre(west->indexX + 2, west->indexY);
    finger.dragTo(director()->convertToUI(road + engine::Point(0, 40)));
    finger.dragTo(director()->convertToUI(road));
    frames(1);
    shot("napalm");
    finger.release();
    frames(1);
    EXPECT_EQ(count(OBJECT_NAPALM), 1);
    EXPECT_EQ(GlobalVariable::instance()->getItemNapalmCount(), napalms - 1);

    // Heal, then the firework once the heal's lock is over.
    const int heals = GlobalVariable::instance()->getItemHealCount();
    tapItem(ITEM_HEAL);
    frames(12);
    shot("heal");
    frames(48);
    EXPECT_EQ(GlobalVariable::instance()->getItemHealCount(), heals - 1);
    const int fireworks = GlobalVariable::instance()->getItemFireworkCount();
    tapItem(ITEM_FIREWORK);
    frames(30);
    shot("firework");
    EXPECT_EQ(GlobalVariable::instance()->getItemFireworkCount(), fireworks - 1);
    // A kill's "+N" over the coin it drops.
    const int coinsBefore = hud->getCoins();
    for (int i = 0; i < 60 * 10 && hud->getCoins() == coinsBefore; ++i) frames(1);
    frames(12);
    shot("kill");
    frames(60 * 7); // the show ends

    // The constructor turns a decoration into a free plot.
    std::vector<STileTypeData*> decorations = map->getTileDatasByType(TILE_DECORATE);
    ASSERT_FALSE(decorations.empty());
    STileTypeData* decoration = decorations[0];
    const int constructors = GlobalVariable::instance()->getItemConstuctorCount();
    tapItem(ITEM_CONSTRUCTOR);
    frames(1);
    tapWorld(areaCentre(decoration));
    frames(1);
    EXPECT_EQ(decoration->function, TILE_TOWER_AREA);
    EXPECT_EQ(GlobalVariable::instance()->getItemConstuctorCount(), constructors - 1);

    // The engineer moves the final tower to the third plot, where it is built again.
    const int engineers = GlobalVariable::instance()->getItemEngineerCount();
    tapItem(ITEM_ENGINEER);
    frames(1);
    tapWorld(areaCentre(first));
    frames(1);
    tapWorld(areaCentre(third));
    frames(1);
    EXPECT_EQ(GlobalVariable::instance()->getItemEngineerCount(), engineers - 1);
    EXPECT_GT(third->towerLevel, 0);
    EXPECT_EQ(first->towerLevel, 0);

    // The rest of the level plays itself.
    for (int i = 0;
         i < 60 * 60 * 15 && game->getState() != GAME_STATE_WON && game->getState() != GAME_STATE_LOST; ++i)
        frames(1);
    EXPECT_TRUE(game->getState() == GAME_STATE_WON || game->getState() == GAME_STATE_LOST);
}

// The level's dialogs as a player meets them: the new zombie's guide, the pause dialog, the
// game-over dialog with its heal offer, and the same dialog at the second loss without it.
TEST_P(ScriptedGameTest, TheFirstLevelLostTwiceShowsTheGuidePauseAndGameOverDialogs) {
    useFirstLevel(3);
    start();
    auto* guide = dynamic_cast<EnemyGuideDialog*>(game->getGuideDialog());
    ASSERT_NE(guide, nullptr);
    frames(10);
    shot("guide");
    tapWorld(worldCentre(guide->getMenu(0, 1)->getChildByTag(0)));
    frames(1);
    ASSERT_EQ(game->getState(), GAME_STATE_PLAYING);

    frames(60 * 5);
    game->onBackPressed();
    auto* pause = dynamic_cast<PauseDialogLayer*>(game->getTopModal());
    ASSERT_NE(pause, nullptr);
    frames(10);
    shot("pause");
    tapWorld(worldCentre(pause->getMenu(0, 1)->getChildByTag(PAUSE_RESUME)));
    frames(1);
    ASSERT_EQ(game->getState(), GAME_STATE_PLAYING);

    playUntil(GAME_STATE_LOST);
    frames(30);
    auto* lost = dynamic_cast<GameOverDialog*>(game->getTopModal());
    ASSERT_NE(lost, nullptr);
    shot("gameover");
    const int heals = GlobalVariable::instance()->getItemHealCount();
    tapWorld(worldCentre(lost->getButton(GAME_OVER_HEAL)));
    frames(1);
    EXPECT_EQ(GlobalVariable::instance()->getItemHealCount(), heals - 1);
    EXPECT_EQ(game->getState(), GAME_STATE_PLAYING);
    game->getHud()->addHP(1 - game->getHud()->getHP()); // the level's rest is short: one heart left
    // None left for the second dialog: its count, plus icon and the offer switched off show.
    GlobalVariable::instance()->addHealItemCount(-GlobalVariable::instance()->getItemHealCount());

    playUntil(GAME_STATE_LOST);
    frames(30);
    auto* again = dynamic_cast<GameOverDialog*>(game->getTopModal());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->getButton(GAME_OVER_HEAL)->isEnabled());
    shot("gameover-noheal");
}

// Hearts enough to let every zombie through: the level is won and its result comes up.
TEST_P(ScriptedGameTest, TheFirstLevelWonShowsItsResult) {
    useFirstLevel(999);
    start();
    auto* guide = dynamic_cast<EnemyGuideDialog*>(game->getGuideDialog());
    ASSERT_NE(guide, nullptr);
    tapWorld(worldCentre(guide->getMenu(0, 1)->getChildByTag(0)));
    playUntil(GAME_STATE_WON);
    frames(1);
    ASSERT_NE(game->getTopModal(), nullptr) << "the result";
    EXPECT_EQ(game->getTopModal()->getTag(), 4);
    frames(60 * 4); // the result's counters run under the dialog
    shot("result");
}

INSTANTIATE_TEST_SUITE_P(Windows, ScriptedGameTest, ::testing::ValuesIn(testing_support::shotWindows()),
                         [](const auto& info) { return testing_support::windowName(info.param); });

} // namespace
