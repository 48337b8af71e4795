/*
 * A key event is first translated into a KeyPress, which then presses a button looked up in the
 * running scene. DesktopKeys::handle carries out Back and Fullscreen itself and leaves the other
 * actions to pressButtonFor, which searches only the topmost layer. Nothing about the scene is
 * remembered between presses, so a button that has since gone is simply not found.
 */
#include "DesktopKeys.h"

#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/PauseDialogLayer.h"
#include "play/WaveCallButton.h"
#include "program/GameScene.h"
#include "shell/ButtonItemLayer.h"
#include "shell/UserInterfaceLayer.h"
#include "shell/iMenuItem.h"

namespace desktop {
namespace {

// Climbs to the root, because a button with its own flag set is still unseen under a hidden
// parent.
bool shownOnScreen(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// What a finger on the button would do: its menu's rules, then its call-back.
bool pressMenuItem(engine::MenuItem* item) {
    if (!item || !item->isEnabled() || !shownOnScreen(item)) return false;
    if (auto* menu = dynamic_cast<engine::Menu*>(item->getParent()); menu && !menu->isEnabled()) return false;
    // The call-back may take down the dialog that owns the item, so this reference holds it until
    // the function returns.
    engine::RefPtr<engine::MenuItem> keep(item);
    item->selected();
    item->unselected();
    item->activate();
    return true;
}

// The item buttons act on touch-down through their own hit test: touch the centre.
bool pressItemButton(ButtonItemLayer* button) {
    if (!button || !button->isEnable() || !shownOnScreen(button)) return false;
    // The box is centred on the button's position, in its parent's space.
    engine::Point centre = button->getPosition();
    // Parent space to world here, then world to touch coordinates in the next call; without a
    // parent the position counts as world already.
    if (button->getParent()) centre = button->getParent()->convertToWorldSpace(centre);
    button->OnTouchBegin(engine::Director::instance()->convertToUI(centre));
    return true;
}

// The layer that would hear the back key: the newest dialog, or the screen when none is open.
UserInterfaceLayer* answeringLayer() {
    engine::Scene* scene = engine::Director::instance()->getRunningScene();
    if (!scene) return nullptr;
    UserInterfaceLayer* target = nullptr;
    // If no child matches, the last failed cast leaves target null and the function returns null.
    for (engine::Node* child : scene->getChildren())
        if ((target = dynamic_cast<UserInterfaceLayer*>(child))) break;
    while (target)
        if (UserInterfaceLayer* top = target->getTopModal()) {
            target = top;
        } else {
            break;
        }
    // A disabled top layer silences the key; the layers under it are not asked instead.
    return target && target->getEnable() ? target : nullptr;
}

engine::MenuItem* resumeButtonOf(PauseDialogLayer* dialog) {
    for (engine::Node* child : dialog->getChildren())
        if (auto* menu = dynamic_cast<engine::Menu*>(child))
            for (engine::Node* item : menu->getChildren())
                if (item->getTag() == PAUSE_RESUME) return dynamic_cast<engine::MenuItem*>(item);
    return nullptr;
}

// Only buttons that exist are counted. If types 0 and 2 have buttons and type 1 has none, index 1
// drops to 0 at type 0, stays 0 at type 1 and returns the button of type 2.
ButtonItemLayer* itemButtonAt(InterfaceLayer* hud, int index) {
    for (int item = 0; item < ITEM_COUNT; ++item) {
        ButtonItemLayer* button = hud->getItems().getItemButton(static_cast<EUsableItemType>(item));
        if (button && index-- == 0) return button;
    }
    return nullptr;
}

} // namespace

KeyPress keyPressFor(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return {};
    const SDL_Keycode key = event.key.keysym.sym;
    const Uint16 mod = event.key.keysym.mod;
    switch (key) {
    case SDLK_SPACE:
        return {KeyAction::PauseResume, 0};
    case SDLK_s:
        return {KeyAction::Speed, 0};
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return {KeyAction::Back, 0};
    case SDLK_F11:
        return {KeyAction::Fullscreen, 0};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return (mod & KMOD_ALT) ? KeyPress{KeyAction::Fullscreen, 0} : KeyPress{KeyAction::CallWave, 0};
    default:
        break;
    }
    // Digit keycodes are consecutive, so the 3 key gives item 2; the keypad range below works
    // alike.
    if (key >= SDLK_1 && key <= SDLK_5) return {KeyAction::Item, static_cast<int>(key - SDLK_1)};
    if (key >= SDLK_KP_1 && key <= SDLK_KP_5) return {KeyAction::Item, static_cast<int>(key - SDLK_KP_1)};
    return {};
}

bool pressButtonFor(KeyPress press) {
    UserInterfaceLayer* target = answeringLayer();
    if (!target) return false;
    // Under the pause dialog only the pause key does anything, and there it resumes.
    if (auto* pause = dynamic_cast<PauseDialogLayer*>(target))
        return press.action == KeyAction::PauseResume && pressMenuItem(resumeButtonOf(pause));
    // Any other dialog or screen fails this cast, which leaves hud null and the key without
    // effect.
    auto* level = dynamic_cast<GameLayer*>(target);
    InterfaceLayer* hud = level ? level->getHud() : nullptr;
    if (!hud || !hud->getEnable()) return false;
    switch (press.action) {
    case KeyAction::PauseResume:
        return pressMenuItem(hud->getPauseButton());
    case KeyAction::Speed:
        return pressMenuItem(hud->getShownSpeedButton());
    case KeyAction::Item:
        return pressItemButton(itemButtonAt(hud, press.item));
    case KeyAction::CallWave:
        return level->getWaveCallButton() && pressMenuItem(level->getWaveCallButton()->getButton());
    default:
        return false;
    }
}

bool DesktopKeys::handle(const SDL_Event& event) {
    KeyPress press = keyPressFor(event);
    // The observer hears the press even if no button then answers it.
    if (m_observer && press.action != KeyAction::None && press.action != KeyAction::Fullscreen)
        m_observer(press);
    switch (press.action) {
    case KeyAction::None:
        return false;
    case KeyAction::Back:
        m_application.applicationBackPressed();
        return true;
    case KeyAction::Fullscreen:
        // An empty std::function throws when called, hence the test; the key counts as handled
        // either way.
        if (m_toggleFullscreen) m_toggleFullscreen();
        return true;
    default:
        // The result is ignored: a key of the table is used up even when no button took it, so the
        // window loop does not offer it to DesktopInput.
        pressButtonFor(press);
        return true;
    }
}

} // namespace desktop
