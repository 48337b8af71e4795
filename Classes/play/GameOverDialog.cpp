#include "play/GameOverDialog.h"

#include "data/GameProperty.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/ItemCountBadge.h"
#include "progress/GlobalVariable.h"
#include "shell/DialogKit.h"
#include "shell/LabelFit.h"
#include "shell/SceneDoors.h"
#include "shell/ShopDoor.h"
#include "shell/iMenuItem.h"

#include <cstdlib>
#include <string>

namespace {
enum { MENU_BUTTONS = 0, MENU_HEAL = 1, TAG_SHOP = 10, Z_SHOP = 10 };
constexpr const char* kClick = "sound/sfx/click.mp3";

} // namespace

struct GameOverDialogPrivate {
    engine::RefPtr<engine::LabelBMFont> countLabel;
    engine::RefPtr<engine::Node> plusIcon;
    // Under the heal offer when it is off.
    engine::RefPtr<engine::LabelBMFont> healNote;
    engine::RefPtr<iMenuItem> continueItem;
    // Not held: the level holds this dialog, and is reached only while it does.
    GameLayer* level = nullptr;
    engine::RefPtr<iMenuItem> buttons[GAME_OVER_CONTINUE + 1];
};

GameOverDialog::GameOverDialog(GameLayer* level, bool healAllowed)
    : UserInterfaceLayer(0, 0), d(std::make_unique<GameOverDialogPrivate>()) {
    d->level = level;
    const int hearts = level ? level->getLevelState().hearts : 0;
    soundFxService::instance()->stopAll();
    const engine::Size win = engine::Director::instance()->getWinSize();
    const float r = getRetinaRatio(), b = getBottomY();
    const engine::Point centre(win.width / 2, win.height / 2 - b);
    DialogKit::addDimOverlay(this, centre);
    const engine::Rect p = DialogKit::addPanel(this, "UI/menu/gameOverDialog.png", centre)->boundingBox();
    const auto handler = engine::menuSelector(&GameOverDialog::onButtonPress);

    const char* stems[] = {"UI/menu/buttonMenuSmall", "UI/menu/buttonUpgrade", "UI/menu/buttonRetry"};
    for (int tag = GAME_OVER_MAP; tag <= GAME_OVER_RETRY; ++tag) {
        d->buttons[tag] = createMenuItem(stems[tag], handler, tag);
        if (d->buttons[tag]) addMenuItem(d->buttons[tag].get(), MENU_BUTTONS, 1);
    }
    engine::Menu* buttons = getMenu(MENU_BUTTONS, 1);
    buttons->alignItemsHorizontallyWithPadding(26 * r);
    buttons->setPosition(engine::Point(p.getMidX() + 8 * r, p.getMidY() - 140 * r));

    iMenuItem* heal = createMenuItem("UI/game/itemHeal", handler, GAME_OVER_HEAL);
    d->buttons[GAME_OVER_HEAL] = heal;
    if (heal) {
        // The status flag, not just the item's state: a shop opened from here enables this
        // dialog again as it leaves, and that must not bring the heal offer back.
        heal->setStatusEnable(healAllowed);
        heal->setEnabled(healAllowed);
        addMenuItem(heal, MENU_HEAL, 1);
    }
    d->continueItem = createMenuItem("UI/menu/buttonContinuePlay", handler, GAME_OVER_CONTINUE);
    d->buttons[GAME_OVER_CONTINUE] = d->continueItem;
    if (d->continueItem) {
        d->continueItem->setScale(0.8f);
        d->continueItem->setEnabled(hearts > 0);
        d->continueItem->setVisible(false);
        addMenuItem(d->continueItem.get(), MENU_HEAL, 1);
    }
    engine::Menu* healRow = getMenu(MENU_HEAL, 1);
    healRow->alignItemsHorizontallyWithPadding(18 * r);
    // The hidden continue item keeps its place in the row, so the row is shifted to put the
    // heal item itself in the panel's refill socket.
    const float healX = heal ? heal->getPositionX() : 0;
    healRow->setPosition(engine::Point(p.getMinX() + 580 * r - healX, p.getMinY() + 190 * r));

    // Count and plus icon sit on the item's corners as on the HUD's heal button.
    const engine::Size healSize = heal ? heal->getContentSize() : engine::Size();
    const engine::Point healCentre(healSize.width / 2, healSize.height / 2);
    engine::Node* healHolder = heal ? static_cast<engine::Node*>(heal) : this;
    d->countLabel =
        addItemCountBadge(healHolder, healCentre, healSize, GlobalVariable::instance()->getItemHealCount());
    d->plusIcon = addItemPlusIcon(healHolder, healCentre, healSize);
    d->plusIcon->setVisible(GlobalVariable::instance()->getItemHealCount() == 0);
    // A greyed heal says why: the offer is for the level's first loss only.
    if (!healAllowed) {
        d->healNote = engine::LabelBMFont::create("One refill per level", "fonts/fontTallow30.fnt");
        d->healNote->setColor(engine::Color3B(214, 72, 40));
        // 12 sp on a phone needs the whole band between the refill box and the retry button:
        // the line reaches left of the box, still inside the panel's frame.
        fitLabel(d->healNote.get(), 0.66f, 240 * r);
        d->healNote->setPosition(engine::Point(p.getMinX() + 548 * r, p.getMinY() + 126 * r));
        addChild(d->healNote.get(), 2);
    }

    soundFxService::instance()->playOnce("sound/sfx/gameOver.mp3");
}

GameOverDialog::~GameOverDialog() = default;

void GameOverDialog::onButtonPress(engine::Ref* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) pressButton(node->getTag());
}

void GameOverDialog::onBackPressed() {
    pressButton(GAME_OVER_MAP);
}

void GameOverDialog::pressButton(int tag) {
    // A second press in the frame that took the dialog off (a double tap) has nothing to act on.
    if (!getParent()) return;
    // Keep this dialog alive through the call-outs below, which may take it off the level.
    engine::RefPtr<GameOverDialog> self(this);
    // Taken now, while this dialog still sits on the level: a scene change or a heal takes it
    // off, and the level is only sure to be alive while it holds this dialog.
    engine::RefPtr<GameLayer> game(d->level && getParent() == d->level ? d->level : nullptr);
    engine::RefPtr<InterfaceLayer> hud(game ? game->getHud() : nullptr);
    GlobalVariable* progress = GlobalVariable::instance();

    switch (tag) {
    case GAME_OVER_MAP:
    case GAME_OVER_RETRY:
        goThroughLoading(tag == GAME_OVER_MAP ? LOADING_MAP_SELECT : LOADING_GAME, "GameOverDialog");
        removeFromParentAndCleanup(true);
        soundFxService::instance()->playOnce(kClick);
        return;
    case GAME_OVER_UPGRADE:
        openShop(SHOP_TAB_UPGRADE_TOWER);
        break;
    case GAME_OVER_HEAL:
        if (progress->getItemHealCount() < 1) {
            openShop(SHOP_TAB_BUY_ITEMS);
            progress->save();
            break;
        }
        if (!game || !hud) {
            engine::log(engine::LogLevel::Warning, "level", "GameOverDialog: no level to heal");
            break;
        }
        hud->addHP(std::atoi(GameProperty::instance()->getPropertyValue("itemHealPoint").c_str()));
        progress->addHealItemCount(-1);
        progress->save();
        refreshHealCount();
        soundFxService::instance()->playOnce(kClick);
        // Takes this dialog off the level and resumes play: nothing of it is used after.
        game->setAfterRefillHeart();
        return;
    default:
        break; // the continue item is kept hidden and does nothing
    }
    showItemCount(d->countLabel.get(), GlobalVariable::instance()->getItemHealCount());
    if (d->continueItem) d->continueItem->setEnabled(getEnable() && hud && hud->getHP() > 0);
    soundFxService::instance()->playOnce(kClick);
}

void GameOverDialog::openShop(int tab) {
    addChildAsModal(createShopLayer(static_cast<EShopTab>(tab), false, this,
                                    engine::menuSelector(&GameOverDialog::onShopClosed)),
                    Z_SHOP, TAG_SHOP);
}

void GameOverDialog::onShopClosed(engine::Ref*) {
    // The plus icon too: heal items bought in the shop must not leave "buy more" showing
    // over a count above 0.
    refreshHealCount();
}

void GameOverDialog::refreshHealCount() {
    showItemCount(d->countLabel.get(), GlobalVariable::instance()->getItemHealCount());
    d->plusIcon->setVisible(GlobalVariable::instance()->getItemHealCount() == 0);
}

iMenuItem* GameOverDialog::getButton(EGameOverButton tag) const {
    return tag >= GAME_OVER_MAP && tag <= GAME_OVER_CONTINUE ? d->buttons[tag].get() : nullptr;
}

engine::LabelBMFont* GameOverDialog::getCountLabel() const {
    return d->countLabel.get();
}

engine::LabelBMFont* GameOverDialog::getHealNote() const {
    return d->healNote.get();
}

engine::Node* GameOverDialog::getPlusIcon() const {
    return d->plusIcon.get();
}
