// On the two phones the game is laid out for (6.5 inches at 2400 × 1080, 5 inches at
// 1280 × 720): every control of a level in play — the HUD's buttons, the tower ring's options
// on a free area and on a level-2 tower (its two tops and the sale), the pause, game-over and
// result dialogs' buttons, the new zombie's guide — takes touches over at least 7 mm, the ring's
// options do not share a touch, and no text on those screens is smaller than 1.9 mm. The
// arithmetic is in docs/layout.md.
#include "shell/TouchTargets.h"
#include "battlefield/TileMapLayer.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/support/ScreenChecks.h"
#include "iFunction.h"
#include "play/EffectLayer.h"
#include "play/EnemyGuideDialog.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "program/GameApplication.h"
#include "program/GameScene.h"
#include "program/GameSingletons.h"
#include "progress/GlobalVariable.h"
#include "shell/ButtonItemLayer.h"
#include "shell/intScene.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Size;

using testing_support::kPhones;
using testing_support::Phone;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TouchTargetsTest : public testing_support::EngineTest, public ::testing::WithParamInterface<Phone> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        closeGameSingletons();
        engine::AudioEngine::setInstance(std::make_unique<engine::NullAudioEngine>());
        std::string level = readFile(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/worlds/levels/level3.xml");
        level = std::regex_replace(level, std::regex("towers=\"[^\"]*\""), "towers=\"1\"");
        level = std::regex_replace(level, std::regex("items=\"[^\"]*\""), "items=\"1\"");
        level = std::regex_replace(level, std::regex("budget=\"[^\"]*\""), "budget=\"2500\"");
        level = std::regex_replace(level, std::regex("guideEnemy=\"[^\"]*\""), "guideEnemy=\"\"");
        overlay.write("worlds/levels/level1.xml", level);
        m_paths = engine::FileUtils::instance()->getSearchPaths();
        engine::FileUtils::instance()->setSearchPaths({overlay.path(), BRINDLECAST_SOURCE_RESOURCES});
        engine::FileUtils::instance()->setWritablePath(documents.path());
        prepareResource();
        GlobalVariable* store = GlobalVariable::instance();
        for (int lvl = 0; lvl < 4; ++lvl)
            for (int kind = 0; kind < 4; ++kind) store->setTowerUnlocked(lvl, kind, true);
        store->setCurrentLevel(0);
        const Size window = GetParam().window;
        director()->setWinSize(window);
        GameApplication::fitToFrame(window.width, window.height);
        scene = new GameScene();
        director()->replaceScene(scene.get());
        scene->Run();
        scene->release();
        frames(2);
        game = scene->getGameLayer();
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        scene.reset();
        director()->purge();
        engine::AutoreleasePool::current().drain();
        closeGameSingletons();
        engine::AudioEngine::shutdown();
        engine::FileUtils::instance()->setSearchPaths(m_paths);
        engine::FileUtils::instance()->setWritablePath("");
        EngineTest::TearDown();
    }
    // The ring's option tagged `tag`, shown now.
    engine::MenuItem* ringOption(int tag) const {
        EffectLayer* effects = game->getEffectLayer();
        for (int menu : {0, 1})
            for (engine::Node* child : effects->getMenu(menu, 1)->getChildren())
                if (child->getTag() == tag && child->isVisible())
                    return dynamic_cast<engine::MenuItem*>(child);
        return nullptr;
    }
    STileTypeData* freeArea() {
        for (STileTypeData* area : game->getTileMap()->getTileDatasByType(TILE_TOWER_AREA))
            if (area->sprite && area->towerLevel == 0) return area;
        return nullptr;
    }

    testing_support::TempDir overlay, documents;
    std::vector<std::string> m_paths;
    engine::RefPtr<GameScene> scene;
    GameLayer* game = nullptr;
};

TEST_P(TouchTargetsTest, EveryControlOfALevelTakesAFingerAndEveryTextReads) {
    using testing_support::expectFingersAndReadableText;
    using testing_support::expectTargetsApart;
    {
        SCOPED_TRACE("the HUD");
        expectFingersAndReadableText(game, GetParam(), 7);
        expectTargetsApart(game->getHud());
    }
    STileTypeData* area = freeArea();
    ASSERT_NE(area, nullptr);
    game->getEffectLayer()->createTowerSelection(0, area->column, area->row);
    frames(30);
    {
        SCOPED_TRACE("the ring of a free area");
        expectFingersAndReadableText(game, GetParam(), 4);
        expectTargetsApart(game->getEffectLayer());
    }
    game->getEffectLayer()->clearTowerSelection();
    game->getHud()->onPausePress(nullptr);
    frames(30);
    {
        SCOPED_TRACE("the pause dialog");
        expectFingersAndReadableText(game, GetParam(), 2);
    }
}

TEST_P(TouchTargetsTest, TheUpgradeRingTheLevelsEndingsAndTheGuideTakeAFingerToo) {
    using testing_support::expectFingersAndReadableText;
    using testing_support::expectTargetsApart;
    STileTypeData* area = freeArea();
    ASSERT_NE(area, nullptr);
    // An arrow tower, raised to its second level: its ring offers the two tops and the sale.
    for (int option : {1000 + TOWER_ARROW, 2000 + TOWER_ARROW}) {
        game->getEffectLayer()->createTowerSelection(area->towerLevel, area->column, area->row);
        frames(30);
        engine::MenuItem* item = ringOption(option);
        ASSERT_NE(item, nullptr) << option;
        item->activate();
        for (int i = 0; i < 60 * 10 && area->buildTime > 0; ++i) frames(1);
        frames(1);
    }
    ASSERT_EQ(area->towerLevel, 2);
    game->getEffectLayer()->createTowerSelection(area->towerLevel, area->column, area->row);
    frames(30);
    {
        SCOPED_TRACE("the ring of a level-2 tower");
        ASSERT_NE(ringOption(3000 + TOWER_ARROW), nullptr);
        ASSERT_NE(ringOption(4000 + TOWER_ARROW), nullptr);
        expectFingersAndReadableText(game->getEffectLayer(), GetParam(), 3);
        expectTargetsApart(game->getEffectLayer());
    }
    game->getEffectLayer()->clearTowerSelection();

    game->processGameLose(0);
    frames(30);
    {
        SCOPED_TRACE("the game-over dialog");
        expectFingersAndReadableText(game->getTopModal(), GetParam(), 4);
        expectTargetsApart(game->getTopModal());
    }
    game->setAfterRefillHeart();
    game->processGameLose(0); // the second loss: no heal offered, a line says why
    frames(30);
    {
        SCOPED_TRACE("the game-over dialog without the heal");
        expectFingersAndReadableText(game->getTopModal(), GetParam(), 3);
    }
    game->setAfterRefillHeart();
    game->processGameWin(0);
    frames(60 * 6); // the counters run, the stars light and the buttons come
    {
        SCOPED_TRACE("the result");
        expectFingersAndReadableText(game->getTopModal(), GetParam(), 3);
        expectTargetsApart(game->getTopModal());
    }
    auto* guide = new EnemyGuideDialog("zombie", nullptr, nullptr);
    game->addChildAsModal(guide, 100, 100);
    frames(10);
    SCOPED_TRACE("the new zombie's guide");
    expectFingersAndReadableText(guide, GetParam(), 1);
}

INSTANTIATE_TEST_SUITE_P(Phones, TouchTargetsTest, ::testing::ValuesIn(kPhones), [](const auto& info) {
    return std::to_string(static_cast<int>(info.param.window.width)) + "x" +
           std::to_string(static_cast<int>(info.param.window.height));
});

} // namespace

namespace {

// The controls' table of docs/layout.md follows from the rule and the two phones: each hit
// area is at least a finger, and its millimetres are the points times each phone's scale.
TEST(LayoutDocumentTest, TheControlsTableKeepsToTheFingerRule) {
    std::ifstream doc(std::string(BRINDLECAST_SOURCE_RESOURCES) + "/../docs/layout.md");
    ASSERT_TRUE(doc.good());
    std::string line;
    bool inControls = false;
    int rows = 0;
    const std::regex row(
        R"(^\| ([^|]+) \| [^|]+ \| [^0-9|]*(\d+) × (\d+)[^|]* \| ([0-9.]+) \| ([0-9.]+) \|$)");
    while (std::getline(doc, line)) {
        if (line.rfind("## ", 0) == 0) inControls = line == "## Controls";
        std::smatch m;
        if (!inControls || !std::regex_match(line, m, row)) continue;
        ++rows;
        const float side = std::min(std::stof(m[2]), std::stof(m[3]));
        EXPECT_GE(side, kFingerPoints) << m[1];
        EXPECT_NEAR(std::stof(m[4]), side * kPhones[0].mmPerPoint(), 0.006) << m[1];
        EXPECT_NEAR(std::stof(m[5]), side * kPhones[1].mmPerPoint(), 0.006) << m[1];
    }
    EXPECT_GE(rows, 8);
    // The rule itself: a finger is 7 mm on the smaller phone.
    EXPECT_NEAR(kFingerPoints * kPhones[1].mmPerPoint(), testing_support::kFingerMm, 0.01);
}

} // namespace
