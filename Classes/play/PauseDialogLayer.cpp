#include "play/PauseDialogLayer.h"

#include "engine/platform/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "iFunction.h"
#include "media/soundFxService.h"
#include "shell/DialogKit.h"
#include "shell/LoadingScene.h"
#include "shell/iMenuItem.h"

namespace {
enum { BUTTON_RESUME = 0, BUTTON_RESTART = 1, BUTTON_MENU = 2 };
}

PauseDialogLayer::PauseDialogLayer(const std::string& heading)
    : UserInterfaceLayer(0, 0), m_canResume(heading.empty()) {
    soundFxService::instance()->stopAll();
    const engine::Size win = engine::Director::instance()->getWinSize();
    const float r = getRetinaRatio(), b = getBottomY();
    DialogKit::addDimOverlay(this, engine::Point(win.width / 2, win.height / 2 - b));
    engine::Sprite* panel =
        DialogKit::addPanel(this, "UI/menu/pauseDialog.png", engine::Point(win.width / 2, win.height / 2));
    const engine::Rect p = panel->boundingBox();
    const auto handler = engine::menuSelector(&PauseDialogLayer::onButtonPress);
    if (heading.empty()) {
        if (iMenuItem* resume = createMenuItem("UI/menu/buttonResume", handler, BUTTON_RESUME))
            addMenuItem(resume, 0, 1);
    }
    if (iMenuItem* restart = createMenuItem("UI/menu/buttonRestart", handler, BUTTON_RESTART))
        addMenuItem(restart, 0, 1);
    if (iMenuItem* menu = createMenuItem("UI/menu/buttonMenu", handler, BUTTON_MENU)) addMenuItem(menu, 0, 1);
    engine::Menu* menu = getMenu(0, 1);
    menu->alignItemsVerticallyWithPadding(12 * r);
    menu->setPosition(engine::Point(p.getMidX(), p.getMidY() - 34 * r));
    if (!heading.empty()) {
        engine::LabelBMFont* title = engine::LabelBMFont::create(heading, "fonts/fontTallow55.fnt");
        title->setColor(engine::Color3B(255, 255, 0));
        title->setPosition(engine::Point(p.getMidX(), p.getMaxY() - 60 * r));
        addChild(title, 2);
    }
}

void PauseDialogLayer::onButtonPress(engine::Ref* sender) {
    pressButton(static_cast<engine::Node*>(sender)->getTag());
}

void PauseDialogLayer::pressButton(int tag) {
    // Keep this dialog alive through the call-outs below, which may remove it.
    engine::RefPtr<PauseDialogLayer> self(this);
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
    if (tag == BUTTON_RESUME) {
        if (auto* owner = dynamic_cast<UserInterfaceLayer*>(getParent())) owner->removeChildModal(this);
        return;
    }
    LoadingScene::go(tag == BUTTON_RESTART ? LOADING_GAME : LOADING_MAP_SELECT, "PauseDialogLayer");
    removeFromParentAndCleanup(true);
}

void PauseDialogLayer::onBackPressed() {
    pressButton(m_canResume ? BUTTON_RESUME : BUTTON_MENU);
}
