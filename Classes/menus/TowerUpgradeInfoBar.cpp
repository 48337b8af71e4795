#include "menus/TowerUpgradeInfoBar.h"

#include "data/GameProperty.h"
#include "data/InformationCenter.h"
#include "data/TowerCenter.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/LabelBMFont.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "menus/ShopItemRows.h"
#include "menus/ShopLayer.h"
#include "menus/TowerUpgradeColumn.h"
#include "menus/TowerUpgradeLayer.h"
#include "progress/GlobalVariable.h"
#include "shell/LabelFit.h"
#include "shell/iMenuItem.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {
const char* const kFont = "fonts/Font_Yellow_45.fnt";
const engine::Color3B kYellow(255, 255, 0);
enum { MENU_PLUS = 0 };

// The attribute has the compiler check the values, from parameter 2 on, against the pattern in
// parameter 1. It needs this separate declaration because GCC refuses it in this place on a
// definition.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
// Text past 255 characters is cut off: vsnprintf keeps the last of the 256 bytes for the
// terminator.
std::string format(const char* pattern, ...) {
    char text[256];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

// The bar's smallest text: 1.9 mm on a 6.5-inch phone (docs/layout.md).
constexpr float kSmallText = 0.86f;

// The anchor decides which point of the text lands on `at`: (0, 0.5) is the middle of its left
// edge, (0, 1) its top left corner, so a longer text grows to the right.
engine::LabelBMFont* addLabel(engine::Node* parent, const std::string& text, float scale,
                              engine::Point anchor, engine::Point at) {
    engine::LabelBMFont* label = engine::LabelBMFont::create(text, kFont);
    label->setScale(scale);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 1);
    return label;
}

// The aura line's name and percentage: the percentage is the game property the aura uses.
void auraText(const STowerData& tower, std::string& name, std::string& percent) {
    // Stays null for a radius below 1 or a kind the switch does not name; the line then reads
    // "Aura None 0%".
    const char* property = nullptr;
    name = "None";
    // Without a radius the tower has no aura in play, whatever its kind says.
    if (tower.bufRadius >= 1) switch (tower.bufType) {
        case BUFF_SPEED:
            name = "Speed", property = "percentAuraSpeed";
            break;
        case BUFF_RANGE:
            name = "Range", property = "percentAuraRange";
            break;
        case BUFF_DAMAGE:
            name = "Damage", property = "percentAuraDamage";
            break;
        default:
            break;
        }
    percent = property ? GameProperty::instance()->getPropertyValue(property) : "0";
    // A property that comes back empty reads as 0 too, so the line never shows a bare percent
    // sign.
    if (percent.empty()) percent = "0";
}
} // namespace

struct TowerUpgradeInfoBarPrivate {
    ETowerType kind = TOWER_ARROW;
    int level = 0;
    int selectedIndex = 0;
    // Not held: the tab holds the bar; it is told of a purchase only while it does.
    TowerUpgradeLayer* tab = nullptr;
    engine::RefPtr<iMenuItem> plus;
    engine::RefPtr<engine::Sprite> weapon;
    engine::RefPtr<engine::Sprite> shooterIcon;
    engine::RefPtr<engine::LabelBMFont> title;
    engine::RefPtr<engine::LabelBMFont> description;
    engine::RefPtr<engine::LabelBMFont> price;
    // Kinds count from TOWER_ARROW, while the catalogue, the prices and the unlock flags count
    // from 0.
    int kindIndex() const { return kind - TOWER_ARROW; }
};

TowerUpgradeInfoBar::TowerUpgradeInfoBar(ETowerType kind, int levelIndex, int selectedIndex,
                                         TowerUpgradeLayer* tab)
    : UserInterfaceLayer(0, 0), m_private(std::make_unique<TowerUpgradeInfoBarPrivate>()) {
    m_private->tab = tab;
    m_private->kind = kind;
    m_private->level = levelIndex;
    m_private->selectedIndex = selectedIndex;
    build();
}

// Defined here because unique_ptr needs the complete private struct to delete it.
TowerUpgradeInfoBar::~TowerUpgradeInfoBar() = default;

namespace {

// The tower's name and story on the bar's left panel.
void addStory(TowerUpgradeInfoBarPrivate& d, engine::Sprite* bar, const STowerData& tower, float r) {
    SInformationData* info = InformationCenter::instance()->getInformation("towerBar", tower.name);
    if (!info) {
        engine::log(engine::LogLevel::Warning, "menu", "TowerUpgradeInfoBar: no \"towerBar\" text for %s",
                    tower.name.c_str());
        return;
    }
    // The texts are data: a long one shrinks to stay on the bar's left panel.
    const float panelWidth = bar->getContentSize().width / 2 - 32 * r;
    d.title = addLabel(bar, info->title, 0.9f, engine::Point(0, 0.5f), engine::Point(16 * r, 98 * r));
    d.title->setColor(kYellow);
    fitLabel(d.title.get(), d.title->getScale(), panelWidth, 30 * r);
    d.description = addLabel(bar, wordWrap(info->message, 38), kSmallText, engine::Point(0, 1),
                             engine::Point(16 * r, 86 * r));
    fitLabel(d.description.get(), d.description->getScale(), panelWidth, 76 * r);
}

// The weapon and its numbers. Returns where the weapon stands: the shooter and the numbers line
// up on it.
engine::Rect addWeapon(TowerUpgradeInfoBarPrivate& d, engine::Sprite* bar, const STowerData& tower,
                       engine::Color3B tint, float r) {
    const engine::Size B = bar->getContentSize();
    const SBulletData* weapon = tower.bulletData;
    if (!weapon) {
        engine::log(engine::LogLevel::Warning, "menu", "TowerUpgradeInfoBar: %s has no weapon",
                    tower.name.c_str());
        return engine::Rect(B.width / 2, B.height - 10 * r, 0, 0);
    }
    // A weapon that hits as it fires has no projectile of its own to show.
    const std::string picture = weapon->file.empty() ? "towers/bulletGunDummy.png" : "towers/" + weapon->file;
    d.weapon = createAnimationSprite(picture);
    d.weapon->setRotation(90);
    const engine::Size p = d.weapon->boundingBox().size;
    d.weapon->setPosition(engine::Point(B.width / 2 + p.width / 2, B.height - p.height / 2 - 10 * r));
    d.weapon->setColor(tint);
    bar->addChild(d.weapon.get(), 1);
    const engine::Rect at = d.weapon->boundingBox();
    // The catalogue holds distances in window points (design points × r, truncated); the
    // player reads the design points, the same on every screen.
    const auto design = [r](int points) { return static_cast<int>(std::ceil(points / r - 1e-3f)); };
    addLabel(bar,
             format("Damage %d Radius %d\nSpeed %d", weapon->atk, design(weapon->aoeRadius),
                    design(weapon->speed)),
             kSmallText, engine::Point(0, 1), engine::Point(at.getMaxX() + 10 * r, 100 * r));
    return at;
}

// The shooters, the reload time and the aura under the weapon.
void addShooterLine(TowerUpgradeInfoBarPrivate& d, engine::Sprite* bar, const STowerData& tower,
                    const engine::Rect& weaponAt, engine::Color3B tint, float r) {
    float right = weaponAt.getMinX(); // the right end of the shooter line so far
    if (!tower.shooters.empty() && tower.shooters.front()) {
        d.shooterIcon = createAnimationSprite("UI/menu/shooterIcon/" + tower.shooters.front()->name + ".png");
        d.shooterIcon->setAnchorPoint(engine::Point(0, 0));
        d.shooterIcon->setPosition(engine::Point(weaponAt.getMinX(), 10 * r));
        d.shooterIcon->setColor(tint);
        bar->addChild(d.shooterIcon.get(), 1);
        engine::LabelBMFont* count = addLabel(
            bar, format("x %d", static_cast<int>(tower.shooters.size())), kSmallText, engine::Point(0, 0),
            engine::Point(d.shooterIcon->boundingBox().getMaxX() + 10 * r, 10 * r));
        right = count->boundingBox().getMaxX();
    } else {
        engine::log(engine::LogLevel::Warning, "menu", "TowerUpgradeInfoBar: %s has no shooter",
                    tower.name.c_str());
    }
    addLabel(bar, format("Reload %0.1f Sec.", static_cast<double>(tower.tReload)), kSmallText,
             engine::Point(0, 0), engine::Point(right + 20 * r, 33 * r));
    std::string auraName, auraPercent;
    auraText(tower, auraName, auraPercent);
    addLabel(bar, format("Aura %s %s%%", auraName.c_str(), auraPercent.c_str()), kSmallText,
             engine::Point(0, 0), engine::Point(right + 20 * r, 8 * r));
}

} // namespace

void TowerUpgradeInfoBar::build() {
    TowerUpgradeInfoBarPrivate& d = *m_private;
    const float r = getRetinaRatio();
    engine::Sprite* bar = createAnimationSprite("UI/menu/towerupgradeInfobar.png");
    bar->setAnchorPoint(engine::Point(0.5f, 0));
    addChild(bar, 0);

    const int kindIndex = d.kindIndex();
    STowerData* tower = kindIndex >= 0 && kindIndex < kTowerKinds && d.level >= 0 && d.level < kTowerLevels
                            ? TowerCenter::instance()->getTowerData(kindIndex, d.level)
                            : nullptr;
    if (!tower) {
        engine::log(engine::LogLevel::Warning, "menu",
                    "TowerUpgradeInfoBar: no tower level %d of kind %d to show", d.level + 1, d.kind);
        return;
    }
    addStory(d, bar, *tower, r);
    const engine::Color3B tint =
        d.selectedIndex == 0 ? engine::Color3B(255, 255, 255) : engine::Color3B(0, 0, 0);
    addShooterLine(d, bar, *tower, addWeapon(d, bar, *tower, tint, r), tint, r);
    addPlusButton(bar->getContentSize().width);
}

// The button that buys this level, and its price in skulls while it is locked.
void TowerUpgradeInfoBar::addPlusButton(float barWidth) {
    TowerUpgradeInfoBarPrivate& d = *m_private;
    const float r = getRetinaRatio();
    const int kindIndex = d.kindIndex();
    const int tag = kindIndex * 1000 + d.level;
    d.plus =
        createMenuItem("UI/menu/smallPlus", engine::menuSelector(&TowerUpgradeInfoBar::onPlusePress), tag);
    if (!d.plus) return;
    addMenuItem(d.plus.get(), MENU_PLUS, 1);
    const engine::Size q = d.plus->getContentSize();
    engine::Menu* menu = getMenu(MENU_PLUS, 1);
    menu->setPosition(engine::Point(barWidth / 2 - q.width / 2, q.height / 2));

    GlobalVariable* store = GlobalVariable::instance();
    const int price = GameProperty::instance()->getUnlockTowerGemValue(kindIndex, d.level);
    // Short of skulls looks as short of coins does on the item tab: a red price, a grey button.
    // The tab builds a new bar after every purchase, so the look follows the balance.
    const bool affordable = store->getPlayersGems() >= price;
    if (!store->isTowerUnlocked(d.level, kindIndex)) {
        engine::Sprite* skull = createAnimationSprite("UI/menu/skullsmall.png");
        skull->setPosition(engine::Point(menu->getPositionX() - 84 * r, 26 * r));
        addChild(skull, 1);
        d.price = addLabel(this, format("%d", price), 0.9f, engine::Point(0, 0.5f),
                           engine::Point(skull->getPositionX() + 30 * r, 26 * r));
        d.price->setColor(shopPriceColour(affordable));
    }
    // The status flag keeps the button off when the shop enables everything again.
    const bool forSale = isTowerLevelBuyable(kindIndex, d.level) && affordable;
    d.plus->setStatusEnable(forSale);
    d.plus->setEnabled(forSale);
}

void TowerUpgradeInfoBar::onPlusePress(engine::Ref*) {
    TowerUpgradeInfoBarPrivate& d = *m_private;
    // The tab replaces this bar after a purchase, and the shop replaces the whole tab on its way
    // to the gem tab: either lets go of the bar while it is still answering its own button, so
    // it stays alive to the end of the frame.
    retain();
    autorelease();
    const int kindIndex = d.kindIndex(), level = d.level;
    engine::RefPtr<TowerUpgradeLayer> tab(d.tab && getParent() == d.tab ? d.tab : nullptr);
    engine::RefPtr<ShopLayer> shop(ShopLayer::findShop(this));
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");

    // Checked again here: the button's look may be older than the progress store.
    GlobalVariable* store = GlobalVariable::instance();
    if (!isTowerLevelBuyable(kindIndex, level) || !TowerCenter::instance()->getTowerData(kindIndex, level)) {
        engine::log(engine::LogLevel::Warning, "menu",
                    "TowerUpgradeInfoBar: tower level %d of kind %d is not for sale", level + 1, d.kind);
        return;
    }
    const int price = GameProperty::instance()->getUnlockTowerGemValue(kindIndex, level);
    if (price < 0) {
        engine::log(engine::LogLevel::Warning, "menu",
                    "TowerUpgradeInfoBar: tower level %d of kind %d has price %d", level + 1, d.kind, price);
        return;
    }
    if (store->getPlayersGems() < price) {
        if (shop) shop->openTab(SHOP_TAB_BUY_SKULLS, "Not enough skulls for this tower level");
        return;
    }
    store->addPlayerGems(-price);
    store->setTowerUnlocked(level, kindIndex, true);
    store->save();
    if (tab) tab->refresh(kindIndex, level, TOWER_LEVEL_OWNED);
    if (shop) shop->loops(0);
}

// The look the bar was opened with; it does not follow later changes in the store.
int TowerUpgradeInfoBar::getSelectedIndex() const {
    return m_private->selectedIndex;
}

iMenuItem* TowerUpgradeInfoBar::getPlusButton() const {
    return m_private->plus.get();
}

engine::Sprite* TowerUpgradeInfoBar::getWeaponPicture() const {
    return m_private->weapon.get();
}

engine::Sprite* TowerUpgradeInfoBar::getShooterIcon() const {
    return m_private->shooterIcon.get();
}

engine::LabelBMFont* TowerUpgradeInfoBar::getTitle() const {
    return m_private->title.get();
}

engine::LabelBMFont* TowerUpgradeInfoBar::getDescription() const {
    return m_private->description.get();
}

// Null for an owned level, for an empty bar and when the plus button could not be made.
engine::LabelBMFont* TowerUpgradeInfoBar::getPriceLabel() const {
    return m_private->price.get();
}
