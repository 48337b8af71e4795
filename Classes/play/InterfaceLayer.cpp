/*
 * Builds the HUD of a level and keeps the hearts, coins and wave number it shows. The constructor
 * takes the starting values from the level data, then lays down the frame, counters, buttons and
 * item row; later changes come in through addHP, addCoins and setWaveId, which store the number
 * and rewrite the labels. Presses act outside this layer: on the running GameScene for the speed,
 * on the parent layer for the pause dialog. The parent, map and effect layer are looked up at each
 * use through game(), map() and effects(), which give null until this layer hangs under a
 * GameLayer.
 */
#include "play/InterfaceLayer.h"

#include "battlefield/TileMapLayer.h"
#include "data/WorldLevelMatching.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Director.h"
#include "iFunction.h"
#include "media/soundFxService.h"
#include "play/EffectLayer.h"
#include "play/GameLayer.h"
#include "play/InterfaceLayerPrivate.h"
#include "play/PauseDialogLayer.h"
#include "progress/GlobalVariable.h"
#include "shell/GameScene.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
enum { MENU_SPEED = 0, MENU_PAUSE = 1 };
// A tag tells what a press leads to, not what the button's picture shows: the x1 button carries 1,
// so pressing it sets the multiple 1 + 1 = 2.
enum { TAG_X2 = 0, TAG_X1 = 1 };
const engine::Color3B kYellow(255, 255, 0);

// The text stays empty until refreshLabels fills it.
engine::LabelBMFont* makeLabel(const char* font, engine::Point anchor, float scale) {
    engine::LabelBMFont* label = engine::LabelBMFont::create("", font);
    label->setAnchorPoint(anchor);
    label->setScale(scale);
    label->setColor(kYellow);
    return label;
}
} // namespace

InterfaceLayer::InterfaceLayer(SLevelData* level, engine::Size mapSize)
    : UserInterfaceLayer(0, 0), d(std::make_unique<InterfaceLayerPrivate>()) {
    d->level = level;
    // A null level gives 0 hearts and 0 coins, and a negative hp counts as 0.
    d->hearts = level ? std::max(0, level->hp) : 0;
    d->coins = level ? level->budget : 0;
    d->waveCount = getLevelWaveCount(level);
    // The order matters: buildItemRow measures the pause button made by buildButtons, and
    // refreshLabels writes to the labels made by buildCounters.
    buildFrame(mapSize);
    buildCounters();
    buildButtons();
    buildItemRow();
    refreshLabels();
}

// Defined here because the header only forward-declares InterfaceLayerPrivate, and unique_ptr
// needs the full type to delete it.
InterfaceLayer::~InterfaceLayer() = default;

void InterfaceLayer::buildFrame(engine::Size mapSize) {
    const float width = engine::Director::instance()->getWinSize().width;
    const bool wide = isIphone5();
    engine::Sprite* top = getSpriteSingle(wide ? "UI/game/frameTop5.png" : "UI/game/frameTop.png", false);
    engine::Sprite* bottom =
        getSpriteSingle(wide ? "UI/game/frameBottom5.png" : "UI/game/frameBottom.png", false);
    const float topWidth = top->getContentSize().width;
    // Stretches the frame across the window: a 568 wide picture in a 1136 wide window gets 2. A
    // picture of no width keeps 1 instead of dividing by zero. The bottom frame reuses this
    // factor, so both pictures must have the same width.
    const float scaleX = topWidth > 0 ? width / topWidth : 1;
    top->setAnchorPoint(engine::Point(0, 0));
    top->setScaleX(scaleX);
    // The anchor is the lower left corner, so the height is taken off: with the top at 640, the
    // bottom at 0 and a picture 60 high, y is 580.
    top->setPosition(engine::Point(0, getTopY() - top->getContentSize().height - getBottomY()));
    addChild(top, 0);
    bottom->setAnchorPoint(engine::Point(0, 0));
    bottom->setScaleX(scaleX);
    bottom->setPosition(engine::Point(0, 0));
    addChild(bottom, 0);
    const float bottomHeight = bottom->getContentSize().height;
    engine::Sprite* left = getSpriteSingle("UI/game/frameLeft.png", false);
    left->setAnchorPoint(engine::Point(0, 0));
    left->setPosition(engine::Point(0, bottomHeight));
    addChild(left, 0);
    engine::Sprite* right = getSpriteSingle("UI/game/frameRight.png", false);
    right->setAnchorPoint(engine::Point(0, 0));
    right->setPosition(engine::Point(getRightX() - right->getContentSize().width, bottomHeight));
    addChild(right, 0);
    if (!wide) return;
    // The bands beside the map on a wide screen show the world's own side pictures.
    const int world = GlobalVariable::instance()->getCurrentLevel() / 18;
    // The width left over on each side of the map: a 1136 wide window and a 960 wide map leave 88.
    const float band = (width - mapSize.width) / 2;
    char leftName[64], rightName[64];
    // The level is divided by 18 in whole numbers, so levels 0 to 17 use picture 0 and level 20
    // uses picture 1.
    std::snprintf(leftName, sizeof leftName, "UI/game/frameLeft%d.png", world);
    std::snprintf(rightName, sizeof rightName, "UI/game/frameRight%d.png", world);
    // Two copies a side, the second moved outwards by about two thirds of its width. With a band
    // of 88 and a picture 100 wide, the left copies stand at x 88 and about 21. Depth -1 keeps
    // them behind the frame.
    for (int j = 0; j < 2; ++j) {
        engine::Sprite* l = getSpriteSingle(leftName, false);
        l->setAnchorPoint(engine::Point(0.725f, 0));
        l->setPosition(
            engine::Point(band - static_cast<float>(j) * l->getContentSize().width * 0.670128f, 0));
        addChild(l, -1);
        engine::Sprite* r = getSpriteSingle(rightName, false);
        r->setAnchorPoint(engine::Point(0.275f, 0));
        r->setPosition(engine::Point(
            getRightX() - band + static_cast<float>(j) * r->getContentSize().width * 0.670128f, 0));
        addChild(r, -1);
    }
}

void InterfaceLayer::buildCounters() {
    const float r = getRetinaRatio();
    d->heart = getSpriteSingle("UI/game/lifeHeart.png", false);
    d->heart->setPosition(getUniversalPoint(53, 593));
    addChild(d->heart.get(), 1);
    d->heartsLabel = makeLabel("fonts/fontTallow35.fnt", engine::Point(0.5f, 0.5f), 1);
    d->heartsLabel->setPosition(d->heart->getPosition() + engine::Point(2 * r, 2 * r));
    addChild(d->heartsLabel.get(), 1);
    // Anchored at its left edge, so the text grows to the right as the numbers get longer. The
    // coin label does the same.
    d->waveLabel = makeLabel("fonts/Font_Yellow_45.fnt", engine::Point(0, 0.5f), 0.9f);
    d->waveLabel->setPosition(engine::Point(83 * r, d->heart->getPositionY()));
    addChild(d->waveLabel.get(), 1);
    engine::Sprite* coin = getSpriteSingle("UI/game/BigCoin.png", false);
    coin->setPosition(getUniversalPoint(40, 43));
    addChild(coin, 1);
    d->coinsLabel = makeLabel("fonts/Font_Yellow_45.fnt", engine::Point(0, 0.5f), 0.9f);
    d->coinsLabel->setPosition(getUniversalPoint(73, 36));
    addChild(d->coinsLabel.get(), 1);
}

void InterfaceLayer::buildButtons() {
    const float r = getRetinaRatio();
    d->speedX1 = createMenuItem("UI/game/buttonx1",
                                engine::menuSelector(&InterfaceLayer::onMultipleSpeedPress), TAG_X1);
    d->speedX2 = createMenuItem("UI/game/buttonx2",
                                engine::menuSelector(&InterfaceLayer::onMultipleSpeedPress), TAG_X2);
    d->pause = createMenuItem("UI/game/buttonPause", engine::menuSelector(&InterfaceLayer::onPausePress), 0);
    // The speed buttons are a pair: a press hides one and shows the other, so both are placed or
    // neither is. They share one menu and one spot, and x1 is on show at the start.
    if (d->speedX1 && d->speedX2) {
        d->speedX2->setVisible(false);
        addMenuItem(d->speedX1.get(), MENU_SPEED, 2);
        addMenuItem(d->speedX2.get(), MENU_SPEED, 2);
        const engine::Size size = d->speedX1->getContentSize();
        getMenu(MENU_SPEED, 2)
            ->setPosition(engine::Point(getRightX() - size.width / 2 + 5 * r,
                                        getTopY() - size.height / 2 - getBottomY()));
    }
    if (d->pause) {
        addMenuItem(d->pause.get(), MENU_PAUSE, 2);
        const engine::Size size = d->pause->getContentSize();
        getMenu(MENU_PAUSE, 2)
            ->setPosition(engine::Point(getRightX() - size.width / 2 + 5 * r, size.height / 2 - 10 * r));
    }
}

void InterfaceLayer::refreshLabels() {
    d->heartsLabel->setString(std::to_string(d->hearts));
    d->coinsLabel->setString(std::to_string(d->coins));
    d->waveLabel->setString("Wave " + std::to_string(d->wave) + "/" + std::to_string(d->waveCount));
}

void InterfaceLayer::addHP(int n) {
    // Clamped at 0: 3 hearts and n = -5 leave 0. The pulse and the sound below follow the sign of
    // n, not the difference this makes.
    d->hearts = std::max(0, d->hearts + n);
    refreshLabels();
    if (n == 0) return;
    // A pulse still running is dropped and the scale put back to 1, so quick hits in a row do not
    // start from a half-grown or half-shrunk heart.
    d->heart->stopAllActions();
    d->heart->setScale(1);
    d->heart->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, n > 0 ? 1.5f : 0.5f),
                                                 engine::ScaleTo::create(0.3f, 1)));
    soundFxService::instance()->playOnce(n > 0 ? "sound/sfx/addHeart.mp3" : "sound/sfx/decHeart.mp3");
}

int InterfaceLayer::getHP() const {
    return d->hearts;
}

void InterfaceLayer::addCoins(int n) {
    d->coins += n;
    refreshLabels();
    // The ring's options follow the balance at once.
    if (EffectLayer* ring = effects()) ring->updateRingStatus();
}

int InterfaceLayer::getCoins() const {
    return d->coins;
}

void InterfaceLayer::setWaveId(int wave) {
    d->wave = wave;
    refreshLabels();
}

int InterfaceLayer::getWaveId() const {
    return d->wave;
}

void InterfaceLayer::onMultipleSpeedPress(engine::Ref* sender) {
    // Pressing x1 gives t = 1, so the scene gets multiple 2 and x2 is shown; pressing x2 gives t =
    // 0, multiple 1 and x1. The buttons change over even when the running scene is not a
    // GameScene.
    const int t = static_cast<engine::Node*>(sender)->getTag() == TAG_X1 ? 1 : 0;
    if (auto* scene = dynamic_cast<GameScene*>(engine::Director::instance()->getRunningScene()))
        scene->setMultipleTime(t + 1);
    if (d->speedX1) d->speedX1->setVisible(t == 0);
    if (d->speedX2) d->speedX2->setVisible(t == 1);
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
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
    // The dialog becomes a modal child of the parent, not of the HUD, because dialogOpen() counts
    // the parent's modals to keep the item row off.
    if (auto* game = dynamic_cast<UserInterfaceLayer*>(getParent()))
        game->addChildAsModal(new PauseDialogLayer(), 4, 0);
    soundFxService::instance()->playOnce("sound/sfx/click.mp3");
}

void InterfaceLayer::onShopClosed(engine::Ref*) {
    // What was bought shows on the buttons at once; the level enables the row again as the
    // shop leaves.
    for (int item = 0; item < ITEM_COUNT; ++item) refreshCountLabel(item);
}

GameLayer* InterfaceLayer::game() const {
    return dynamic_cast<GameLayer*>(getParent());
}

TileMapLayer* InterfaceLayer::map() const {
    GameLayer* owner = game();
    return owner ? owner->getTileMap() : nullptr;
}

EffectLayer* InterfaceLayer::effects() const {
    GameLayer* owner = game();
    return owner ? owner->getEffectLayer() : nullptr;
}

// Asks for a UserInterfaceLayer only, so it also works under a parent that is not a GameLayer.
// Without such a parent no dialog counts as open.
bool InterfaceLayer::dialogOpen() const {
    auto* owner = dynamic_cast<UserInterfaceLayer*>(getParent());
    return owner && owner->getModalCount() > 0;
}

// Goes through world space, which is what convertToNodeSpace takes. Without a map the world point
// itself comes back.
engine::Point InterfaceLayer::mapPointFromView(engine::Point view) const {
    const engine::Point world = engine::Director::instance()->convertToGL(view);
    TileMapLayer* field = map();
    return field ? field->convertToNodeSpace(world) : world;
}

// The way back from the map: out to world space by the map's transform, then into this layer's.
// Markers placed this way match the map even when the two layers are shifted or scaled
// differently.
engine::Point InterfaceLayer::hudPointFromMap(engine::Point mapPoint) const {
    TileMapLayer* field = map();
    return field ? convertToNodeSpace(field->convertToWorldSpace(mapPoint)) : mapPoint;
}
