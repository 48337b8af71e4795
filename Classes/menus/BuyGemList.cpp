#include "menus/BuyGemList.h"

#include "data/GameProperty.h"
#include "data/PropertyList.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "menus/MessageBox.h"
#include "progress/GlobalVariable.h"
#include "shell/LabelFit.h"
#include "shell/iMenuItem.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

struct BuyGemListPrivate {
    std::vector<int> gems;  // received for package i
    std::vector<int> coins; // paid for package i
    std::vector<int> cash;  // the bar picture's number
    engine::Ref* target = nullptr;
    engine::SEL_MenuHandler callback = nullptr;
    // Never held: the host is the shop this list is part of. Only compared until it is found
    // among the list's ancestors.
    UserInterfaceLayer* host = nullptr;
    // Set while the host is being told, which reaches this list again through its content.
    bool tellingHost = false;
    std::vector<engine::RefPtr<engine::Sprite>> bars;
    std::vector<engine::RefPtr<iMenuItem>> buttons;
};

namespace {

// Our bars leave the text a strip between the skull picture and the button; a long price
// (five digits and "Coins") is narrowed to that strip rather than run over either.
engine::LabelBMFont* packageLabel(engine::Node* parent, const char* format, int value, const char* font,
                                  engine::Point at, float width, engine::Color3B colour) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, font);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(at);
    label->setColor(colour);
    fitLabel(label, 1, width);
    parent->addChild(label, 1);
    return label;
}

// A package that takes coins and gives no gems, or pays the player for taking gems, is a
// mistake in the data: its button stays off.
bool isFairPackage(int gems, int coins) {
    return gems > 0 && coins >= 0;
}

} // namespace

BuyGemList::BuyGemList(engine::Ref* target, engine::SEL_MenuHandler callback, UserInterfaceLayer* host)
    : UserInterfaceLayer(0, 0), m_private(std::make_unique<BuyGemListPrivate>()) {
    BuyGemListPrivate& p = *m_private;
    p.target = target;
    p.callback = callback;
    p.host = host;
    GameProperty* properties = GameProperty::instance();
    p.gems = readPropertyList(properties->getPropertyValue("exchangeGem"));
    p.coins = readPropertyList(properties->getPropertyValue("exchangeCoin"));
    p.cash = readPropertyList(properties->getPropertyValue("exchangeCash"));
    const size_t count = std::min({p.gems.size(), p.coins.size(), p.cash.size()});
    if (p.gems.size() != count || p.coins.size() != count || p.cash.size() != count)
        engine::log(engine::LogLevel::Warning, "menu",
                    "BuyGemList: exchange lists of %zu, %zu and %zu values, showing %zu packages",
                    p.gems.size(), p.coins.size(), p.cash.size(), count);

    const float r = getRetinaRatio();
    const auto onPrice = engine::menuSelector(&BuyGemList::onPricePress);
    for (size_t i = 0; i < count; ++i) {
        const int package = static_cast<int>(i);
        char name[48];
        std::snprintf(name, sizeof name, "UI/menu/barskull%d.png", p.cash[i]);
        engine::Sprite* bar = createAnimationSprite(name, false, -1);
        engine::Rect b;
        if (bar) {
            bar->setAnchorPoint(engine::Point(0, 0));
            const engine::Size size = bar->boundingBox().size;
            // Down in columns of three.
            const int column = package / 3, place = package % 3;
            bar->setPosition(
                engine::Point(static_cast<float>(static_cast<int>(column * (size.width + 30 * r))),
                              static_cast<float>(static_cast<int>(-place * (size.height + 16 * r)))));
            addChild(bar, 0);
            b = bar->boundingBox();
        }
        p.bars.emplace_back(bar);

        iMenuItem* button = createMenuItem("UI/menu/buttonPlus", onPrice, package);
        p.buttons.emplace_back(button);
        if (button) {
            button->setStatusEnable(isFairPackage(p.gems[i], p.coins[i]));
            addMenuItem(button, package, 1);
            getMenu(package, 1)->setPosition(engine::Point(b.origin.x + 352 * r, b.origin.y + 52 * r));
            button->setEnabled(getEnable());
        }
        const float textX = b.origin.x + 145 * r, textWidth = 155 * r;
        packageLabel(this, "+%d", p.gems[i], "fonts/fontTallow55.fnt",
                     engine::Point(textX, b.origin.y + 74 * r), textWidth, engine::Color3B(0, 255, 0));
        packageLabel(this, "%d Coins", p.coins[i], "fonts/fontTallow35.fnt",
                     engine::Point(textX, b.origin.y + 30 * r), textWidth, engine::Color3B(255, 255, 0));
    }
}

BuyGemList::~BuyGemList() = default;

int BuyGemList::getPackageCount() const {
    return static_cast<int>(m_private->bars.size());
}

engine::Sprite* BuyGemList::getBar(int package) const {
    return package >= 0 && package < getPackageCount() ? m_private->bars[package].get() : nullptr;
}

engine::MenuItem* BuyGemList::getButton(int package) const {
    return package >= 0 && package < getPackageCount() ? m_private->buttons[package].get() : nullptr;
}

int BuyGemList::getGems(int package) const {
    return package >= 0 && package < getPackageCount() ? m_private->gems[package] : 0;
}

int BuyGemList::getCoins(int package) const {
    return package >= 0 && package < getPackageCount() ? m_private->coins[package] : 0;
}

UserInterfaceLayer* BuyGemList::liveHost() const {
    if (!m_private->host) return nullptr;
    for (engine::Node* node = getParent(); node; node = node->getParent())
        if (node == m_private->host) return m_private->host;
    return nullptr;
}

void BuyGemList::onPricePress(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int package = button->getTag();
    if (package < 0 || package >= getPackageCount()) return;
    const int gems = m_private->gems[package], coins = m_private->coins[package];
    if (!isFairPackage(gems, coins)) return;
    GlobalVariable* store = GlobalVariable::instance();
    if (store->getPlayersCoins() < coins) {
        warn("Please check your coins before do this.");
        return;
    }
    // The balance stops at the largest number it can hold: an exchange past it would take
    // the coins and pay only part of the skulls.
    if (store->getPlayersGems() > INT_MAX - gems) {
        warn("You hold as many skulls as can be counted.");
        return;
    }
    engine::RefPtr<BuyGemList> self(this); // the call-back is the shop's
    store->addPlayerGems(gems);
    store->addPlayerCoins(-coins);
    store->save(); // both changes together, before the call-back
    if (m_private->target && m_private->callback) (m_private->target->*m_private->callback)(this);
}

void BuyGemList::warn(const char* message) {
    auto* box = new messageBoxLayer("Warning", message, MSG_BUTTON_OK, nullptr, nullptr);
    // On the shop when there is one: the box then stands where every dialog of the screen
    // stands. Its origin goes on the screen's origin, wherever its owner is.
    UserInterfaceLayer* owner = liveHost();
    if (!owner) owner = this;
    engine::Node* screen = owner;
    while (screen->getParent() && !dynamic_cast<engine::Scene*>(screen->getParent()))
        screen = screen->getParent();
    box->setPosition(owner->convertToNodeSpace(screen->convertToWorldSpace(engine::Point(0, 0))));
    // Above everything the owner has (the shop's tabs, bar and note), so all of it is dimmed.
    int z = 0;
    for (engine::Node* child : owner->getChildren()) z = std::max(z, child->getZOrder() + 1);
    owner->addChildAsModal(box, z, 0);
}

void BuyGemList::setEnable(bool enable) {
    UserInterfaceLayer::setEnable(enable);
    UserInterfaceLayer* host = liveHost();
    if (!host || m_private->tellingHost) return;
    m_private->tellingHost = true;
    host->setEnable(enable);
    m_private->tellingHost = false;
}
