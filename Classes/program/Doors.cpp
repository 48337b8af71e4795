/*
 * Installs the functions behind the doors: two lambdas that forward to the loading and title
 * scenes, the shop's maker and the level check, all handed over rather than called here.
 */
#include "program/Doors.h"

#include "battlefield/LevelCheck.h"
#include "menus/MapLevelSelection.h"
#include "menus/ShopLayer.h"
#include "program/LoadingScene.h"
#include "program/MainMenuScene.h"
#include "shell/SceneDoors.h"
#include "shell/ShopDoor.h"

void fitDoors() {
    fitSceneDoors(
        {.loading = [](ELoadingMode mode, const std::string& origin) { LoadingScene::go(mode, origin); },
         .title = [](const std::string& origin) { MainMenuScene::go(origin); }});
    fitShopDoor(&ShopLayer::make);
    MapLevelSelection::setLevelRefusalCheck(&levelRefusal);
}
