#include "menus/OptionsDialog.h"

#include "engine/platform/Director.h"
#include "engine/ui/MenuItemToggle.h"
#include "iFunction.h"
#include "media/musicPlayerService.h"
#include "media/soundFxService.h"
#include "progress/GlobalVariable.h"
#include "shell/DialogKit.h"
#include "shell/iMenuItem.h"

namespace {
// The tags say which way a choice switches.
enum { CHOICE_ON = 0, CHOICE_OFF = 1 };

// The toggles' looks: 0 normal, 1 pressed (the active choice).
void showChoice(engine::MenuItemToggle* choice, bool active) {
    if (!choice) return;
    choice->setSelectedIndex(active ? 1 : 0);
    choice->setEnabled(!active);
}

bool pressedOn(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node && node->getTag() == CHOICE_ON;
}
} // namespace

OptionsDialog::OptionsDialog() : UserInterfaceLayer(0, 0) {
    m_musicStarted = musicPlayerService::instance()->isMusicPlaying();
    const engine::Size win = engine::Director::instance()->getWinSize();
    const float r = getRetinaRatio();
    const engine::Point centre(win.width / 2, win.height / 2 - getBottomY());
    DialogKit::addDimOverlay(this, centre);
    const engine::Rect p = DialogKit::addPanel(this, "UI/menu/padOptions.png", centre)->boundingBox();

    const auto music = engine::menuSelector(&OptionsDialog::onMusicOptionPress);
    const auto sfx = engine::menuSelector(&OptionsDialog::onSfxOptionPress);
    m_musicOn = createMenuItemToggle("UI/menu/buttonTrue", music, CHOICE_ON);
    m_musicOff = createMenuItemToggle("UI/menu/buttonX", music, CHOICE_OFF);
    m_sfxOn = createMenuItemToggle("UI/menu/buttonTrue", sfx, CHOICE_ON);
    m_sfxOff = createMenuItemToggle("UI/menu/buttonX", sfx, CHOICE_OFF);
    addMenuItem(m_musicOn, 0, 1);
    addMenuItem(m_musicOff, 0, 1);
    addMenuItem(m_sfxOn, 1, 1);
    addMenuItem(m_sfxOff, 1, 1);
    getMenu(0, 1)->alignItemsHorizontallyWithPadding(54 * r);
    getMenu(0, 1)->setPosition(engine::Point(p.origin.x + 345 * r, p.origin.y + 237 * r));
    getMenu(1, 1)->alignItemsHorizontallyWithPadding(54 * r);
    getMenu(1, 1)->setPosition(engine::Point(p.origin.x + 345 * r, p.origin.y + 119 * r));

    addMenuItem(createMenuItem("UI/menu/buttonExit", engine::menuSelector(&OptionsDialog::onExitPress), -1),
                2, 1);
    getMenu(2, 1)->setPosition(engine::Point(p.origin.x + 33 * r, p.origin.y + 21 * r));

    checkOnOff();
}

void OptionsDialog::checkOnOff() {
    GlobalVariable* store = GlobalVariable::instance();
    const bool music = store->isOnMusic();
    showChoice(m_musicOn, music);
    showChoice(m_musicOff, !music);
    musicPlayerService* player = musicPlayerService::instance();
    if (!music) {
        player->pauseMusic();
    } else if (m_musicStarted) {
        player->resumeMusic();
    } else {
        player->playMusic("sound/music/Ashen_Rampart_Title.mp3", true, 0, 0.5f, 0, 0);
        m_musicStarted = true;
    }

    const bool sfx = store->isOnSfx();
    showChoice(m_sfxOn, sfx);
    showChoice(m_sfxOff, !sfx);
    if (!sfx) soundFxService::instance()->stopAll();
}

// Each handler sets the switch to what the pressed choice says rather than flipping it: once
// something enables both choices (the dialog's own setEnable does), pressing the active one
// must leave the switch where it is.
void OptionsDialog::onMusicOptionPress(engine::Ref* sender) {
    GlobalVariable::instance()->setOnMusic(pressedOn(sender));
    GlobalVariable::instance()->save();
    checkOnOff();
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void OptionsDialog::onSfxOptionPress(engine::Ref* sender) {
    GlobalVariable::instance()->setOnSfx(pressedOn(sender));
    GlobalVariable::instance()->save();
    checkOnOff();
    // After the switch: switching effects off is silent, switching them on clicks.
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void OptionsDialog::onExitPress(engine::Ref*) {
    // Closing lets the dialog go only at the end of the frame, so the click below is safe.
    closeAsDialog();
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}
