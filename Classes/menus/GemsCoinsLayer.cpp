#include "menus/GemsCoinsLayer.h"

#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "progress/GlobalVariable.h"
#include "shell/LabelFit.h"

#include <string>

namespace {
const char* const kFont = "fonts/fontTallow40.fnt";

// The bar's wells are 108 × 36 points: a long balance shrinks to stay inside its well instead
// of running over the next icon, and every balance is no taller than the well. The font's
// line is taller than its digits, so the line may pass the well by a little.
void fitWell(engine::LabelBMFont* label) {
    fitLabel(label, 1, 100 * getRetinaRatio(), 46 * getRetinaRatio());
}

engine::LabelBMFont* makeLabel(engine::Sprite* bar, int value, engine::Point at) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(std::to_string(value), kFont);
    fitWell(label);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(at);
    label->setColor(engine::Color3B(255, 255, 0));
    bar->addChild(label, 1);
    return label;
}
} // namespace

GemsCoinsLayer::GemsCoinsLayer() : UserInterfaceLayer(0, 0) {
    const float r = getRetinaRatio();
    const engine::Size win = engine::Director::instance()->getWinSize();
    engine::Sprite* bar = createAnimationSprite("UI/menu/subPad_UpgradeScreenBottomBar.png");
    bar->setAnchorPoint(engine::Point(0.5f, 0));
    bar->setPosition(engine::Point(win.width / 2, 0));
    addChild(bar, 0);

    GlobalVariable* progress = GlobalVariable::instance();
    m_coins = progress->getPlayersCoins();
    m_gems = progress->getPlayersGems();
    // On the middle of each well (the wells stand 20 to 56 points over the bar's foot).
    m_coinsLabel = makeLabel(bar, m_coins, engine::Point(330 * r, 38 * r));
    m_gemsLabel = makeLabel(bar, m_gems, engine::Point(470 * r, 38 * r));
}

void GemsCoinsLayer::loops(float) {
    GlobalVariable* progress = GlobalVariable::instance();
    show(progress->getPlayersCoins(), progress->getPlayersGems());
}

void GemsCoinsLayer::show(int coins, int gems) {
    // The world selection asks every frame; a label is laid out again only when its number
    // has changed.
    if (coins != m_coins) {
        m_coins = coins;
        m_coinsLabel->setString(std::to_string(coins));
        fitWell(m_coinsLabel);
    }
    if (gems != m_gems) {
        m_gems = gems;
        m_gemsLabel->setString(std::to_string(gems));
        fitWell(m_gemsLabel);
    }
}
