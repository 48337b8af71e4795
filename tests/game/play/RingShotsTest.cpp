// Pictures of the tower ring as a player meets it on the real third level, among walking
// zombies, drawn only when BRINDLECAST_SHOTS names a folder, at the screenshot table's windows: a
// free area's ring with one option ready, one short of coins, one left out by the level and
// one still to be bought (the mouse over each in turn, the reach drawn), the reason after a
// tap, and a level-2 tower's ring with its two tops named and the upgrade's numbers; then the
// next wave's preview at each start point with the button that calls it, before the first
// wave and between two.
#include "battlefield/TileMapLayer.h"
#include "data/TowerRecords.h"
#include "data/WorldLevelRecords.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TouchDispatcher.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "game/support/ShotWindows.h"
#include "iFunction.h"
#include "play/EffectLayer.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "program/GameApplication.h"
#include "program/GameScene.h"
#include "program/GameSingletons.h"
#include "progress/GlobalVariable.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/TestFinger.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

class RingShotsTest : public testing_support::EngineTest, public ::testing::WithParamInterface<engine::Size> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* shots = std::getenv("BRINDLECAST_SHOTS");
        if (!shots) GTEST_SKIP() << "BRINDLECAST_SHOTS names no folder";
        const engine::Size window = GetParam();
        m_prefix = std::string(shots) + "/" + testing_support::windowName(window) + "-";
        closeGameSingletons();
        useSoftwareRenderer(static_cast<int>(window.width), static_cast<int>(window.height));
        GameApplication::fitToFrame(window.width, window.height);
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        std::ifstream in(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/worlds/levels/level3.xml");
        std::stringstream text;
        text << in.rdbuf();
        // Bombs of level 1 left out by the level; 75 coins: arrows ready, slows short.
        std::string level = std::regex_replace(text.str(), std::regex("towers=\"[^\"]*\""),
                                               "towers=\"1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1\"");
        level = std::regex_replace(level, std::regex("budget=\"[^\"]*\""), "budget=\"75\"");
        level = std::regex_replace(level, std::regex("guideEnemy=\"[^\"]*\""), "guideEnemy=\"\"");
        m_overlay.write("worlds/levels/level1.xml", level);
        m_overlay.write("worlds/worlds.xml", "<iScript><world name=\"Ashen Fields\" cost=\"0\" /></iScript>");
        m_paths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({m_overlay.path(), BRINDLECAST_SOURCE_RESOURCES});
        engine::FileUtils::instance()->setWritablePath(m_documents.path());
        prepareResource();
        GlobalVariable* store = GlobalVariable::instance();
        for (int lvl = 0; lvl < 4; ++lvl)
            for (int kind = 0; kind < 4; ++kind) store->setTowerUnlocked(lvl, kind, !(lvl == 0 && kind == 3));
        store->setCurrentLevel(0);
        store->save();
        m_scene = new GameScene();
        director()->replaceScene(m_scene.get());
        m_scene->Run();
        m_scene->release();
        frames(2);
        game = m_scene->getGameLayer();
        ASSERT_NE(game, nullptr);
        effects = game->getEffectLayer();
        map = game->getTileMap();
        director()->setDrawEnabled(false);
    }
    void TearDown() override {
        director()->touchDispatcher()->clearHoverPoint();
        m_scene.reset();
        director()->purge();
        closeGameSingletons();
        engine::AudioEngine::shutdown();
        if (!m_paths.empty()) engine::FileUtils::instance()->setSearchPaths(m_paths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }

    engine::Point areaCentre(const STileTypeData* area) const {
        return map->convertToWorldSpace(map->getTilePosition(area->column, area->row) +
                                        engine::Point(static_cast<float>(map->getTileWidth()), 0));
    }
    engine::Node* option(int tag) const {
        for (int menu : {0, 1})
            for (engine::Node* child : effects->getMenu(menu, 1)->getChildren())
                if (child->getTag() == tag && child->isVisible()) return child;
        return nullptr;
    }
    static engine::Point centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    void hover(int tag) {
        engine::Node* item = option(tag);
        ASSERT_NE(item, nullptr) << tag;
        director()->touchDispatcher()->setHoverPoint(director()->convertToUI(centreOf(item)));
        frames(2);
    }
    void shot(const std::string& name) {
        director()->drawScene();
        engine::saveScreenshot(*director()->renderer(), m_prefix + name + ".png");
    }
    // The free area nearest the road's first bend, where the zombies walk by.
    STileTypeData* areaByTheRoad() const {
        std::vector<STileTypeData*> areas = map->getTileDatasByType(TILE_TOWER_AREA);
        return areas.empty() ? nullptr : areas.front();
    }

    GameLayer* game = nullptr;
    EffectLayer* effects = nullptr;
    TileMapLayer* map = nullptr;
    testing_support::TestFinger finger;

private:
    testing_support::TempDir m_overlay, m_documents;
    engine::RefPtr<GameScene> m_scene;
    std::vector<std::string> m_paths;
    std::string m_prefix;
};

TEST_P(RingShotsTest, TheRingInEachState) {
    STileTypeData* area = areaByTheRoad();
    ASSERT_NE(area, nullptr);
    frames(60 * 9); // the first zombies reach the middle of the map
    finger.tap(director()->convertToUI(areaCentre(area)));
    frames(20);
    hover(1000 + TOWER_ARROW);
    shot("ring-ready");
    hover(1000 + TOWER_SLOW);
    shot("ring-short");
    hover(1000 + TOWER_BOMB);
    shot("ring-not-on-level");
    director()->touchDispatcher()->clearHoverPoint();
    finger.tap(director()->convertToUI(centreOf(option(1000 + TOWER_MACHINE))));
    frames(2);
    shot("ring-locked-tapped");

    // A level-2 arrow tower: its ring names both tops; the mouse over one shows the change.
    game->getHud()->addCoins(2000);
    frames(2);
    finger.tap(director()->convertToUI(centreOf(option(1000 + TOWER_ARROW))));
    for (int i = 0; i < 60 * 10 && area->buildTime > 0; ++i) frames(1);
    finger.tap(director()->convertToUI(areaCentre(area)));
    frames(20);
    finger.tap(director()->convertToUI(centreOf(option(2000 + TOWER_ARROW))));
    for (int i = 0; i < 60 * 10 && area->buildTime > 0; ++i) frames(1);
    finger.tap(director()->convertToUI(areaCentre(area)));
    frames(20);
    hover(4000 + TOWER_ARROW);
    shot("ring-upgrade");

    // The same ring with one top left out by the level and too few coins for the other; then
    // the reason under the pause dialog, which must take the panel away.
    director()->touchDispatcher()->clearHoverPoint();
    effects->getLevel()->towers[3][0] = false; // arrow level 4
    game->getHud()->addCoins(100 - game->getHud()->getCoins());
    effects->updateRingStatus();
    frames(2);
    shot("ring-upgrade-short-not-on-level");
    finger.tap(director()->convertToUI(centreOf(option(4000 + TOWER_ARROW))));
    frames(2);
    shot("ring-upgrade-reason");
    game->getHud()->onPausePress(nullptr);
    frames(2);
    shot("ring-paused");
}

TEST_P(RingShotsTest, TheWavePreviewAndTheCallButton) {
    frames(30);
    ASSERT_EQ(game->getComingWave(), 0);
    shot("wave-first");
    for (int i = 0; i < 60 * 120 && game->getComingWave() != 1; ++i) frames(1);
    ASSERT_EQ(game->getComingWave(), 1);
    frames(70); // into the pause before the wave
    shot("wave-between");
}

INSTANTIATE_TEST_SUITE_P(Windows, RingShotsTest, ::testing::ValuesIn(testing_support::shotWindows()),
                         [](const auto& info) { return testing_support::windowName(info.param); });

} // namespace
