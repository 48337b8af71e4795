#include "play/EnemyGuideDialog.h"

#include "data/InformationCenter.h"
#include "engine/platform/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "shell/DialogKit.h"
#include "shell/LabelFit.h"
#include "shell/iMenuItem.h"

#include <string>

EnemyGuideDialog::EnemyGuideDialog(const char* enemyName, engine::Ref* target,
                                   engine::SEL_MenuHandler callback)
    : UserInterfaceLayer(0, 0), m_target(target), m_callback(callback) {
    const engine::Size win = engine::Director::instance()->getWinSize();
    const float r = getRetinaRatio(), b = getBottomY();
    const engine::Point centre(win.width / 2, win.height / 2 - b);
    DialogKit::addDimOverlay(this, centre);
    DialogKit::addPanel(this, "UI/menu/newEnemyDialog.png", centre);
    // A kind the catalogue has no entry for is still introduced, by its name.
    const SInformationData* info =
        InformationCenter::instance()->getInformation("enemyGuide", enemyName ? enemyName : "");
    if (info && !info->image.empty()) {
        engine::Sprite* portrait = createAnimationSprite("UI/menu/" + info->image);
        portrait->setPosition(engine::Point(centre.x, centre.y + 90 * r));
        addChild(portrait, 1);
    }
    engine::LabelBMFont* title = engine::LabelBMFont::create(
        info ? info->title : (enemyName ? enemyName : ""), "fonts/fontTallow55.fnt");
    // The panel's slate runs from 32 points above its centre to 152 below, and the portrait's
    // iron rim reaches down to 21 above it: the name starts under the rim, the text under the
    // name, and both keep to the slate.
    title->setColor(engine::Color3B(255, 255, 0));
    title->setAnchorPoint(engine::Point(0.5f, 1));
    fitLabel(title, 0.85f, 600 * r);
    title->setPosition(engine::Point(centre.x, centre.y + 16 * r));
    addChild(title, 1);
    engine::LabelBMFont* message =
        engine::LabelBMFont::create(wordWrap(info ? info->message : "", 50), "fonts/Font_Yellow_45.fnt");
    message->setAnchorPoint(engine::Point(0.5f, 1));
    const float messageTop = title->boundingBox().getMinY() - 2 * r;
    fitLabel(message, 0.85f, 620 * r, messageTop - (centre.y - 146 * r));
    message->setPosition(engine::Point(centre.x, messageTop));
    addChild(message, 1);
    if (iMenuItem* ok =
            createMenuItem("UI/menu/buttonOK", engine::menuSelector(&EnemyGuideDialog::onButtonPress), 0)) {
        addMenuItem(ok, 0, 1);
        getMenu(0, 1)->setPosition(engine::Point(win.width / 2, 130 * r));
    }
}

void EnemyGuideDialog::onButtonPress(engine::Ref*) {
    if (!m_target || !m_callback) return;
    engine::RefPtr<EnemyGuideDialog> self(this); // the call-back takes this dialog off
    // One close: a second press (a double tap, the back key in the same frame) must not call
    // the owner again once play has started.
    engine::Ref* target = m_target;
    m_target = nullptr;
    (target->*m_callback)(this);
    // The owner usually closes the guide itself; what it left is done here, as a modal
    // dialog closes, so the owner is enabled again.
    UserInterfaceLayer* owner = getModalOwner();
    if (owner && owner->getTopModal() == this)
        owner->removeChildModal(this);
    else if (getParent())
        removeFromParentAndCleanup(true);
}
