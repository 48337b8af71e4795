/*
 * Builds a panel of stacked buttons over a dimmed level and acts on the one pressed. Each button
 * carries its EPauseButton value as its tag; onButtonPress reads it from the sender and
 * pressButton decides, and the back key joins at that same point. Resume only closes the dialog,
 * while the other choices leave through the loading scene.
 */
#include "play/PauseDialogLayer.h"

#include "engine/platform/Director.h"
#include "engine/ui/Menu.h"
#include "iFunction.h"
#include "media/soundFxService.h"
#include "shell/DialogKit.h"
#include "shell/SceneDoors.h"
#include "shell/iMenuItem.h"

PauseDialogLayer::PauseDialogLayer() : UserInterfaceLayer(0, 0) {
    soundFxService::instance()->stopAll();
    const engine::Size win = engine::Director::instance()->getWinSize();
    const float r = getRetinaRatio(), b = getBottomY();
    DialogKit::addDimOverlay(this, engine::Point(win.width / 2, win.height / 2 - b));
    engine::Sprite* panel =
        DialogKit::addPanel(this, "UI/menu/pauseDialog.png", engine::Point(win.width / 2, win.height / 2));
    const engine::Rect p = panel->boundingBox();
    const auto handler = engine::menuSelector(&PauseDialogLayer::onButtonPress);
    // Indexed by tag below, so the order must match EPauseButton: 0 resume, 1 restart, 2 menu.
    const char* stems[] = {"UI/menu/buttonResume", "UI/menu/buttonRestart", "UI/menu/buttonMenu"};
    for (int tag = PAUSE_RESUME; tag <= PAUSE_MENU; ++tag)
        if (iMenuItem* item = createMenuItem(stems[tag], handler, tag)) addMenuItem(item, 0, 1);
    engine::Menu* menu = getMenu(0, 1);
    menu->alignItemsVerticallyWithPadding(12 * r);
    menu->setPosition(engine::Point(p.getMidX(), p.getMidY() - 34 * r));
}

void PauseDialogLayer::onButtonPress(engine::Ref* sender) {
    // A sender that is not a node has no tag to read and is ignored.
    if (auto* node = dynamic_cast<engine::Node*>(sender)) pressButton(node->getTag());
}

void PauseDialogLayer::pressButton(int tag) {
    // Keep this dialog alive through the call-outs below, which may remove it.
    engine::RefPtr<PauseDialogLayer> self(this);
    if (tag == PAUSE_RESUME) {
        closeAsDialog();
    } else {
        // Restart loads the game again; whatever tag is left goes to the world selection.
        goThroughLoading(tag == PAUSE_RESTART ? LOADING_GAME : LOADING_MAP_SELECT, "PauseDialogLayer");
        removeFromParentAndCleanup(true);
    }
    // After the scene change, which silences what was playing.
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void PauseDialogLayer::onBackPressed() {
    pressButton(PAUSE_RESUME);
}
