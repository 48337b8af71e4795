#include "play/InterfaceLayer.h"

#include "battlefield/TileMapLayer.h"
#include "data/WorldLevelMatching.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Director.h"
#include "iFunction.h"
#include "media/iFunctionSprites.h"
#include "media/soundFxService.h"
#include "play/EffectLayer.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayerPrivate.h"
#include "play/LevelTags.h"
#include "play/PauseDialogLayer.h"
#include "progress/GlobalVariable.h"
#include "shell/LabelFit.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
enum { MENU_SPEED = 0, MENU_PAUSE = 1 };
enum { TAG_X2 = 0, TAG_X1 = 1 };
const engine::Color3B kYellow(255, 255, 0);
// The dialogs' face is baked at 23: 0.86 of it is 19.8 design points, 1.9 mm on a phone.
constexpr float kSmallestText = 0.86f;

// The text stays empty until refreshLabels fills it.
engine::LabelBMFont* makeLabel(const char* font, engine::Point anchor, float scale) {
    engine::LabelBMFont* label = engine::LabelBMFont::create("", font);
    label->setAnchorPoint(anchor);
    label->setScale(scale);
    label->setColor(kYellow);
    return label;
}
} // namespace

InterfaceLayer::InterfaceLayer(std::shared_ptr<LevelState> state, SLevelData* level,
                               const FieldLayout& layout, GameLayer* owner)
    : UserInterfaceLayer(0, 0), d(std::make_unique<InterfaceLayerPrivate>()) {
    d->level = level;
    d->state = state ? std::move(state) : LevelState::start(level);
    d->owner = owner;
    d->leftColumn = layout.leftColumn;
    buildFrame(layout);
    buildCounters(layout);
    buildButtons(layout);
    d->items = new ItemsController(*this, level, owner, d->pause.get(), d->heart.get());
    d->items->release(); // held by d alone
    d->items->buildRow(layout);
    refreshLabels();
    showSpeed();
}

// Defined here because the header only forward-declares InterfaceLayerPrivate, and unique_ptr
// needs the full type to delete it.
InterfaceLayer::~InterfaceLayer() = default;

// Hearts and the wave at the top of the left column, the coins at its foot.
void InterfaceLayer::buildCounters(const FieldLayout& layout) {
    const float r = getRetinaRatio();
    const float x = layout.leftX, top = layout.area.height;
    d->heart = getSpriteSingle("UI/game/lifeHeart.png", false);
    d->heart->setPosition(engine::Point(x, top - 44 * r));
    addChild(d->heart.get(), 1);
    // The heart stands beside its number, the pair centred in the column (placeHearts).
    d->heartsLabel = makeLabel("fonts/fontTallow35.fnt", engine::Point(0, 0.5f), 1);
    d->heartsLabel->setPosition(d->heart->getPosition() + engine::Point(0, r));
    addChild(d->heartsLabel.get(), 1);
    d->heartsX = x;
    // Written on the banner: the word between its bar and its emblem, the count between the
    // emblem and the notch of its points.
    const WaveBanner& b = d->banner;
    d->waveWord = makeLabel("fonts/Font_Yellow_45.fnt", engine::Point(0.5f, 0.5f), 0.9f);
    d->waveWord->setString("Wave");
    d->waveWord->setPosition(
        engine::Point(b.body.getMidX(), (b.body.getMaxY() - 4 * r + b.emblem.y + b.emblemRadius) / 2));
    addChild(d->waveWord.get(), 1);
    d->waveLabel = makeLabel("fonts/Font_Yellow_45.fnt", engine::Point(0.5f, 0.5f), 0.9f);
    d->waveLabel->setPosition(engine::Point(b.body.getMidX(), (b.emblem.y - b.emblemRadius + b.notchY) / 2));
    addChild(d->waveLabel.get(), 1);
    engine::Sprite* coin = getSpriteSingle("UI/game/BigCoin.png", false);
    coin->setPosition(engine::Point(x, 74 * r));
    addChild(coin, 1);
    d->coinsLabel = makeLabel("fonts/Font_Yellow_45.fnt", engine::Point(0.5f, 0.5f), 0.9f);
    d->coinsLabel->setPosition(engine::Point(x, 34 * r));
    addChild(d->coinsLabel.get(), 1);
}

// The speed at the top of the right column, the pause at its foot; the items stand between.
void InterfaceLayer::buildButtons(const FieldLayout& layout) {
    const float r = getRetinaRatio();
    d->speedX1 = createMenuItem("UI/game/buttonx1",
                                engine::menuSelector(&InterfaceLayer::onMultipleSpeedPress), TAG_X1);
    d->speedX2 = createMenuItem("UI/game/buttonx2",
                                engine::menuSelector(&InterfaceLayer::onMultipleSpeedPress), TAG_X2);
    d->pause = createMenuItem("UI/game/buttonPause", engine::menuSelector(&InterfaceLayer::onPausePress), 0);
    if (d->speedX1 && d->speedX2) {
        d->speedX2->setVisible(false);
        addMenuItem(d->speedX1.get(), MENU_SPEED, 2);
        addMenuItem(d->speedX2.get(), MENU_SPEED, 2);
        getMenu(MENU_SPEED, 2)->setPosition(engine::Point(layout.rightX, layout.area.height - 44 * r));
    }
    if (d->pause) {
        addMenuItem(d->pause.get(), MENU_PAUSE, 2);
        getMenu(MENU_PAUSE, 2)->setPosition(engine::Point(layout.rightX, 44 * r));
    }
}

void InterfaceLayer::placeHearts() {
    const float r = getRetinaRatio();
    // A narrow column takes a smaller heart, and then a narrower number, rather than pushing
    // the pair off the screen's edge.
    const float room = d->leftColumn.size.width > 0 ? d->leftColumn.size.width - 6 * r : 1e6f;
    const float gap = 2 * r;
    // The drawn heart leaves a margin inside its picture.
    const float fullHeart = d->heart->getContentSize().width * 0.8f;
    d->heartScale = fullHeart + gap + d->heartsLabel->getContentSize().width > room ? 0.7f : 1.0f;
    const float heartW = fullHeart * d->heartScale;
    fitLabel(d->heartsLabel.get(), 1, std::max(1.0f, room - heartW - gap));
    if (d->heart->numberOfRunningActions() == 0) d->heart->setScale(d->heartScale);
    const float labelW = d->heartsLabel->getContentSize().width * d->heartsLabel->getScale();
    const float left = d->heartsX - (heartW + gap + labelW) / 2;
    d->heart->setPositionX(left + heartW / 2);
    d->heartsLabel->setPositionX(left + heartW + gap);
}

engine::Node* InterfaceLayer::getWaveLabel() const {
    return d->waveLabel.get();
}

void InterfaceLayer::showLevelState() {
    refreshLabels();
    showSpeed();
}

void InterfaceLayer::refreshLabels() {
    d->heartsLabel->setString(std::to_string(d->state->hearts));
    placeHearts();
    d->coinsLabel->setString(std::to_string(d->state->coins));
    const std::string count = std::to_string(getWaveId()) + "/" + std::to_string(d->state->waveCount);
    d->waveLabel->setString(count);
    // Each line keeps to its part of the banner, a long count ("12/20") shrinking alone.
    const WaveBanner& b = d->banner;
    // The word may use the width of the bar above it: within the banner alone it would be
    // smaller still.
    const float r = getRetinaRatio();
    fitLabel(d->waveWord.get(), 0.9f, b.bar.size.width - 2 * r,
             b.body.getMaxY() - 6 * r - (b.emblem.y + b.emblemRadius));
    fitLabel(d->waveLabel.get(), 0.9f, b.body.size.width - 6 * r,
             b.emblem.y - b.emblemRadius - b.notchY - 2 * r);
    // Never below the smallest size a phone reads (docs/layout.md): a narrow banner lets its
    // text pass its edges a little rather than have it unreadable.
    for (engine::LabelBMFont* line : {d->waveWord.get(), d->waveLabel.get()})
        line->setScale(std::max(line->getScale(), kSmallestText));
}

engine::Node* InterfaceLayer::getWaveWord() const {
    return d->waveWord.get();
}

const InterfaceLayer::WaveBanner& InterfaceLayer::getWaveBanner() const {
    return d->banner;
}

void InterfaceLayer::addHP(int n) {
    d->state->addHearts(n);
    refreshLabels();
    if (n == 0) return;
    d->heart->stopAllActions();
    const float base = d->heartScale;
    d->heart->setScale(base);
    d->heart->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, base * (n > 0 ? 1.5f : 0.5f)),
                                                 engine::ScaleTo::create(0.3f, base)));
    soundFxService::instance()->playOnce(n > 0 ? "sound/sfx/addHeart.mp3" : "sound/sfx/decHeart.mp3");
}

int InterfaceLayer::getHP() const {
    return d->state->hearts;
}

void InterfaceLayer::addCoins(int n) {
    d->state->coins += n;
    refreshLabels();
    // The ring's options follow the balance at once.
    if (EffectLayer* ring = effects()) ring->updateRingStatus();
}

int InterfaceLayer::getCoins() const {
    return d->state->coins;
}

int InterfaceLayer::getWaveId() const {
    return d->state->wave + 1;
}

void InterfaceLayer::onMultipleSpeedPress(engine::Ref* sender) {
    const int t = static_cast<engine::Node*>(sender)->getTag() == TAG_X1 ? 1 : 0;
    d->state->speed = t + 1;
    showSpeed();
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void InterfaceLayer::showSpeed() {
    // The button shown is the one that changes the speed: ×1 asks for ×2, ×2 for ×1.
    const bool fast = d->state->speed != 1;
    if (d->speedX1) d->speedX1->setVisible(!fast);
    if (d->speedX2) d->speedX2->setVisible(fast);
}

int InterfaceLayer::getSpeedShown() const {
    return d->speedX2 && d->speedX2->isVisible() ? 2 : 1;
}

engine::MenuItem* InterfaceLayer::getPauseButton() const {
    return d->pause.get();
}

engine::MenuItem* InterfaceLayer::getShownSpeedButton() const {
    if (d->speedX2 && d->speedX2->isVisible()) return d->speedX2.get();
    return d->speedX1.get();
}

void InterfaceLayer::onPausePress(engine::Ref*) {
    if (d->owner) d->owner->addChildAsModal(new PauseDialogLayer(), Z_DIALOG, TAG_LEVEL_BUTTON_DIALOG);
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

ItemsController& InterfaceLayer::getItems() const {
    return *d->items;
}

TileMapLayer* InterfaceLayer::map() const {
    return d->owner ? d->owner->getTileMap() : nullptr;
}

EffectLayer* InterfaceLayer::effects() const {
    return d->owner ? d->owner->getEffectLayer() : nullptr;
}

void InterfaceLayer::setEnable(bool enable) {
    UserInterfaceLayer::setEnable(enable);
    if (d->items) d->items->setEnable(enable); // made after the buttons it follows
}

void InterfaceLayer::loops(float dt) {
    d->items->loops(dt);
}
