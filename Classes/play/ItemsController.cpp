// The HUD's row of usable items: the buttons and their counts, what a press does, and the
// item timers (the heal's short lock, the firework and its bursts).
#include "play/ItemsController.h"

#include "battlefield/ObjectManager.h"
#include "data/GameProperty.h"
#include "data/WorldLevelRecords.h"
#include "engine/particles/ParticleFire.h"
#include "engine/particles/ParticleFlower.h"
#include "engine/platform/Director.h"
#include "engine/scene/TextureCache.h"
#include "iFunction.h"
#include "iRandom.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "play/FieldLayout.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayer.h"
#include "play/ItemCountBadge.h"
#include "play/LevelTags.h"
#include "progress/GlobalVariable.h"
#include "shell/ButtonItemLayer.h"
#include "shell/ShopDoor.h"
#include "shell/iMenuItem.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
const char* const kItemStems[ITEM_COUNT] = {"UI/game/itemHeal", "UI/game/itemNapalm", "UI/game/itemFirework",
                                            "UI/game/itemConstructor", "UI/game/itemEngineer"};
const char* const FireworkFileName[4] = {"Estarblue", "Estargreen", "Estarred", "Estaryellow"};
// The heal locks the other buttons this long, so a double tap does not spend two.
constexpr float kHealLock = 0.6f;

// A particle draws its whole texture: it needs the picture's own file, never the package
// page the picture was packed into (which drew a sheet of every effect a quarter of the
// screen wide).
engine::Texture2D* textureOf(const char* file) {
    return engine::TextureCache::instance()->addImage(file);
}

void createHealParticle(const char* texture, engine::Point point, float spread, float scale,
                        engine::Node* parent, int z, float duration) {
    engine::ParticleFire* fire = engine::ParticleFire::create();
    parent->addChild(fire, z);
    engine::Texture2D* picture = textureOf(texture);
    if (picture) fire->setTexture(picture);
    const float s = picture ? picture->getContentSize().height : 0;
    const engine::Color4F green(0, 1, 0, 1), none(0, 0, 0, 0);
    fire->setStartColor(green);
    fire->setEndColor(green);
    fire->setStartColorVar(none);
    fire->setEndColorVar(none);
    fire->setStartSize(s * scale);
    fire->setEndSize(s * scale);
    fire->setStartSizeVar(0);
    fire->setEndSizeVar(0);
    fire->setBlendAdditive(false);
    fire->setTotalParticles(20);
    fire->setLife(duration);
    fire->setLifeVar(0);
    fire->setDuration(duration);
    // Sparks rising from the heart they refill, no farther than its own size.
    fire->setPosVar(engine::Point(spread, spread / 2));
    fire->setSpeed(spread * 1.5f);
    fire->setSpeedVar(spread / 2);
    fire->setAutoRemoveOnFinish(true);
    fire->setPosition(point);
}

void createFireworkParticle(const char* texture, engine::Point point, float scale, engine::Node* parent,
                            int z, float duration) {
    engine::ParticleFlower* flower = engine::ParticleFlower::create();
    engine::Texture2D* initial = flower->getTexture();
    const float s = initial ? initial->getContentSize().height : 0;
    if (engine::Texture2D* picture = textureOf(texture)) flower->setTexture(picture);
    parent->addChild(flower, z);
    flower->setLife(duration / 5);
    flower->setDuration(duration / 5);
    flower->setSpeed(100 * getRetinaRatio());
    flower->setSpeedVar(0);
    flower->setEmissionRate(10000);
    flower->setStartSize(s * scale * 0.5f);
    flower->setEndSize(s * scale);
    flower->setTotalParticles(30);
    flower->setBlendAdditive(false);
    const engine::Color4F white(1, 1, 1, 1), none(0, 0, 0, 0);
    flower->setStartColor(white);
    flower->setEndColor(white);
    flower->setStartColorVar(none);
    flower->setEndColorVar(none);
    flower->setStartSpinVar(360);
    flower->setEndSpinVar(30);
    flower->setAutoRemoveOnFinish(true);
    flower->setPosition(point);
}

// The button shows its normal picture when enabled and its disabled one otherwise.
void setEnableMenuItemToggle(bool enable, ButtonItemLayer* button) {
    if (!button) return;
    button->setEnable(enable);
    button->setSelectedIndex(enable ? 0 : 2);
}

// The count label of a button, which also starts the button disabled when the stock is empty.
engine::LabelBMFont* createLabelItemCount(int count, ButtonItemLayer* button) {
    engine::LabelBMFont* label =
        addItemCountBadge(button, engine::Point(), button->boundingBox().size, count);
    setEnableMenuItemToggle(count > 0, button);
    return label;
}

int itemCount(int item) {
    GlobalVariable* store = GlobalVariable::instance();
    switch (item) {
    case ITEM_HEAL:
        return store->getItemHealCount();
    case ITEM_NAPALM:
        return store->getItemNapalmCount();
    case ITEM_FIREWORK:
        return store->getItemFireworkCount();
    case ITEM_CONSTRUCTOR:
        return store->getItemConstuctorCount();
    case ITEM_ENGINEER:
        return store->getItemEngineerCount();
    default:
        return 0;
    }
}

} // namespace

ItemsController::ItemsController(InterfaceLayer& hud, SLevelData* level, GameLayer* owner, iMenuItem* pause,
                                 engine::Node* heart)
    : m_hud(hud), m_owner(owner), m_level(level), m_pause(pause), m_heart(heart) {}

ItemsController::~ItemsController() = default;

// --- the row ---------------------------------------------------------------------------------

void ItemsController::buildRow(const FieldLayout& layout) {
    if (!m_level) return;
    const float r = getRetinaRatio();
    const float step = std::round(kHudColumn * r - 4 * r);
    int k = 0;
    for (int item = ITEM_COUNT - 1; item >= 0; --item) {
        if (!m_level->items[item]) continue;
        auto* button = new ButtonItemLayer(kItemStems[item], this,
                                           engine::menuSelector(&ItemsController::onUseableItemPress), false);
        button->setTag(item);
        button->setPosition(
            engine::Point(layout.rightX, std::round(44 * r) + step * static_cast<float>(k + 1)));
        m_hud.addChild(button, 2, item);
        m_buttons[static_cast<size_t>(item)] = button;
        m_countLabels[static_cast<size_t>(item)] = createLabelItemCount(itemCount(item), button);
        engine::Sprite* plus = addItemPlusIcon(button, engine::Point(), button->boundingBox().size);
        plus->setVisible(itemCount(item) == 0);
        m_plusIcons[static_cast<size_t>(item)] = plus;
        ++k;
    }
}

void ItemsController::refreshCountLabel(int item) {
    showItemCount(m_countLabels[static_cast<size_t>(item)].get(), itemCount(item));
    if (auto& plus = m_plusIcons[static_cast<size_t>(item)]) plus->setVisible(itemCount(item) == 0);
}

bool ItemsController::itemModeRunning() const {
    return m_activeItem != ITEM_HEAL || m_itemTimer > 0;
}

bool ItemsController::dialogOpen() const {
    return m_owner && m_owner->getModalCount() > 0;
}

void ItemsController::cheackEnableAllItems() {
    for (int item = 0; item < ITEM_COUNT; ++item) refreshCountLabel(item);
    // A dialog, a running mode or the heal's lock keeps the row off; each of them calls back
    // here when it ends.
    if (!m_hud.getEnable() || dialogOpen() || itemModeRunning()) return;
    for (auto& button : m_buttons)
        if (button && button->isVisible()) setEnableMenuItemToggle(true, button.get());
}

void ItemsController::setVisibleAllItems(bool visible) {
    for (auto& button : m_buttons) {
        if (!button) continue;
        button->setVisible(visible);
        // A hidden button still hears touches: it must not act while it cannot be seen.
        if (!visible) button->setEnable(false);
    }
}

void ItemsController::setEnable(bool enable) {
    if (enable) {
        resumeFireworkSound();
        cheackEnableAllItems();
    } else {
        // A dialog over a napalm drag: the finger lifted under it must not drop the napalm.
        cancelNapalmDrag();
        for (auto& button : m_buttons) setEnableMenuItemToggle(false, button.get());
    }
}

void ItemsController::onShopClosed(engine::Ref*) {
    // What was bought shows on the buttons at once; the level enables the row again as the
    // shop leaves.
    for (int item = 0; item < ITEM_COUNT; ++item) refreshCountLabel(item);
}

void ItemsController::resumeFireworkSound() {
    // A pause dialog silences every effect (the background pauses even during a firework):
    // the sky that goes on bursting afterwards must be heard again.
    if (m_activeItem != ITEM_FIREWORK || m_itemTimer <= 0) return;
    ButtonItemLayer* owner = m_buttons[ITEM_FIREWORK].get();
    soundFxService* sounds = soundFxService::instance();
    if (owner && !sounds->isLooping(owner)) sounds->playLooping("sound/sfx/firework.mp3", owner);
}

void ItemsController::loops(float dt) {
    stepItemTimers(dt);
    for (int item = 0; item < ITEM_COUNT; ++item)
        if (auto& plus = m_plusIcons[static_cast<size_t>(item)]) plus->setVisible(itemCount(item) == 0);
}

// --- using an item ---------------------------------------------------------------------------

void ItemsController::onUseableItemPress(engine::Ref* sender) {
    auto* button = dynamic_cast<ButtonItemLayer*>(sender);
    if (!button) return;
    // The buttons are off in these cases; a press that slips through still does nothing.
    if (!m_hud.getEnable() || dialogOpen() || itemModeRunning()) return;
    const int t = button->getTag();
    if (t < 0 || t >= ITEM_COUNT) return;
    if (itemCount(t) <= 0) {
        // None left: the item shop opens over the level, which holds play until it closes.
        if (m_owner)
            m_owner->addChildAsModal(createShopLayer(SHOP_TAB_BUY_ITEMS, false, this,
                                                     engine::menuSelector(&ItemsController::onShopClosed)),
                                     Z_DIALOG, TAG_LEVEL_BUTTON_DIALOG);
        soundFxService::instance()->playOnce("sound/sfx/click.mp3");
        return;
    }
    for (auto& other : m_buttons)
        if (other && other.get() != button) setEnableMenuItemToggle(false, other.get());
    button->setEnable(false);
    switch (t) {
    case ITEM_HEAL:
        useHeal(button);
        break;
    case ITEM_NAPALM:
        // The stock is taken when the napalm lands.
        startTargetMode(ITEM_NAPALM, button, "UI/game/itemNapalmPress__000.png");
        m_napalmFinger = button->touchId();
        break;
    case ITEM_FIREWORK:
        useFirework(button);
        break;
    case ITEM_CONSTRUCTOR:
        startTargetMode(ITEM_CONSTRUCTOR, button, "UI/game/itemConstructorPress__000.png");
        break;
    case ITEM_ENGINEER:
        startTargetMode(ITEM_ENGINEER, button, "UI/game/itemEngineerPress__000.png");
        break;
    default:
        break;
    }
    GlobalVariable::instance()->save();
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void ItemsController::useHeal(ButtonItemLayer* button) {
    m_hud.addHP(std::atoi(GameProperty::instance()->getPropertyValue("itemHealPoint").c_str()));
    GlobalVariable::instance()->addHealItemCount(-1);
    showItemCount(m_countLabels[ITEM_HEAL].get(), GlobalVariable::instance()->getItemHealCount());
    m_itemTimer = kHealLock;
    m_activeItem = ITEM_HEAL;
    const float spread = m_heart ? m_heart->getContentSize().width / 2 : 20 * getRetinaRatio();
    createHealParticle("effects/healEffect.png", m_heart ? m_heart->getPosition() : button->getPosition(),
                       spread, 0.6f, &m_hud, 3, kHealLock);
}

void ItemsController::useFirework(ButtonItemLayer* button) {
    GlobalVariable::instance()->addFireworkItemCount(-1);
    showItemCount(m_countLabels[ITEM_FIREWORK].get(), GlobalVariable::instance()->getItemFireworkCount());
    m_itemTimer =
        std::strtof(GameProperty::instance()->getPropertyValue("fireworkActiveTime").c_str(), nullptr);
    m_activeItem = ITEM_FIREWORK;
    // Pausing would leave the sky bursting over the dialog.
    if (m_pause) {
        m_pause->setStatusEnable(false);
        m_pause->setEnabled(false);
    }
    soundFxService::instance()->playLooping("sound/sfx/firework.mp3", button);
    if (m_itemTimer <= 0) endItemMode();
}

void ItemsController::startTargetMode(EUsableItemType item, ButtonItemLayer* button,
                                      const char* pressPicture) {
    m_activeItem = item;
    m_napalmDragging = false;
    m_pressSprite = createAnimationSprite(pressPicture);
    m_pressSprite->setPosition(button->getPosition());
    m_hud.addChild(m_pressSprite.get(), 3);
    setVisibleAllItems(false);
    if (item == ITEM_NAPALM) return;
    if (m_owner) m_owner->setGameWaiting();
    // The touch that pressed the button is not a choice on the map: the next one is.
    if (item == ITEM_CONSTRUCTOR) m_constructorArmed = 1;
    if (item == ITEM_ENGINEER) m_engineerStep = 1;
    markTargets(item);
}

// --- the timers ------------------------------------------------------------------------------

void ItemsController::stepItemTimers(float dt) {
    // Items work only while the HUD does: under a dialog the lock and the firework wait.
    if (!m_hud.getEnable() || m_itemTimer <= 0) return;
    m_itemTimer -= dt;
    if (m_activeItem == ITEM_FIREWORK) {
        m_burstTimer -= dt;
        if (m_burstTimer <= 0) burstFirework();
    }
    if (m_itemTimer <= 0) endItemMode();
}

void ItemsController::burstFirework() {
    iRandom* random = iRandom::instance();
    m_burstTimer = static_cast<float>(random->irand(50, 200)) / 1000.0f;
    ObjectManager::instance()->setAllEnemySlow();
    const engine::Size win = engine::Director::instance()->getWinSize();
    const engine::Point at(static_cast<float>(random->irand(static_cast<int>(win.width / 5),
                                                            static_cast<int>(win.width * 4 / 5))),
                           static_cast<float>(random->irand(static_cast<int>(win.height / 5),
                                                            static_cast<int>(win.height * 4 / 5))));
    char file[64];
    std::snprintf(file, sizeof file, "effects/%s.png", FireworkFileName[random->irand(0, 4)]);
    createFireworkParticle(file, at, 1, &m_hud, 3, m_itemTimer);
}

void ItemsController::endItemMode() {
    m_itemTimer = 0;
    if (m_activeItem == ITEM_FIREWORK) {
        if (m_pause) {
            m_pause->setStatusEnable(true);
            m_pause->setEnabled(m_hud.getEnable());
        }
        soundFxService::instance()->stopLooping(m_buttons[ITEM_FIREWORK].get());
    }
    m_activeItem = ITEM_HEAL;
    cheackEnableAllItems();
}

// --- for the tests and the bot ---------------------------------------------------------------

EUsableItemType ItemsController::getActiveItem() const {
    return m_activeItem;
}
float ItemsController::getItemTimer() const {
    return m_itemTimer;
}
float ItemsController::getBurstTimer() const {
    return m_burstTimer;
}
int ItemsController::getEngineerStep() const {
    return m_engineerStep;
}
ButtonItemLayer* ItemsController::getItemButton(EUsableItemType item) const {
    return item >= 0 && item < ITEM_COUNT ? m_buttons[static_cast<size_t>(item)].get() : nullptr;
}
engine::Node* ItemsController::getPlusIcon(EUsableItemType item) const {
    return item >= 0 && item < ITEM_COUNT ? m_plusIcons[static_cast<size_t>(item)].get() : nullptr;
}
engine::LabelBMFont* ItemsController::getCountLabel(EUsableItemType item) const {
    return item >= 0 && item < ITEM_COUNT ? m_countLabels[static_cast<size_t>(item)].get() : nullptr;
}
size_t ItemsController::getMarkerCount() const {
    return m_markers.size();
}
