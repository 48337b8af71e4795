// The HUD's row of usable items: the buttons and their counts, what a press does, and the
// item timers (the heal's short lock, the firework and its bursts).
#include "battlefield/ObjectManager.h"
#include "battlefield/TileMapLayer.h"
#include "data/GameProperty.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleFire.h"
#include "engine/particles/ParticleFlower.h"
#include "engine/platform/Director.h"
#include "engine/scene/TextureCache.h"
#include "iFunction.h"
#include "iRandom.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayerPrivate.h"
#include "play/ItemCountBadge.h"
#include "play/LevelTags.h"
#include "progress/GlobalVariable.h"
#include "shell/ShopDoor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// The array is indexed by item number, so its order must follow EUsableItemType. buildItemRow()
// hands the stem to the button.
const char* const kItemStems[ITEM_COUNT] = {"UI/game/itemHeal", "UI/game/itemNapalm", "UI/game/itemFirework",
                                            "UI/game/itemConstructor", "UI/game/itemEngineer"};
// These are bare names: stepItemTimers() adds the folder and the extension, so index 2 gives
// "effects/Estarred.png".
const char* const FireworkFileName[4] = {"Estarblue", "Estargreen", "Estarred", "Estaryellow"};
// The heal locks the other buttons this long, so a double tap does not spend two.
constexpr float kHealLock = 0.6f;

// A particle draws its whole texture: it needs the picture's own file, never the package
// page the picture was packed into (which drew a sheet of every effect a quarter of the
// screen wide).
engine::Texture2D* textureOf(const char* file) {
    return engine::TextureCache::instance()->addImage(file);
}

// Emits small green copies of the picture for `duration` seconds. Each spark also lives for
// `duration`, so the last ones fade out of the effect about twice that time after the start: with
// 0.6 s, at about 1.2 s.
void createHealParticle(const char* texture, engine::Point point, float spread, float scale,
                        engine::Node* parent, int z, float duration) {
    engine::ParticleFire* fire = engine::ParticleFire::create();
    parent->addChild(fire, z);
    engine::Texture2D* picture = textureOf(texture);
    if (picture) fire->setTexture(picture);
    // The size comes from the picture's height, so a picture that fails to load gives sparks of
    // size 0. A picture 40 high at scale 0.6 gives sparks of 24 from birth to death.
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
    // Speed follows the spread, so the rise stays in proportion to the heart. With a spread of 30
    // the speed is 45 give or take 15, and in a life of 0.6 s a spark covers 18 to 36.
    fire->setSpeed(spread * 1.5f);
    fire->setSpeedVar(spread / 2);
    fire->setAutoRemoveOnFinish(true);
    fire->setPosition(point);
}

// Throws one ring of 30 stars at `point`. The high emission rate releases them practically at once
// instead of over the emitter's whole duration.
void createFireworkParticle(const char* texture, engine::Point point, float scale, engine::Node* parent,
                            int z, float duration) {
    engine::ParticleFlower* flower = engine::ParticleFlower::create();
    // The size is read from the emitter's default texture, before the star picture replaces it.
    // Reading it after setTexture() would make the stars' size depend on the picture's file.
    engine::Texture2D* initial = flower->getTexture();
    const float s = initial ? initial->getContentSize().height : 0;
    if (engine::Texture2D* picture = textureOf(texture)) flower->setTexture(picture);
    parent->addChild(flower, z);
    // Life and emission are both a fifth of the time passed in. stepItemTimers() passes what is
    // left of the firework, so with 5 s left a burst lives 1 s and with 2 s left 0.4 s: the bursts
    // get shorter towards the end.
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

void showCount(engine::LabelBMFont* label, int count) {
    showItemCount(label, count);
}
} // namespace

// --- free helpers ----------------------------------------------------------------------------

void setEnableMenuItemToggle(bool enable, ButtonItemLayer* button) {
    // Null is allowed because the row has empty slots for items the level does not offer. The
    // touch state and the picture shown are changed together here; callers that use setEnable()
    // alone leave the picture as it was.
    if (!button) return;
    button->setEnable(enable);
    button->setSelectedIndex(enable ? 0 : 2);
}

engine::LabelBMFont* createLabelItemCount(int count, ButtonItemLayer* button) {
    // The badge is a child of the button, so its centre is given in the button's own space, where
    // the default point stands for the middle. The button starts switched off when the stock is 0.
    engine::LabelBMFont* label =
        addItemCountBadge(button, engine::Point(), button->boundingBox().size, count);
    setEnableMenuItemToggle(count > 0, button);
    return label;
}

// Reads the stock from GlobalVariable, so no copy is kept in the HUD that could fall behind. An
// unknown item number counts as an empty stock.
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

bool enoughItemCout(int item) {
    return itemCount(item) > 0;
}

// A negative `n` spends items. The count is read back from the store rather than computed, so the
// label shows what the store really holds; a null label is skipped by showItemCount().
void addConstructionCount(int n, engine::LabelBMFont* label) {
    GlobalVariable::instance()->addConstructorItemCount(n);
    showCount(label, GlobalVariable::instance()->getItemConstuctorCount());
}

void addHealItemCount(int n, engine::LabelBMFont* label) {
    GlobalVariable::instance()->addHealItemCount(n);
    showCount(label, GlobalVariable::instance()->getItemHealCount());
}

void addFireworkCount(int n, engine::LabelBMFont* label) {
    GlobalVariable::instance()->addFireworkItemCount(n);
    showCount(label, GlobalVariable::instance()->getItemFireworkCount());
}

// The sprite is taken off only if `layer` is its parent, but the reference is dropped either way.
// The reset comes last, as the held reference keeps the sprite alive during removeChild().
void removeSpriteAndSetNull(engine::RefPtr<engine::Sprite>& sprite, engine::Node* layer) {
    if (!sprite) return;
    if (layer && sprite->getParent() == layer) layer->removeChild(sprite.get(), false);
    sprite.reset();
}

// --- the row ---------------------------------------------------------------------------------

// Up the right column from the pause button, the highest item first, one finger apart.
void InterfaceLayer::buildItemRow(const FieldLayout& layout) {
    if (!d->level) return;
    const float r = getRetinaRatio();
    // Rounding the step keeps the buttons on whole points, whatever the screen ratio.
    const float step = std::round(kHudColumn * r - 4 * r);
    int k = 0;
    for (int item = ITEM_COUNT - 1; item >= 0; --item) {
        // Items the level does not offer leave null in all three arrays, which is why the loops
        // over them test each entry.
        if (!d->level->items[item]) continue;
        auto* button = new ButtonItemLayer(kItemStems[item], this,
                                           engine::menuSelector(&InterfaceLayer::onUseableItemPress), false);
        button->setTag(item);
        // `k` counts buttons placed, not item numbers, so a missing item leaves no gap. If just
        // items 4 and 1 are offered, item 4 stands one step above the base height and item 1 two
        // steps above it.
        button->setPosition(
            engine::Point(layout.rightX, std::round(44 * r) + step * static_cast<float>(k + 1)));
        // The item number serves as the child's tag here, and setTag() above gives the same number
        // to onUseableItemPress(), which uses it to tell the buttons apart.
        addChild(button, 2, item);
        d->itemButtons[static_cast<size_t>(item)] = button;
        d->countLabels[static_cast<size_t>(item)] = createLabelItemCount(itemCount(item), button);
        engine::Sprite* plus = addItemPlusIcon(button, engine::Point(), button->boundingBox().size);
        plus->setVisible(itemCount(item) == 0);
        d->plusIcons[static_cast<size_t>(item)] = plus;
        ++k;
    }
}

// Works for an item the level does not offer as well: showItemCount() ignores a null label, and
// the plus sign is tested first.
void InterfaceLayer::refreshCountLabel(int item) {
    showCount(d->countLabels[static_cast<size_t>(item)].get(), itemCount(item));
    if (auto& plus = d->plusIcons[static_cast<size_t>(item)]) plus->setVisible(itemCount(item) == 0);
}

bool InterfaceLayer::itemModeRunning() const {
    // ITEM_HEAL doubles as the idle value of activeItem, so the timer has to tell a running heal
    // from no mode at all. After a heal the pair is ITEM_HEAL with 0.6 and the answer is true;
    // once the timer reaches 0 it is false.
    return d->activeItem != ITEM_HEAL || d->itemTimer > 0;
}

void InterfaceLayer::cheackEnableAllItems() {
    for (int item = 0; item < ITEM_COUNT; ++item) refreshCountLabel(item);
    // A dialog, a running mode or the heal's lock keeps the row off; each of them calls back
    // here when it ends.
    if (!getEnable() || dialogOpen() || itemModeRunning()) return;
    // Buttons with an empty stock are switched on as well, because pressing one opens the shop.
    // Hidden ones are skipped and stay off.
    for (auto& button : d->itemButtons)
        if (button && button->isVisible()) setEnableMenuItemToggle(true, button.get());
}

// Showing the row does not switch it on again: the caller has to follow with
// cheackEnableAllItems(), once the mode that hid the row has been reset.
void InterfaceLayer::setVisibleAllItems(bool visible) {
    for (auto& button : d->itemButtons) {
        if (!button) continue;
        button->setVisible(visible);
        // A hidden button still hears touches: it must not act while it cannot be seen.
        if (!visible) button->setEnable(false);
    }
}

void InterfaceLayer::setEnable(bool enable) {
    // The base class comes first because cheackEnableAllItems() below asks getEnable() and would
    // return early on the old state.
    UserInterfaceLayer::setEnable(enable);
    if (enable) {
        resumeFireworkSound();
        cheackEnableAllItems();
    } else {
        // A dialog over a napalm drag: the finger lifted under it must not drop the napalm.
        cancelNapalmDrag();
        // Switching off comes after the drag is cancelled, since ending a drag shows the row again
        // and may touch its buttons.
        for (auto& button : d->itemButtons) setEnableMenuItemToggle(false, button.get());
    }
}

void InterfaceLayer::resumeFireworkSound() {
    // A pause dialog silences every effect (the background pauses even during a firework):
    // the sky that goes on bursting afterwards must be heard again.
    if (d->activeItem != ITEM_FIREWORK || d->itemTimer <= 0) return;
    ButtonItemLayer* owner = d->itemButtons[ITEM_FIREWORK].get();
    soundFxService* sounds = soundFxService::instance();
    // The loop is keyed by the firework button, the same key that useFirework() starts it with and
    // endItemMode() stops it with. The isLooping() test keeps a second loop from starting over one
    // that still plays.
    if (owner && !sounds->isLooping(owner)) sounds->playLooping("sound/sfx/firework.mp3", owner);
}

void InterfaceLayer::loops(float dt) {
    stepItemTimers(dt);
    // The stock lives in GlobalVariable and can change without refreshCountLabel() being called,
    // so the plus signs are read again on each step.
    for (int item = 0; item < ITEM_COUNT; ++item)
        if (auto& plus = d->plusIcons[static_cast<size_t>(item)]) plus->setVisible(itemCount(item) == 0);
}

// --- using an item ---------------------------------------------------------------------------

void InterfaceLayer::onUseableItemPress(engine::Ref* sender) {
    auto* button = dynamic_cast<ButtonItemLayer*>(sender);
    if (!button) return;
    // The buttons are off in these cases; a press that slips through still does nothing.
    if (!getEnable() || dialogOpen() || itemModeRunning()) return;
    // The tag was set in buildItemRow(). The range check keeps a foreign tag from being used as an
    // array index.
    const int t = button->getTag();
    if (t < 0 || t >= ITEM_COUNT) return;
    if (!enoughItemCout(t)) {
        // None left: the item shop opens over the level, which holds play until it closes.
        if (GameLayer* owner = game())
            owner->addChildAsModal(createShopLayer(SHOP_TAB_BUY_ITEMS, false, this,
                                                   engine::menuSelector(&InterfaceLayer::onShopClosed)),
                                   Z_DIALOG, TAG_LEVEL_BUTTON_DIALOG);
        soundFxService::instance()->playOnce("sound/sfx/click.mp3");
        return;
    }
    // The other buttons go off before the item acts, so a second finger cannot start another mode.
    // The pressed button is disabled too but keeps its current picture.
    for (auto& other : d->itemButtons)
        if (other && other.get() != button) setEnableMenuItemToggle(false, other.get());
    button->setEnable(false);
    switch (t) {
    case ITEM_HEAL:
        useHeal(button);
        break;
    case ITEM_NAPALM:
        // The stock is taken when the napalm lands.
        startTargetMode(ITEM_NAPALM, button, "UI/game/itemNapalmPress__000.png");
        // The finger that pressed the button owns the drag: moves and lifts of other fingers must
        // not steer or end it.
        d->napalmFinger = button->touchId();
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
    // Heal and firework have been taken from the stock by now, so the save keeps a used item from
    // returning. The constructor and the engineer are charged later, when their target is chosen.
    GlobalVariable::instance()->save();
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void InterfaceLayer::useHeal(ButtonItemLayer* button) {
    // atoi() gives 0 for text that does not start with a number.
    addHP(std::atoi(GameProperty::instance()->getPropertyValue("itemHealPoint").c_str()));
    addHealItemCount(-1, d->countLabels[ITEM_HEAL].get());
    // The timer and activeItem together form the lock: itemModeRunning() stays true until
    // stepItemTimers() has counted 0.6 s down and endItemMode() switches the row on again.
    d->itemTimer = kHealLock;
    d->activeItem = ITEM_HEAL;
    // Half the heart's width is the spread, so a heart 60 wide gives 30. Without a heart the
    // sparks rise from the button, with a spread of 20 scaled by the retina ratio.
    const float spread = d->heart ? d->heart->getContentSize().width / 2 : 20 * getRetinaRatio();
    createHealParticle("effects/healEffect.png", d->heart ? d->heart->getPosition() : button->getPosition(),
                       spread, 0.6f, this, 3, kHealLock);
}

void InterfaceLayer::useFirework(ButtonItemLayer* button) {
    addFireworkCount(-1, d->countLabels[ITEM_FIREWORK].get());
    // strtof() gives 0 for text that is not a number; that case is dealt with at the end of the
    // method.
    d->itemTimer =
        std::strtof(GameProperty::instance()->getPropertyValue("fireworkActiveTime").c_str(), nullptr);
    d->activeItem = ITEM_FIREWORK;
    // Pausing would leave the sky bursting over the dialog.
    if (d->pause) {
        d->pause->setStatusEnable(false);
        d->pause->setEnabled(false);
    }
    soundFxService::instance()->playLooping("sound/sfx/firework.mp3", button);
    // stepItemTimers() does nothing once the timer is at 0 or below, so with no active time it
    // would never end the mode. Ending it here gives the pause button back and stops the loop just
    // started.
    if (d->itemTimer <= 0) endItemMode();
}

// Enters the mode in which the next touches choose a target: the row is hidden and a picture of
// the pressed button takes its place. No stock is spent here, so giving up costs nothing.
void InterfaceLayer::startTargetMode(EUsableItemType item, ButtonItemLayer* button,
                                     const char* pressPicture) {
    d->activeItem = item;
    d->napalmDragging = false;
    d->pressSprite = createAnimationSprite(pressPicture);
    d->pressSprite->setPosition(button->getPosition());
    addChild(d->pressSprite.get(), 3);
    setVisibleAllItems(false);
    // The napalm is dragged while the battle goes on, so it neither holds the game nor marks
    // targets.
    if (item == ITEM_NAPALM) return;
    if (GameLayer* owner = game()) owner->setGameWaiting();
    // The touch that pressed the button is not a choice on the map: the next one is.
    if (item == ITEM_CONSTRUCTOR) d->constructorArmed = 1;
    // Step 1 waits for the tower to move, step 2 for its new area; 0 means the engineer is idle.
    if (item == ITEM_ENGINEER) d->engineerStep = 1;
    TileMapLayer* field = map();
    if (!field) return;
    const float tw = static_cast<float>(field->getTileWidth()),
                th = static_cast<float>(field->getTileHeight());
    // A tower rises above its area, so the arrow over it is lifted by another 40 points; a
    // decoration gets no lift.
    const float lift = item == ITEM_ENGINEER ? 40 * getRetinaRatio() : 0;
    const ETileType kind = item == ITEM_CONSTRUCTOR ? TILE_DECORATE : TILE_TOWER_AREA;
    for (STileTypeData* area : field->getTileDatasByType(kind)) {
        const bool target = item == ITEM_CONSTRUCTOR ? area->sprite != nullptr : isFinishedTower(area);
        if (!target) continue;
        engine::Sprite* marker = createAnimationSprite("UI/game/pointDown__000.png");
        // An area spans two tiles by two, so one tile across reaches its middle. With tiles of 64
        // and a ratio of 1 the arrow is offset by (64, 64) for the constructor and (64, 104) for
        // the engineer.
        marker->setPosition(
            hudPointFromMap(field->getTilePosition(area->column, area->row) + engine::Point(tw, th + lift)));
        addChild(marker, 3);
        d->markers.emplace_back(marker);
    }
}

// --- the timers ------------------------------------------------------------------------------

void InterfaceLayer::stepItemTimers(float dt) {
    // Items work only while the HUD does: under a dialog the lock and the firework wait.
    if (!getEnable() || d->itemTimer <= 0) return;
    // The heal's lock and the firework share this one timer, which works because itemModeRunning()
    // lets no second item start meanwhile.
    d->itemTimer -= dt;
    if (d->activeItem == ITEM_FIREWORK) {
        d->burstTimer -= dt;
        if (d->burstTimer <= 0) {
            iRandom* random = iRandom::instance();
            // The next burst comes after 0.05 to 0.2 s: a draw of 120 gives 0.12 s.
            d->burstTimer = static_cast<float>(random->irand(50, 200)) / 1000.0f;
            // The slowing is applied anew with each burst, so enemies that appear during the
            // firework are reached by a later one.
            ObjectManager::instance()->setAllEnemySlow();
            const engine::Size win = engine::Director::instance()->getWinSize();
            // Bursts keep to the middle three fifths of the screen: at a width of 1000 they fall
            // between 200 and 800.
            const engine::Point at(static_cast<float>(random->irand(static_cast<int>(win.width / 5),
                                                                    static_cast<int>(win.width * 4 / 5))),
                                   static_cast<float>(random->irand(static_cast<int>(win.height / 5),
                                                                    static_cast<int>(win.height * 4 / 5))));
            char file[64];
            std::snprintf(file, sizeof file, "effects/%s.png", FireworkFileName[random->irand(0, 4)]);
            createFireworkParticle(file, at, 1, this, 3, d->itemTimer);
        }
    }
    if (d->itemTimer <= 0) endItemMode();
}

// Ends the heal's lock and the firework; the modes that pick a target have endings of their own.
void InterfaceLayer::endItemMode() {
    d->itemTimer = 0;
    if (d->activeItem == ITEM_FIREWORK) {
        if (d->pause) {
            d->pause->setStatusEnable(true);
            // The pause button follows the HUD: if the HUD is off at this moment, the button must
            // not become pressable.
            d->pause->setEnabled(getEnable());
        }
        soundFxService::instance()->stopLooping(d->itemButtons[ITEM_FIREWORK].get());
    }
    // This has to come after the firework branch, which still tests the old value, and before
    // cheackEnableAllItems(), which returns early while a mode seems to run.
    d->activeItem = ITEM_HEAL;
    cheackEnableAllItems();
}

// --- for the tests and the bot ---------------------------------------------------------------

EUsableItemType InterfaceLayer::getActiveItem() const {
    return d->activeItem;
}
float InterfaceLayer::getItemTimer() const {
    return d->itemTimer;
}
float InterfaceLayer::getBurstTimer() const {
    return d->burstTimer;
}
int InterfaceLayer::getEngineerStep() const {
    return d->engineerStep;
}
ButtonItemLayer* InterfaceLayer::getItemButton(EUsableItemType item) const {
    // Null means either a number out of range or an item this level does not offer.
    return item >= 0 && item < ITEM_COUNT ? d->itemButtons[static_cast<size_t>(item)].get() : nullptr;
}
engine::Node* InterfaceLayer::getPlusIcon(EUsableItemType item) const {
    return item >= 0 && item < ITEM_COUNT ? d->plusIcons[static_cast<size_t>(item)].get() : nullptr;
}
engine::LabelBMFont* InterfaceLayer::getCountLabel(EUsableItemType item) const {
    return item >= 0 && item < ITEM_COUNT ? d->countLabels[static_cast<size_t>(item)].get() : nullptr;
}
size_t InterfaceLayer::getMarkerCount() const {
    return d->markers.size();
}
