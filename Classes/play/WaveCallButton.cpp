/*
 * Puts a picture button and a gold label under it on one layer. After construction the owner
 * drives it through showBonus, which changes the stored amount, the visibility and the text
 * together. A press goes straight to the target given to the constructor.
 */
#include "play/WaveCallButton.h"

#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "iFunction.h"
#include "shell/iMenuItem.h"

#include <string>

namespace {
enum { MENU_CALL = 0 };
}

WaveCallButton::WaveCallButton(engine::Point at, engine::Ref* target, engine::SEL_MenuHandler callback)
    : UserInterfaceLayer(0, 0) {
    m_button = createMenuItem("UI/game/buttonCallWave", callback, 0);
    if (!m_button) return;
    m_button->setTarget(target, callback);
    addMenuItem(m_button.get(), MENU_CALL, 1);
    getMenu(MENU_CALL, 1)->setPosition(at);
    const float r = getRetinaRatio();
    m_label = engine::LabelBMFont::create("", "fonts/fontTallow30.fnt");
    m_label->setScale(0.85f);
    m_label->setColor(engine::Color3B(255, 230, 90));
    m_label->setPosition(at + engine::Point(0, -m_button->getContentSize().height / 2 - 8 * r));
    addChild(m_label.get(), 1);
    setVisible(false);
}

WaveCallButton::~WaveCallButton() = default;

void WaveCallButton::showBonus(int coins) {
    // Every negative amount is stored as -1: -5 hides the layer and reads back as -1, while 0
    // still shows "+0".
    m_bonus = coins < 0 ? -1 : coins;
    setVisible(coins >= 0);
    if (m_label && coins >= 0) m_label->setString("+" + std::to_string(coins));
}

iMenuItem* WaveCallButton::getButton() const {
    return m_button.get();
}
