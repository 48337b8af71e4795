#include "menus/MapWorldSelection.h"

#include "data/WorldLevelMatching.h"
#include "engine/platform/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/musicPlayerService.h"
#include "media/soundFxService.h"
#include "progress/GlobalVariable.h"
#include "shell/LoadingScene.h"
#include "shell/MainMenuScene.h"
#include "shell/ScreenKit.h"
#include "shell/iMenuItem.h"

namespace {
enum { BUTTON_BACK = 1, BUTTON_FIRST_LEVEL = 2 };
}

MapWorldSelection::MapWorldSelection() : UserInterfaceLayer(0, 0) {
    // The first world's page as the paged selection will show it, with the one level that
    // exists so far in the first place of its grid.
    ScreenKit::addBackdrop(this, "worlds/maps/bgEachMapW01.png", "worlds/maps/bgEachMapW01_iPhone5.png");
    const float r = getRetinaRatio();
    const engine::Point centre(engine::Director::instance()->getWinSize().width / 2, 320 * r - getBottomY());
    const SWorldData* world = WorldLevelMatching::instance()->getWorldData(0);
    engine::LabelBMFont* name =
        engine::LabelBMFont::create(world ? world->name : std::string(), "fonts/fontTallow70.fnt");
    name->setPosition(centre + engine::Point(0, 258 * r));
    addChild(name, 1);
    engine::LabelBMFont* day = engine::LabelBMFont::create("Day One", "fonts/fontTallow55.fnt");
    day->setColor(engine::Color3B(255, 255, 0));
    day->setPosition(centre + engine::Point(0, 200 * r));
    addChild(day, 1);
    ScreenKit::addPicture(this, "UI/menu/mapLevelDialog.png", centre, 0);
    iMenuItem* level = ScreenKit::addPictureButton(this, "UI/menu/mapLevelButton", BUTTON_FIRST_LEVEL,
                                                   centre + engine::Point(-320 * r, 98 * r),
                                                   engine::menuSelector(&MapWorldSelection::onButtonPress));
    if (level) {
        const engine::Size size = level->getContentSize();
        engine::LabelBMFont* number = engine::LabelBMFont::create("1", "fonts/fontTallow55.fnt");
        number->setColor(engine::Color3B(255, 255, 0));
        number->setPosition(engine::Point(size.width / 2, size.height / 2 + 26 * r));
        level->addChild(number, 1);
    }
    ScreenKit::addPictureButton(this, "UI/menu/buttonExit", BUTTON_BACK, getUniversalPoint(102, 40),
                                engine::menuSelector(&MapWorldSelection::onButtonPress));
}

void MapWorldSelection::loops(float dt) {
    m_shown += dt;
}

void MapWorldSelection::onButtonPress(engine::Ref* sender) {
    int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == BUTTON_BACK) {
        MainMenuScene::go("MapWorldSelection");
    } else if (tag == BUTTON_FIRST_LEVEL) {
        GlobalVariable::instance()->setCurrentLevel(0);
        GlobalVariable::instance()->save();
        musicPlayerService::instance()->playMusic("sound/music/Ashen_Rampart_Ingame.mp3", true, 0, 0.5f, 0,
                                                  0);
        LoadingScene::go(LOADING_GAME, "MapLevelSelection");
    }
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}
