// Every resource the game can ask for is in resources/: the names the screens spell out, and
// the names it builds from its documents — enemy kinds, tower levels and their shooters and
// weapons, worlds, levels with their maps and tiles, shop items, help pages, guide pictures.
// A missing picture shows as an empty sprite in the game, so nothing else would catch it.
#include "RealResourcesTest.h"

#include "battlefield/TileMapLayer.h"
#include "battlefield/jsonTileReader.h"
#include "data/iScriptDocument.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Names with where they come from, so a failure says which screen or document wants it.
class Wanted {
public:
    // Duplicates are kept, so a name wanted from two places is checked for both and a failure
    // names each origin.
    void file(const std::string& name, const std::string& origin) { m_names.emplace_back(name, origin); }
    // A button stem: its normal, pressed and disabled pictures.
    void stem(const std::string& stem, const std::string& origin) {
        // "UI/buttonPlay" asks for UI/buttonPlay.png, UI/buttonPlayPress.png and
        // UI/buttonPlayDisable.png.
        for (const char* state : {".png", "Press.png", "Disable.png"}) file(stem + state, origin);
    }
    // An animation: its first frame and the script that makes it move; the script's other
    // frames are checked by tools/rescheck.sh.
    void animation(const std::string& prefix, const std::string& origin) {
        // The separator is two underscores: "towers/burn" asks for towers/burn__000.png and
        // towers/burn__000.xml.
        file(prefix + "__000.png", origin);
        file(prefix + "__000.xml", origin);
    }
    // Nothing is looked up until this runs, so a test that collects names and does not call it
    // checks nothing. Its expectations do not stop at the first failure, so one run lists every
    // missing file.
    void expectAllExist() const {
        for (const auto& [name, origin] : m_names)
            EXPECT_TRUE(engine::FileUtils::instance()->isFileExist(getResourceFilePath(name)))
                << name << " (asked for by " << origin << ")";
    }

private:
    std::vector<std::pair<std::string, std::string>> m_names;
};

// Each test gathers names into its own `Wanted` and checks them all at the end. The tests differ
// in where the names come from: typed out here, or built from the loaded catalogues and documents
// in the way the game builds them.
class ResourceNamesTest : public testing_support::RealResourcesTest {};

// These lists are kept by hand: a picture that a screen newly asks for is covered only once its
// name is added here, with an origin that tells where to look.
TEST_F(ResourceNamesTest, EveryNameTheScreensSpellOutExists) {
    Wanted w;
    for (const char* name :
         {"Default@2x.png", "Default-568h@2x.png", "UI/logo.png", "UI/logo5.png", "UI/logoExtraWide.png",
          "UI/menu/loadingScreen.png", "UI/menu/loadingScreen5.png"})
        w.file(name, "the start-up and loading screens");
    w.animation("UI/menu/loading-for-app", "the splash");
    for (const char* stem : {"UI/buttonPlay", "UI/buttonOptions", "UI/buttonShop", "UI/buttonHowtoplay",
                             "UI/buttonAchievements", "UI/buttonRateus"})
        w.stem(stem, "the main menu");
    // Stems carry no folder and no ending; the loop body adds "UI/menu/" in front and `stem` adds
    // the three endings.
    for (const char* stem : {"buttonTrue",
                             "buttonX",
                             "buttonExit",
                             "buttonLeft",
                             "buttonRight",
                             "buttonUpgrade",
                             "mapLevelButton",
                             "lockWorld",
                             "upgradeTabUpgradeTower",
                             "upgradeTabBuyItems",
                             "upgradeTabBuySkulls",
                             "smallPlus",
                             "buttonPlus",
                             "buttonOK",
                             "buttonYes",
                             "buttonNo",
                             "buttonCancel",
                             "buttonRetrySmall",
                             "buttonContinue",
                             "buttonMenuSmall",
                             "buttonRetry",
                             "buttonContinuePlay",
                             "buttonResume",
                             "buttonRestart",
                             "buttonMenu"})
        w.stem(std::string("UI/menu/") + stem, "the menus and dialogs");
    for (const char* name :
         {"padOptions", "mapLevelDialog", "levelStar", "lockLevel", "subPad_UpgradeScreenBottomBar",
          "padUpgrade", "padupgradeBg", "upgradeArrowDown", "towerupgradeInfobar", "skullsmall",
          "scrollBarLike", "shopItemBar", "padAnnounce", "padSummary", "iconSummaryStar", "gameOverDialog",
          "iconPlusItem", "pauseDialog", "newEnemyDialog"})
        w.file(std::string("UI/menu/") + name + ".png", "the menus and dialogs");
    w.file("UI/menu/padShop.png", "the shop's tabs");
    for (const char* stem : {"buttonx1", "buttonx2", "buttonPause", "sellBtn", "itemHeal", "itemNapalm",
                             "itemFirework", "itemConstructor", "itemEngineer"})
        w.stem(std::string("UI/game/") + stem, "the battle screen");
    for (const char* name : {"frameTop", "frameBottom", "frameTop5", "frameBottom5", "frameLeft",
                             "frameRight", "lifeHeart", "BigCoin", "towerRing", "towerRange", "buildTube",
                             "buildGauge", "constructionSelecting", "engineerSelecting"})
        w.file(std::string("UI/game/") + name + ".png", "the battle screen");
    // The item prefixes ending in "Press" are not the pressed pictures asked for by the stems
    // above: the stem "itemNapalm" wants itemNapalmPress.png, the animation
    // itemNapalmPress__000.png and its script.
    for (const char* prefix : {"UI/game/coinDrop", "UI/game/pointDown", "UI/game/itemNapalmPress",
                               "UI/game/itemConstructorPress", "UI/game/itemEngineerPress"})
        w.animation(prefix, "the battle screen");
    for (const char* name :
         {"enemys/lifeTube.png", "enemys/lifeGuage.png", "towers/buildingProcess.png",
          "towers/bulletGunDummy.png", "effects/napalmArea.png", "effects/activeTileCursor.png",
          "effects/towerRay2.png", "effects/FXRayLight02.png", "effects/FXRayLight03.png",
          "effects/healEffect.png"})
        w.file(name, "the battle");
    for (const char* star : {"Estarblue", "Estargreen", "Estarred", "Estaryellow"})
        w.file(std::string("effects/") + star + ".png", "the firework item");
    for (const char* prefix : {"enemys/zombieblood1", "enemys/zombieblood2", "towers/burn",
                               "effects/fxfirebottle", "effects/fxglue", "effects/fxoil",
                               "effects/fxdamagearea", "effects/napalmActiveArea", "effects/smokeBuild"})
        w.animation(prefix, "the battle");
    for (const char* font : {"fontTallow30", "fontTallow35", "fontTallow40", "fontTallow55", "fontTallow70",
                             "fontTallow80", "2005_tallow42", "Font_Yellow_45"})
        w.file(std::string("fonts/") + font + ".fnt", "the labels");
    w.expectAllExist();
}

TEST_F(ResourceNamesTest, EveryNameBuiltFromTheRosterExists) {
    Wanted w;
    // Called for its loading, which fills the global `enemysInfo` that the loop below walks.
    EnemyCenter::instance();
    // An empty roster would make the loop ask for nothing and the test pass, so it has to stop
    // here.
    ASSERT_FALSE(enemysInfo.empty());
    for (const SEnemyInfo* enemy : enemysInfo) {
        // Poses are appended to the kind's name with nothing between: a kind "walker" asks for
        // enemys/walkerwalkup__000.png. The origin carries the name into the failure message.
        const std::string origin = "enemy " + enemy->name;
        for (const char* pose : {"walk", "walkup", "walkdown", "Die"})
            w.animation("enemys/" + enemy->name + pose, origin);
    }
    // Loads the towers into `towerGroups`, which the nested loops read group by group and level by
    // level.
    TowerCenter::instance();
    ASSERT_FALSE(towerGroups.empty());
    for (const STowerGroupData* group : towerGroups)
        for (const STowerData* tower : group->towers) {
            // A group holds the levels of one tower, and each level has its own name, so every
            // picture below is wanted once per level rather than once per group.
            const std::string origin = "tower level " + tower->name;
            w.animation("towers/" + tower->name + "idle", origin);
            w.file("towers/aura/aura" + tower->name + ".png", origin);
            w.stem("UI/game/" + tower->name + "Build", origin + " (tower ring)");
            w.stem("UI/menu/up" + tower->name, origin + " (tower upgrades)");
            // The upgrade page's icon is asked for the first shooter alone, and `front()` must not
            // be called on an empty list. The poses that follow are wanted for every shooter.
            if (!tower->shooters.empty())
                w.file("UI/menu/shooterIcon/" + tower->shooters.front()->name + ".png",
                       origin + " (tower upgrades)");
            for (const SShooterData* shooter : tower->shooters)
                for (const char* pose : {"Idle", "Down", "Left", "Right", "Up"})
                    w.animation("towers/" + shooter->name + pose, origin);
            // A level may have no weapon data, or a weapon without a picture. The pointer is
            // tested first, because reading `file` through a null one would crash.
            if (tower->bulletData && !tower->bulletData->file.empty())
                w.file("towers/" + tower->bulletData->file, origin + " (weapon " + tower->bullet + ")");
        }
    // The gem exchange shows one bar per package, numbered by "exchangeCash".
    std::string cash = GameProperty::instance()->getPropertyValue("exchangeCash");
    // Takes the list apart at its commas: "10,25," asks for barskull10.png and then
    // barskull25.png.
    for (size_t comma = cash.find(','); comma != std::string::npos; comma = cash.find(',')) {
        // Going through a number drops any spaces around the piece and leading zeros, so " 25"
        // still names barskull25.png.
        w.file("UI/menu/barskull" + std::to_string(std::atoi(cash.substr(0, comma).c_str())) + ".png",
               "the gem exchange");
        // Cutting off the piece just read, comma included, is what moves the loop on; without it
        // the same comma would be found for ever.
        cash = cash.substr(comma + 1);
    }
    w.expectAllExist();
}

TEST_F(ResourceNamesTest, EveryPictureTheMenuDocumentsNameExists) {
    Wanted w;
    // The document is declared outside the loop because its nodes are only handles into it and
    // would dangle if it were destroyed first.
    pugi::xml_document help;
    for (pugi::xml_node page : records(iScriptDocument::load("howtoplay.xml", help)))
        w.file(std::string("UI/menu/") + page.attribute("file").value(), "howtoplay.xml");
    pugi::xml_document items;
    // Items sit one level deeper than help pages: the root's records are groups, and each group's
    // records are the items that carry the picture.
    for (pugi::xml_node group : records(iScriptDocument::load("items.xml", items)))
        for (pugi::xml_node item : records(group))
            w.file(std::string("UI/menu/") + item.attribute("img").value(), "items.xml");
    // Loads the messages into the global `informations`, a map from category to entries. An entry
    // without a picture is legal and is passed over.
    InformationCenter::instance();
    for (const auto& [category, entries] : informations)
        for (const SInformationData* entry : entries)
            if (!entry->image.empty()) w.file("UI/menu/" + entry->image, "message.xml, " + category);
    w.expectAllExist();
}

// Each world's pictures, and every level document that exists: its map, and the picture of
// every tile the map draws. The campaign's levels join this test as they are written.
TEST_F(ResourceNamesTest, EveryNameBuiltFromTheWorldsAndTheirLevelsExists) {
    Wanted w;
    WorldLevelMatching* campaign = WorldLevelMatching::instance();
    // Without a world the loop below would not run and only the one fixed map would be checked.
    ASSERT_GT(campaign->getWorldSize(), 0);
    // This map is listed by hand because it does not come from a level; the levels' own maps are
    // added behind it, and all of them go through the same tile check.
    std::vector<std::string> maps = {"battlefield.json"};
    for (int world = 0; world < campaign->getWorldSize(); ++world) {
        const std::string origin = "world " + std::to_string(world + 1);
        char name[64];
        // The number is counted from 1 and padded to two digits, so the first world asks for
        // bgEachMapW01.png, and for the _iPhone5 and _extraWide versions below.
        std::snprintf(name, sizeof name, "worlds/maps/bgEachMapW%02d.png", world + 1);
        w.file(name, origin);
        std::snprintf(name, sizeof name, "worlds/maps/bgEachMapW%02d_iPhone5.png", world + 1);
        w.file(name, origin);
        std::snprintf(name, sizeof name, "worlds/maps/bgEachMapW%02d_extraWide.png", world + 1);
        w.file(name, origin);
        // Also counted from 1, but without padding: towerbase1.png for the first world.
        w.file("towers/towerbase" + std::to_string(world + 1) + ".png", origin);
        for (int variant = 1; variant <= 2; ++variant)
            w.file("UI/game/buildableW" + std::to_string(world + 1) + "_" + std::to_string(variant) + ".png",
                   origin);
        // The side frames are counted from 0, unlike the backgrounds and tower bases: the first
        // world uses frameLeft0.png and frameRight0.png. Bringing the two into line here would ask
        // for the wrong files.
        w.file("UI/game/frameLeft" + std::to_string(world) + ".png", origin);
        w.file("UI/game/frameRight" + std::to_string(world) + ".png", origin);
        const SWorldData* data = campaign->getWorldData(world);
        for (const SLevelData* level : data->levels) {
            // A world's list can hold a null level or one without a map, and neither has a picture
            // to ask for. The null test must come first.
            if (!level || level->map.empty()) continue;
            maps.push_back(level->map);
            if (!level->guideEnemy.empty()) {
                // Level documents give the guide as plain text, so a misspelt kind would otherwise
                // go unnoticed; it must match a name in the enemy catalogue.
                EXPECT_NE(EnemyCenter::instance()->getEnemyData(level->guideEnemy), nullptr)
                    << level->guideEnemy;
            }
        }
    }
    for (const std::string& map : maps) {
        const std::string path = "worlds/maps/" + map;
        w.file(path, "a level");
        // Reads the map's data without building the layer, so names can be collected without
        // drawing anything.
        jsonTileReader reader(getResourceFilePath(path).c_str());
        if (!reader.isLoaded()) {
            // The failure is recorded and the loop goes on, so one broken map does not hide
            // missing pictures in the others.
            ADD_FAILURE() << path << " does not load";
            continue;
        }
        // What drawing the map asks for: each drawn tile's picture in its tile set.
        for (int layer = 0; layer < static_cast<int>(reader.getLayerLayout().size()); ++layer)
            for (int g : reader.getIndexArray(layer))
                for (int k = 0; k < reader.getTileSetSize(); ++k) {
                    const TileSetData set = reader.getTileSetData(k);
                    // Map cells number tiles across all sets, and `firstgid` is where a set
                    // begins: with `firstgid` 65, cell 70 is tile 5 of that set.
                    const int t = g - set.firstgid;
                    // Passes over empty cells and tiles that belong to another set. The size
                    // checks must stand before the division below. A 640 × 320 picture of 40 × 40
                    // tiles holds 16 × 320 / 40 = 128 tiles, so `t` may run from 0 to 127.
                    if (g == 0 || t < 0 || set.tilewidth <= 0 || set.tileheight <= 0 ||
                        t >= (set.imagewidth / set.tilewidth) * set.imageheight / set.tileheight)
                        continue;
                    // Both the choice of drawn tiles and their picture names come from
                    // `TileMapLayer` itself, so the test follows its rules instead of repeating
                    // them.
                    if (TileMapLayer::drawsTileSprite(layer, k))
                        w.file(TileMapLayer::getTilePictureName(set, t), path);
                }
    }
    // One check after all worlds and maps, so the failures of every level appear in a single run,
    // each with its world or map as origin.
    w.expectAllExist();
}

} // namespace
